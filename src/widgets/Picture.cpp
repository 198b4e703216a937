#include "widgets/Picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tendrilo {

QPixmap svgPicture(const QString& resource, const QSize& size, const QColor& background) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    QSvgRenderer renderer(resource);
    QPainter painter(&picture);
    // Bounds in logical pixels; without them the picture would fill the device pixels.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

} // namespace tendrilo
