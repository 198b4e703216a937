#include "app/AboutTab.h"

#include "ui_AboutTab.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tendrilo {

namespace {

// The picture is drawn at its own size; the frame is a little smaller and shows its top left.
constexpr QSize pictureSize(227, 170);

QPixmap aboutPicture() {
    QPixmap picture(pictureSize);
    picture.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/pictures/about.svg"));
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

} // namespace

AboutTab::AboutTab(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AboutTab>()) {
    m_ui->setupUi(this);
    m_ui->Image2->setPixmap(aboutPicture());
}

AboutTab::~AboutTab() = default;

} // namespace tendrilo
