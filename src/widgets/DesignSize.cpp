/*
 * Picks one of two routes by platform: a fixed size, or on Wayland a minimum size plus an event
 * filter that shifts the direct children on each resize. The filter remembers the offset it last
 * applied, so it moves children by the difference and need not store their designed positions.
 */
#include "widgets/DesignSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tendrilo {

namespace {

// Moves the controls of the widget it watches along with the centre of its area.
class Centring final : public QObject {
public:
    Centring(QWidget* content, const QSize& size)
        : QObject(content)
        , m_size(size) {
        content->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            centre(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void centre(QWidget* content) {
        // Clamped at zero, so an area smaller than the design leaves the controls at the top left.
        const QSize spare = (content->size() - m_size).expandedTo(QSize(0, 0));
        const QPoint offset(spare.width() / 2, spare.height() / 2);
        // For a 400x300 design, 500x340 gives offset (50, 20); going on to 460x300 gives (30, 0),
        // a shift of (-20, -20).
        const QPoint shift = offset - m_offset;
        m_offset = offset;
        for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                child->move(child->pos() + shift);
        }
    }

    QSize m_size;
    QPoint m_offset;
};

} // namespace

bool compositorSetsWindowSize() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void keepDesignSize(QWidget* content, const QSize& size) {
    if (!compositorSetsWindowSize()) {
        content->setFixedSize(size);
        return;
    }
    content->setMinimumSize(size);
    new Centring(content, size);
}

} // namespace tendrilo
