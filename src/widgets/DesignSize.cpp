#include "widgets/DesignSize.h"

#include <QAbstractScrollArea>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QWidget>

namespace tendrilo {

namespace {

constexpr int designPixels = 11;

// The width a line editor needs for `text`: the text, its two-pixel margin each side and the
// cursor at its end.
int editorTextWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text) + 2 * 2 + 1;
}

// Refreshes the floors whenever the window lays itself out again, which every change of a
// control's text, font or style asks for: Qt asks the window, not the box that changed.
class DesignFloors final : public QObject {
public:
    explicit DesignFloors(QWidget& form)
        : QObject(&form)
        , m_form(form) {
        form.installEventFilter(this);
        watchWindow();
        QList<QWidget*> widgets = form.findChildren<QWidget*>();
        widgets.append(&form);
        for (QWidget* widget : std::as_const(widgets)) {
            const QSize design = widget->minimumSize();
            if (design.isNull() || qobject_cast<QAbstractScrollArea*>(widget) ||
                widget->maximumSize() == design)
                continue;
            m_designs.append({widget, design});
        }
        refresh();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            refresh();
        else if (event->type() == QEvent::ParentChange && watched == &m_form)
            watchWindow();
        return false;
    }

private:
    // A date or time box measures the dates at the ends of its range, which in a format
    // without leading zeros are not the widest ("1752/9/14" beside "2026/12/31"), and some
    // styles give its text less room than it measures. The widest date and time it can show
    // must stand whole in its text area, inside the line editor's two-pixel margins and with
    // room for the cursor.
    static QSize neededByDateBox(QDateTimeEdit& box) {
        const QString widest = box.locale().toString(
            QDateTime(QDate(2088, 12, 28), QTime(20, 58, 58)), box.displayFormat());
        // With a calendar to drop down, the box is drawn as a combo box.
        const QRect area(0, 0, 1000, std::max(box.height(), box.sizeHint().height()));
        int field = 0;
        if (box.calendarPopup()) {
            QStyleOptionComboBox option;
            option.initFrom(&box);
            option.rect = area;
            option.editable = true;
            field = box.style()
                        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                         &box)
                        .width();
        } else {
            QStyleOptionSpinBox option;
            option.initFrom(&box);
            option.rect = area;
            option.frame = box.hasFrame();
            option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                                 QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            field =
                box.style()
                    ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, &box)
                    .width();
        }
        // Hinted digits need not all be as wide, so the text shown counts too.
        const int text = std::max(editorTextWidth(box.fontMetrics(), widest),
                                  editorTextWidth(box.fontMetrics(), box.text()));
        return box.sizeHint().expandedTo(QSize(area.width() - field + text, 0));
    }

    // A form made on its own and then put in a window reports to that window.
    void watchWindow() {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = m_form.window();
        if (m_window != &m_form)
            m_window->installEventFilter(this);
    }

    static QSize needed(QWidget& widget) {
        if (widget.layout())
            return widget.layout()->totalMinimumSize();
        // A box's drawn width is its width; only its height follows the style.
        if (qobject_cast<QLineEdit*>(&widget))
            return {0, widget.sizeHint().height()};
        if (auto* dateBox = qobject_cast<QDateTimeEdit*>(&widget))
            return neededByDateBox(*dateBox);
        const auto* label = qobject_cast<QLabel*>(&widget);
        if (label && label->wordWrap())
            return {0, label->heightForWidth(std::max(label->width(), label->minimumWidth()))};
        return widget.sizeHint();
    }

    void refresh() {
        for (const auto& [widget, design] : std::as_const(m_designs)) {
            if (widget)
                widget->setMinimumSize(design.expandedTo(needed(*widget)));
        }
    }

    QWidget& m_form;
    QPointer<QWidget> m_window;
    QList<std::pair<QPointer<QWidget>, QSize>> m_designs;
};

} // namespace

void keepDesignFloors(QWidget& form) {
    new DesignFloors(form);
}

bool compositorSetsWindowSize() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void keepLaidOutSize(QWidget& window) {
    window.layout()->setSizeConstraint(compositorSetsWindowSize() ? QLayout::SetMinimumSize
                                                                  : QLayout::SetFixedSize);
    // At once, so the window has its size before anything places it.
    window.layout()->activate();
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
    // Measured as QLineEdit measures itself: the editor's text room, the text margins, and the
    // frame the style draws round them.
    const QMargins margins = box.textMargins();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QSize text(editorTextWidth(box.fontMetrics(), widest) + margins.left() + margins.right(),
                     box.fontMetrics().height());
    const int needed =
        box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width();
    box.setFixedWidth(std::max(box.minimumWidth(), needed));
}

} // namespace tendrilo
