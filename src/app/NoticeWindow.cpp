#include "app/NoticeWindow.h"

#include "common/Links.h"
#include "ui_NoticeWindow.h"
#include "widgets/DesignSize.h"

#include <QTimer>

namespace tendrilo {

NoticeWindow::NoticeWindow(std::chrono::milliseconds lifetime)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    Ui::NoticeWindow ui;
    ui.setupUi(this);
    keepDesignSize(this, size());
    // Only the green note is painted; the margin around it shows what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // A note left open must not keep the program alive after the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui.Label1->setText(ui.Label1->text() + links::UserGroupNumber);
    // Counted from creation, not from showing; precise so it closes on the second.
    QTimer::singleShot(lifetime, Qt::PreciseTimer, this, &QWidget::close);
}

} // namespace tendrilo
