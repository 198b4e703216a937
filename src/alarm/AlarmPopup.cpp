#include "alarm/AlarmPopup.h"

#include "common/Log.h"
#include "ui_AlarmPopup.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QScreen>

namespace tendrilo {

namespace {

const QSize designSize(406, 163);
const int rowsTop = 52;
const int margin = 16;

} // namespace

AlarmPopup::AlarmPopup(const QString& text, const QStringList& rows, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    Ui::AlarmPopup ui;
    ui.setupUi(this);
    m_message = ui.Label1;
    m_rows = ui.Label2;
    m_close = ui.Button1;
    m_snooze = ui.Button2;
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
    QFont rowFont = m_rows->font();
    rowFont.setPixelSize(13);
    m_rows->setFont(rowFont);
    keepDesignSize(this, layOutRows(rows));
    // Its title is never shown; the message is what the pop-up is about.
    exposeWindow(this, QAccessible::AlertMessage, text.trimmed(), text.trimmed());
    // Return answers the pop-up with "关闭", as Escape does.
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_snooze, &QPushButton::clicked, this, [this] { done(Snoozed); });
}

QString AlarmPopup::text() const {
    return m_message->text();
}

void AlarmPopup::setRows(const QStringList& rows) {
    const QSize size = layOutRows(rows);
    if (compositorSetsWindowSize())
        setMinimumSize(size);
    else
        setFixedSize(size);
    placeInCorner();
}

// Without rows the window keeps its classic shape; each row makes it a line taller, with the
// message above the rows and the buttons below them.
QSize AlarmPopup::layOutRows(const QStringList& rows) {
    m_rows->setText(rows.join(QLatin1Char('\n')));
    m_rows->setVisible(!rows.isEmpty());
    // The label's own measure: the lines of CJK text are taller than the font's size says.
    const int rowsHeight = rows.isEmpty() ? 0 : m_rows->sizeHint().height();
    if (!rows.isEmpty()) {
        m_message->setFixedHeight(rowsTop - margin);
        m_rows->setGeometry(margin, rowsTop, m_message->width(), rowsHeight);
    }
    const int buttonsTop = rows.isEmpty() ? 64 : rowsTop + rowsHeight + 8;
    m_close->move(m_close->x(), buttonsTop);
    m_snooze->move(m_snooze->x(), buttonsTop);
    return {designSize.width(),
            std::max(designSize.height(), buttonsTop + m_close->height() + margin)};
}

void AlarmPopup::placeInCorner() {
    // The whole screen, not its free area: the pop-up covers a task bar rather than hiding
    // behind it.
    if (const QScreen* screen = this->screen())
        placeAtBottomRight(*this, screen->geometry());
}

void AlarmPopup::showEvent(QShowEvent* event) {
    placeInCorner();
    QDialog::showEvent(event);
    // Where the window system keeps no window on top (native Wayland), the pop-up at least
    // comes forward and asks for the user's attention.
    raise();
    activateWindow();
    // The keyboard belongs to the pop-up, not to the window that had it: a key meant for the
    // message never reaches a control behind it.
    m_close->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::alert(this);
    // With QT_MESSAGE_PATTERN carrying %{time}, this line tells how punctual the alarm was.
    qCInfo(lcTendrilo) << "alarm pop-up shown";
}

} // namespace tendrilo
