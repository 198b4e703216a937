#include "alarm/AlarmPopup.h"

#include "common/DesignSize.h"
#include "common/Log.h"
#include "ui_AlarmPopup.h"

#include <QApplication>
#include <QScreen>

namespace tendrilo {

AlarmPopup::AlarmPopup(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::AlarmPopup>()) {
    m_ui->setupUi(this);
    keepDesignSize(this, size());
    // "黑体" is the classic Chinese bold face; the Noto CJK fonts stand in where it is missing.
    QFont font = m_ui->Label1->font();
    font.setFamilies(
        {QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(21);
    m_ui->Label1->setFont(font);
    QPalette palette = m_ui->Label1->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Shadow));
    m_ui->Label1->setPalette(palette);
    m_ui->Label1->setText(text);
    connect(m_ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

AlarmPopup::~AlarmPopup() = default;

QString AlarmPopup::text() const {
    return m_ui->Label1->text();
}

void AlarmPopup::showEvent(QShowEvent* event) {
    moveToScreenCorner();
    QDialog::showEvent(event);
    // Where the window system keeps no window on top (native Wayland), the pop-up at least
    // comes forward and asks for the user's attention.
    raise();
    activateWindow();
    QApplication::alert(this);
    // With QT_MESSAGE_PATTERN carrying %{time}, this line tells how punctual the alarm was.
    qCInfo(lcTendrilo) << "alarm pop-up shown";
}

// The whole screen, not its free area: the pop-up covers a task bar rather than hiding
// behind it.
void AlarmPopup::moveToScreenCorner() {
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    move(area.x() + area.width() - width(), area.y() + area.height() - height());
}

void PopupNotifier::showAlarm(const QString& text) {
    AlarmPopup popup(text);
    popup.exec();
}

} // namespace tendrilo
