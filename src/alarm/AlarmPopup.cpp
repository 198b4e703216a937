#include "alarm/AlarmPopup.h"

#include "common/Log.h"
#include "ui_AlarmPopup.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/TextColour.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QScreen>

namespace tendrilo {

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
    m_message->setFont(font);
    scaleFont(*m_message, 21);
    // The shadow's grey on the button's face, where it reads; a style whose shadow is too
    // faint there (GNOME's, or any dark one) gives the message its button text instead.
    QPalette palette = m_message->palette();
    const QColor face = palette.color(QPalette::Button);
    QColor ink = palette.color(QPalette::Shadow);
    if (contrastRatio(ink, face) < 4.5)
        ink = palette.color(QPalette::ButtonText);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, ink);
    m_message->setPalette(palette);
    m_message->setText(text);
    scaleFont(*m_rows, 13);
    showRows(rows);
    keepDesignFloors(*this);
    keepLaidOutSize(*this);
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
    showRows(rows);
    adjustSize();
    placeInCorner();
}

// Each row makes the window a line taller, between the message and the buttons.
void AlarmPopup::showRows(const QStringList& rows) {
    m_rows->setText(rows.join(QLatin1Char('\n')));
    m_rows->setVisible(!rows.isEmpty());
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
