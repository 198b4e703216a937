#include "app/AboutTab.h"

#include "common/Version.h"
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
    : QWidget(parent) {
    Ui::AboutTab ui;
    ui.setupUi(this);
    ui.Label44->setText(QStringLiteral("Version ") + QLatin1String(shortVersion));
    m_picture = ui.Image2;
}

// Drawing the picture waits for the tab to be shown, so it costs nothing at start-up.
void AboutTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_picture->pixmap().isNull())
        m_picture->setPixmap(aboutPicture());
}

} // namespace tendrilo
