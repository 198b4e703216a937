#include "app/AboutTab.h"

#include "common/Version.h"
#include "ui_AboutTab.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/Picture.h"
#include "widgets/TextColour.h"

#include <QTextBrowser>
#include <QtMath>

#include <algorithm>

namespace tendrilo {

namespace {

// The picture is drawn at its own size; the frame is a little smaller and shows its top left.
constexpr QSize pictureSize(227, 170);
const QColor teal(0x00, 0x80, 0x80);

QPixmap aboutPicture(const QColor& background) {
    return svgPicture(QStringLiteral(":/pictures/about.svg"), pictureSize, background);
}

} // namespace

AboutTab::AboutTab(QWidget* parent)
    : QWidget(parent) {
    Ui::AboutTab ui;
    ui.setupUi(this);
    ui.Label44->setText(QStringLiteral("Version ") + QLatin1String(shortVersion));
    m_picture = ui.Image2;
    // The version in the classic Chinese serif face, where the system has it.
    QFont serif = ui.Label44->font();
    serif.setFamilies(QStringList{QStringLiteral("MingLiU")} + serif.families());
    ui.Label44->setFont(serif);
    scaleFont(*ui.Label43, 19);
    scaleFont(*ui.Label44, 14);
    keepDesignFloors(*this);
    exposeAsDocument(ui.Memo2);
    // The text reads whole at its width, without scrolling, in any language and font.
    QTextBrowser* text = ui.Memo2;
    const int frame = 2 * text->frameWidth();
    text->document()->setTextWidth(text->minimumWidth() - frame);
    text->setMinimumHeight(
        std::max(text->minimumHeight(), qCeil(text->document()->size().height()) + frame));
    // The panel is the page of a text: white with a light palette, the palette's own with a
    // dark one.
    ui.Panel1->setBackgroundRole(QPalette::Base);
    setTextColour(*ui.Label43, teal, QPalette::Base);
    setTextColour(*ui.Label44, teal, QPalette::Base);
    setTextColour(*ui.Label45, Qt::green, QPalette::Base);
}

// Drawing the picture waits for the tab to be shown, so it costs nothing at start-up.
void AboutTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_picture->pixmap().isNull())
        m_picture->setPixmap(aboutPicture(palette().color(QPalette::Base)));
}

} // namespace tendrilo
