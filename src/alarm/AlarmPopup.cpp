#include "alarm/AlarmPopup.h"

#include "common/Log.h"
#include "ui_AlarmPopup.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QScreen>

namespace tendrilo {

AlarmPopup::AlarmPopup(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    Ui::AlarmPopup ui;
    ui.setupUi(this);
    m_message = ui.Label1;
    keepDesignSize(this, size());
    // "黑体" is the classic Chinese bold face; the Noto CJK fonts stand in where it is missing.
    QFont font = m_message->font();
    font.setFamilies(
        {QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(21);
    m_message->setFont(font);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Shadow));
    m_message->setPalette(palette);
    m_message->setText(text);
    // Its title is never shown; the message is what the pop-up is about.
    exposeWindow(this, QAccessible::AlertMessage, text.trimmed(), text.trimmed());
    connect(ui.Button1, &QPushButton::clicked, this, &QDialog::accept);
}

QString AlarmPopup::text() const {
    return m_message->text();
}

void AlarmPopup::showEvent(QShowEvent* event) {
    // The whole screen, not its free area: the pop-up covers a task bar rather than hiding
    // behind it.
    if (const QScreen* screen = this->screen())
        placeAtBottomRight(*this, screen->geometry());
    QDialog::showEvent(event);
    // Where the window system keeps no window on top (native Wayland), the pop-up at least
    // comes forward and asks for the user's attention.
    raise();
    activateWindow();
    QApplication::alert(this);
    // With QT_MESSAGE_PATTERN carrying %{time}, this line tells how punctual the alarm was.
    qCInfo(lcTendrilo) << "alarm pop-up shown";
}

void PopupNotifier::showAlarm(const QString& text) {
    AlarmPopup popup(text);
    popup.exec();
}

} // namespace tendrilo
