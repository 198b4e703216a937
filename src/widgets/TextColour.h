#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tendrilo {

// The purple of the layouts' results, the link and the friend editor's entries.
inline constexpr QRgb layoutPurple = 0x800080;

// The contrast of two colours as WCAG measures it: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& first, const QColor& second);

// `colour` as designed where it reads on `background` at 4.5:1 or better, or where the
// background is light (the layouts' own look). On a dark background a colour that reads worse
// is lightened, its hue kept, until it reads.
QColor readableOn(const QColor& colour, const QColor& background);

// Gives `widget`'s text `colour`, readable on the palette's `background` role, which the
// widget or the frame behind it fills.
void setTextColour(QWidget& widget, const QColor& colour, QPalette::ColorRole background);

} // namespace tendrilo
