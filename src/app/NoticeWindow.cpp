#include "app/NoticeWindow.h"

#include "app/Settings.h"
#include "common/DesignSize.h"
#include "ui_NoticeWindow.h"

#include <QTimer>

namespace tendrilo {

NoticeWindow::NoticeWindow(std::chrono::milliseconds lifetime)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::NoticeWindow>()) {
    m_ui->setupUi(this);
    keepDesignSize(this, size());
    // Only the green note is painted; the margin around it shows what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // A note left open must not keep the program alive after the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_ui->Label1->setText(m_ui->Label1->text() + settings::UserGroupNumber);
    // Counted from creation, not from showing; precise so it closes on the second.
    QTimer::singleShot(lifetime, Qt::PreciseTimer, this, &QWidget::close);
}

NoticeWindow::~NoticeWindow() = default;

void NoticeWindow::placeAtBottomRight(const QRect& area) {
    move(area.x() + area.width() - width(), area.y() + area.height() - height());
}

} // namespace tendrilo
