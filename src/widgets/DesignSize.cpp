#include "widgets/DesignSize.h"

#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QWidget>

namespace tendrilo {

namespace {

constexpr int designPixels = 11;

} // namespace

bool compositorSetsWindowSize() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void keepLaidOutSize(QWidget& window) {
    window.layout()->setSizeConstraint(compositorSetsWindowSize() ? QLayout::SetMinimumSize
                                                                  : QLayout::SetFixedSize);
}

void scaleFont(QWidget& widget, int pixels) {
    QFont font = widget.font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * pixels / designPixels);
    else
        font.setPixelSize(font.pixelSize() * pixels / designPixels);
    widget.setFont(font);
}

void fitWidthToText(QLineEdit& box, const QString& widest) {
    // Measured as QLineEdit measures itself: the text, its two-pixel side margins, the
    // cursor, the text margins, and the frame the style draws round them.
    const QMargins margins = box.textMargins();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                                      : 0;
    const QSize text(box.fontMetrics().horizontalAdvance(widest) + 4 + 1 + margins.left() +
                         margins.right(),
                     box.fontMetrics().height());
    const int needed =
        box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width();
    box.setFixedWidth(std::max(box.minimumWidth(), needed));
}

} // namespace tendrilo
