#pragma once

#include <QPixmap>

class QByteArray;
class QColor;
class QSize;
class QString;

namespace tendrilo {

// The SVG picture `resource` drawn at its own size over `background`, in a pixmap of `size`
// logical pixels. It holds as many device pixels as the sharpest screen shows, so the picture
// stays crisp on a high-DPI screen.
QPixmap svgPicture(const QString& resource, const QSize& size, const QColor& background);
// The same for a picture given as SVG text.
QPixmap svgPicture(const QByteArray& svg, const QSize& size, const QColor& background);

} // namespace tendrilo
