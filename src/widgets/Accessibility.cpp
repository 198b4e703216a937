#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tendrilo {

namespace {

const QString announcementName = QStringLiteral("Announcement");

// A picker named for what it picks. Qt names a combo box after its current text on Linux, so a
// screen reader would call the kind picker "白萝卜" once one was picked; the pick is its value.
class PickerAccessible final : public QAccessibleWidget {
public:
    explicit PickerAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(kind);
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

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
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
    if (auto* label = qobject_cast<QLabel*>(object))
        return new LabelAccessible(label, {});
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(createInterface);
}

void exposeAsLink(QLabel* label, std::function<void()> open) {
    replaceInterface(new LabelAccessible(label, std::move(open)));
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
