#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace tendrilo {

namespace {

const QString announcementName = QStringLiteral("Announcement");

// A control that shows one line of text, read-only, for a screen reader: its value and its text
// are what it shows.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Where the characters are is the business of the line edit inside, if any.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString shownText() const = 0;
};

// A picker named for what it picks. Qt names a combo box after its current text on Linux, so a
// screen reader would call the kind picker "白萝卜" once one was picked; the pick is its value
// and its text, and a change of it is told as a change of both.
class PickerAccessible final : public ShownTextAccessible {
public:
    explicit PickerAccessible(QComboBox* box)
        : ShownTextAccessible(box, QAccessible::ComboBox) {
        followChoice(box);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = box()->isEditable();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    // The drop-down list first, then the line edit of an editable picker, as Qt orders them.
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    // Typing goes to the line edit of an editable picker.
    QAccessibleInterface* focusChild() const override {
        return box()->lineEdit() ? child(1) : nullptr;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

protected:
    QString shownText() const override { return box()->currentText(); }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    // Qt marks the current entry of the drop-down list only when the list opens, so a screen
    // reader that looks there would find the entry of the last opening; the list follows every
    // change instead. Once per box: the connection outlives an interface that Qt rebuilds.
    static void followChoice(QComboBox* box) {
        static const char followed[] = "tendriloFollowed";
        if (box->property(followed).toBool())
            return;
        box->setProperty(followed, true);
        QObject::connect(box, &QComboBox::currentIndexChanged, box,
                         [box, shown = box->currentText()](int index) mutable {
                             if (QItemSelectionModel* selection = box->view()->selectionModel())
                                 selection->setCurrentIndex(
                                     box->model()->index(index, box->modelColumn()),
                                     QItemSelectionModel::ClearAndSelect);
                             // Qt tells of the new value already; a reader of the text hears
                             // it too.
                             QAccessibleTextUpdateEvent event(box, 0, shown, box->currentText());
                             QAccessible::updateAccessibility(&event);
                             shown = box->currentText();
                         });
    }
};

// A date or time box reads as the date or time it shows. Qt's own interface offers a numeric
// value that a date-time box does not have, so screen readers heard 0.
class DateTimeAccessible final : public ShownTextAccessible {
public:
    explicit DateTimeAccessible(QDateTimeEdit* box)
        : ShownTextAccessible(box, QAccessible::SpinBox) {}

protected:
    QString shownText() const override { return static_cast<QDateTimeEdit*>(widget())->text(); }
};

// A label reads as the text it shows and nothing else: an empty one has no name and is out of
// sight (Qt would name it after the group box around it). A link label opens its page when
// pressed.
class LabelAccessible final : public QAccessibleWidget {
public:
    LabelAccessible(QLabel* label, std::function<void()> open)
        : QAccessibleWidget(label, QAccessible::StaticText)
        , m_open(std::move(open)) {}

    QAccessible::Role role() const override {
        if (m_open)
            return QAccessible::Link;
        return label()->text().isEmpty() && !label()->pixmap().isNull() ? QAccessible::Graphic
                                                                        : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? label()->text() : name;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || isEmpty();
        state.linked = bool(m_open);
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        if (isEmpty())
            return {};
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QWidget* buddy = label()->buddy())
                relations.append(
                    {QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
        }
        return relations;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_open)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (m_open && action == pressAction())
            m_open();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    bool isEmpty() const { return text(QAccessible::Name).isEmpty() && label()->pixmap().isNull(); }

    std::function<void()> m_open;
};

// Opens a link label's page on a left click, and on Return, Enter or Space while it has the
// focus. A picture shows a frame while it has the focus; a text link colours itself.
class LinkOpener final : public QObject {
public:
    LinkOpener(QLabel* label, std::function<void()> open)
        : QObject(label)
        , m_label(label)
        , m_open(std::move(open)) {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_label)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                               key->key() == Qt::Key_Space;
            if (!press || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                return false;
            m_open();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                m_label->rect().contains(mouse->position().toPoint()))
                m_open();
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (!m_label->pixmap().isNull())
                m_label->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box
                                                                        : QFrame::NoFrame);
            return false;
        default:
            return false;
        }
    }

private:
    QLabel* m_label;
    std::function<void()> m_open;
};

// Makes `face` the interface of its widget. Qt may have made one already: a widget reports
// changes of its texts from the moment it is built.
void replaceInterface(QAccessibleInterface* face) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(face->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(face);
}

QAccessibleInterface* createInterface(const QString& /*className*/, QObject* object) {
    if (auto* box = qobject_cast<QComboBox*>(object))
        return new PickerAccessible(box);
    if (auto* box = qobject_cast<QDateTimeEdit*>(object))
        return new DateTimeAccessible(box);
    if (auto* label = qobject_cast<QLabel*>(object))
        return new LabelAccessible(label, {});
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(createInterface);
}

void exposeAsLink(QLabel* label, const std::function<void()>& open) {
    label->setFocusPolicy(Qt::TabFocus);
    new LinkOpener(label, open);
    replaceInterface(new LabelAccessible(label, open));
}

void exposeWindow(QWidget* window, QAccessible::Role role, const QString& name,
                  const QString& text) {
    window->setAccessibleName(name);
    window->setAccessibleDescription(text);
    replaceInterface(new QAccessibleWidget(window, role));
}

void announce(QWidget* source, const QString& text) {
    QWidget* window = source->window();
    // Blanks that place a text on screen are nothing to say.
    const QString said = text.trimmed();
    if (!window->isVisible() || said.isEmpty())
        return;
    auto* announcement = window->findChild<QWidget*>(announcementName, Qt::FindDirectChildrenOnly);
    if (!announcement) {
        // Out of sight and out of the focus chain: only a screen reader meets it.
        announcement = new QWidget(window);
        announcement->setObjectName(announcementName);
        announcement->setGeometry(0, 0, 0, 0);
        announcement->setFocusPolicy(Qt::NoFocus);
        announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
        replaceInterface(new QAccessibleWidget(announcement, QAccessible::Notification));
    }
    // A notification is spoken as it comes into view, the same text again as well.
    announcement->hide();
    announcement->setAccessibleName(said);
    announcement->show();
}

void showAndAnnounce(QLabel* label, const QString& text) {
    label->setText(text);
    announce(label, text);
}

} // namespace tendrilo
