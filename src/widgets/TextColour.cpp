/*
 * Measures contrast from linearised RGB luminance and raises a colour's HSL lightness in small
 * steps until it passes the threshold. setTextColour takes the background from the widget's
 * palette and stores the result there.
 */
#include "widgets/TextColour.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tendrilo {

namespace {

constexpr double readableContrast = 4.5;

double linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = luminance(first);
    const double other = luminance(second);
    // The lighter colour goes on top, so the order of arguments does not matter; 0.05 keeps the
    // divisor above zero for black.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background) {
    // Black wins over white from a luminance of about 0.18 upwards.
    const bool lightBackground =
        contrastRatio(background, Qt::black) > contrastRatio(background, Qt::white);
    if (lightBackground || contrastRatio(colour, background) >= readableContrast)
        return colour;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    colour.getHslF(&hue, &saturation, &lightness);
    QColor lighter = colour;
    // Purple 0x800080 on black measures about 2.2 and climbs from lightness 0.25. At lightness 1
    // it would be white, which exceeds 4.5 on any background that gets this far.
    while (lightness < 1 && contrastRatio(lighter, background) < readableContrast) {
        lightness = std::min(1.0f, lightness + 0.01f);
        lighter = QColor::fromHslF(hue, saturation, lightness);
    }
    return lighter;
}

void setTextColour(QWidget& widget, const QColor& colour, QPalette::ColorRole background) {
    QPalette palette = widget.palette();
    palette.setColor(widget.foregroundRole(), readableOn(colour, palette.color(background)));
    widget.setPalette(palette);
}

} // namespace tendrilo
