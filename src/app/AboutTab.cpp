#include "app/AboutTab.h"

#include "ui_AboutTab.h"
#include "widgets/Picture.h"

namespace tendrilo {

namespace {

// The picture is drawn at its own size; the frame is a little smaller and shows its top left.
constexpr QSize pictureSize(227, 170);

QPixmap aboutPicture() {
    return svgPicture(QStringLiteral(":/pictures/about.svg"), pictureSize, Qt::white);
}

} // namespace

AboutTab::AboutTab(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AboutTab>()) {
    m_ui->setupUi(this);
}

// Drawing the picture waits for the tab to be shown, so it costs nothing at start-up.
void AboutTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_ui->Image2->pixmap().isNull())
        m_ui->Image2->setPixmap(aboutPicture());
}

AboutTab::~AboutTab() = default;

} // namespace tendrilo
