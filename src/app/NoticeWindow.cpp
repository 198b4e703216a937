#include "app/NoticeWindow.h"

#include "common/Links.h"
#include "ui_NoticeWindow.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"

#include <QTimer>

namespace tendrilo {

NoticeWindow::NoticeWindow(std::chrono::milliseconds lifetime)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    Ui::NoticeWindow ui;
    ui.setupUi(this);
    scaleFont(*ui.Label1, 19);
    // The lines below the heading start two of its lines down, whatever its size.
    ui.NoteLines->setContentsMargins(0, 2 * ui.Label1->fontMetrics().lineSpacing(), 0,
                                     ui.NoteLines->contentsMargins().bottom());
    keepDesignFloors(*this);
    keepLaidOutSize(*this);
    // Only the green note is painted; the margin around it shows what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // A note left open must not keep the program alive after the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui.Label1->setText(ui.Label1->text() + links::UserGroupNumber);
    m_text = QStringList{ui.Label1->text(), ui.Label2->text(), ui.Label3->text(), ui.Label4->text()}
                 .join(QLatin1Char('\n'));
    exposeWindow(this, QAccessible::Window, windowTitle(), m_text);
    // Counted from creation, not from showing; precise so it closes on the second.
    QTimer::singleShot(lifetime, Qt::PreciseTimer, this, &QWidget::close);
}

// The note never takes the focus, so a screen reader would not notice it open.
void NoticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    announce(this, m_text);
}

} // namespace tendrilo
