/*
 * Both overloads load a renderer from their own kind of source and share one drawing routine,
 * which paints over a filled pixmap.
 */
#include "widgets/Picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tendrilo {

namespace {

QPixmap drawPicture(QSvgRenderer& renderer, const QSize& size, const QColor& background) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    // A 100x50 size at ratio 1.5 makes 150x75 device pixels. The ratio is set before the painter
    // opens, so drawing coordinates still run to 100x50.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    QPainter painter(&picture);
    // Bounds in logical pixels; without them the picture would fill the device pixels.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

} // namespace

QPixmap svgPicture(const QString& resource, const QSize& size, const QColor& background) {
    QSvgRenderer renderer(resource);
    return drawPicture(renderer, size, background);
}

QPixmap svgPicture(const QByteArray& svg, const QSize& size, const QColor& background) {
    QSvgRenderer renderer(svg);
    return drawPicture(renderer, size, background);
}

} // namespace tendrilo
