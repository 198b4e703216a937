#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

namespace tendrilo {

namespace {

const QString announcementName = QStringLiteral("Announcement");

// The characters that stand where a frame, such as a table cell, starts and ends in a text
// document; Qt's own names for them are private.
constexpr char16_t frameStart = 0xfdd0;
constexpr char16_t frameEnd = 0xfdd1;

// A widget that a screen reader reads through the text interface, its value being valueText().
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using QAccessibleTextInterface::text;
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return valueText();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

protected:
    virtual QString valueText() const = 0;
};

// A control that shows one line of text, read-only, for a screen reader: its value and its text
// are what it shows.
class ShownTextAccessible : public TextAccessible {
public:
    using TextAccessible::text;
    using TextAccessible::TextAccessible;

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
    QString valueText() const override { return shownText(); }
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

// Names a part of a date or time box for a screen reader: "年 2026".
QString sectionName(QDateTimeEdit::Section section) {
    switch (section) {
    case QDateTimeEdit::YearSection:
        return QCoreApplication::translate("DateTimeBox", "年");
    case QDateTimeEdit::MonthSection:
        return QCoreApplication::translate("DateTimeBox", "月");
    case QDateTimeEdit::DaySection:
        return QCoreApplication::translate("DateTimeBox", "日");
    case QDateTimeEdit::HourSection:
        return QCoreApplication::translate("DateTimeBox", "时");
    case QDateTimeEdit::MinuteSection:
        return QCoreApplication::translate("DateTimeBox", "分");
    case QDateTimeEdit::SecondSection:
        return QCoreApplication::translate("DateTimeBox", "秒");
    default:
        return {};
    }
}

// Tells a screen reader what a date or time box does that Qt keeps to the line edit inside it:
// a change of the shown text, and the part that Tab, the arrow keys or a click moved to, which
// is also spoken with its name. Entering the box by Tab lands on its first part, which the
// reader hears with the box itself; any other part is named.
class SectionTeller final : public QObject {
public:
    explicit SectionTeller(QDateTimeEdit* box)
        : QObject(box)
        , m_box(box)
        , m_edit(box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        , m_shown(box->text())
        , m_section(box->sectionAt(0)) {
        box->installEventFilter(this);
        connect(box, &QDateTimeEdit::dateTimeChanged, this, &SectionTeller::tellText);
        // Queued: entering the box moves the cursor through more than one part before it
        // settles, and only where it settles is told.
        connect(m_edit, &QLineEdit::selectionChanged, this, &SectionTeller::tellSection,
                Qt::QueuedConnection);
        connect(m_edit, &QLineEdit::cursorPositionChanged, this, &SectionTeller::tellSection,
                Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_box && event->type() == QEvent::FocusOut)
            m_section = m_box->sectionAt(0);
        return false;
    }

private:
    void tellText() {
        QAccessibleTextUpdateEvent event(m_box, 0, m_shown, m_box->text());
        QAccessible::updateAccessibility(&event);
        m_shown = m_box->text();
    }

    void tellSection() {
        QAccessibleTextCursorEvent cursor(m_box, m_edit->cursorPosition());
        QAccessible::updateAccessibility(&cursor);
        if (!m_box->hasFocus() || m_box->currentSection() == m_section)
            return;
        m_section = m_box->currentSection();
        QAccessibleTextSelectionEvent selection(m_box, m_edit->selectionStart(),
                                                m_edit->selectionEnd());
        QAccessible::updateAccessibility(&selection);
        announce(m_box, QCoreApplication::translate("DateTimeBox", "%1 %2",
                                                    "a part of a date or time: its name, its text")
                            .arg(sectionName(m_section), m_box->sectionText(m_section)));
    }

    QDateTimeEdit* m_box;
    QLineEdit* m_edit;
    QString m_shown;
    QDateTimeEdit::Section m_section;
};

// A date or time box reads as the date or time it shows, the date in words. Its number is the
// moment shown, in seconds since 1970, so that every change is a change of value a screen reader
// hears; Qt's own interface offers no number at all for a date-time box, and readers heard
// nothing when it changed.
class DateTimeAccessible final : public ShownTextAccessible, public QAccessibleValueInterface {
public:
    explicit DateTimeAccessible(QDateTimeEdit* box)
        : ShownTextAccessible(box, QAccessible::SpinBox) {
        static const char told[] = "tendriloTold";
        // Once per box: the teller outlives an interface that Qt rebuilds.
        if (!box->property(told).toBool()) {
            box->setProperty(told, true);
            new SectionTeller(box);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return ShownTextAccessible::interface_cast(type);
    }

    QVariant currentValue() const override { return secondsOf(box()->dateTime()); }
    void setCurrentValue(const QVariant& value) override {
        box()->setDateTime(QDateTime::fromSecsSinceEpoch(value.toLongLong()));
    }
    QVariant maximumValue() const override { return secondsOf(box()->maximumDateTime()); }
    QVariant minimumValue() const override { return secondsOf(box()->minimumDateTime()); }
    // The step of the box's smallest part.
    QVariant minimumStepSize() const override {
        const QDateTimeEdit::Sections sections = box()->displayedSections();
        if (sections & QDateTimeEdit::SecondSection)
            return 1.0;
        if (sections & QDateTimeEdit::MinuteSection)
            return 60.0;
        if (sections & QDateTimeEdit::HourSection)
            return 3600.0;
        return 86400.0;
    }

    // The part being changed is selected, and the cursor is at its end.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    int cursorPosition() const override { return edit()->cursorPosition(); }

protected:
    QString shownText() const override { return box()->text(); }
    // A date alone is read as a long date.
    QString valueText() const override {
        if (!(box()->displayedSections() & QDateTimeEdit::TimeSections_Mask))
            return QLocale().toString(box()->date(), QLocale::LongFormat);
        return shownText();
    }

private:
    QDateTimeEdit* box() const { return static_cast<QDateTimeEdit*>(widget()); }
    QLineEdit* edit() const {
        return box()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    static double secondsOf(const QDateTime& moment) { return double(moment.toSecsSinceEpoch()); }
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
        return name.isEmpty() ? shownText() : name;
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
    // The text as it reads on screen: rich text without its markup, and a mnemonic without the
    // "&" that marks it (Qt's file dialog was read as "File &name:").
    QString shownText() const {
        QString text = label()->text();
        if (label()->textFormat() == Qt::RichText ||
            (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument page;
            page.setHtml(text);
            text = page.toPlainText();
        }
        if (label()->buddy())
            text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        return text;
    }
    bool isEmpty() const { return text(QAccessible::Name).isEmpty() && label()->pixmap().isNull(); }

    std::function<void()> m_open;
};

// A page of text that a screen reader reads by character, word and line and that Tab moves
// through link by link: the help and the About text. Qt calls a read-only text box static text,
// which readers treat as a label and do not follow.
class DocumentAccessible final : public TextAccessible {
public:
    using TextAccessible::text;

    explicit DocumentAccessible(QTextEdit* page)
        : TextAccessible(page, QAccessible::Document) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    QString text(int startOffset, int endOffset) const override {
        QTextCursor range = cursorAt(startOffset);
        range.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
        // As the page's plain text reads, offset for offset: a break between paragraphs, table
        // cells or lines is a line break, a no-break space a space.
        QString text = range.selectedText();
        for (QChar& character : text) {
            switch (character.unicode()) {
            case frameStart:
            case frameEnd:
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
                character = QLatin1Char('\n');
                break;
            case QChar::Nbsp:
                character = QLatin1Char(' ');
                break;
            default:
                break;
            }
        }
        return text;
    }
    int characterCount() const override { return page()->document()->characterCount() - 1; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = page()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor range = cursorAt(startOffset);
        range.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
        page()->setTextCursor(range);
    }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override { page()->setTextCursor(cursorAt(position)); }

    // Lines are the lines on screen, as the arrow keys move through them; the other units are
    // Qt's, found in the text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset,
                                                          endOffset);
        lineAt(offset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                              endOffset);
        lineAt(offset, startOffset, endOffset);
        if (*startOffset == 0) {
            *endOffset = 0;
            return {};
        }
        return textAtOffset(*startOffset - 1, boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                             endOffset);
        int lineStart = 0;
        int lineEnd = 0;
        lineAt(offset, &lineStart, &lineEnd);
        if (lineEnd >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(lineEnd, boundaryType, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        const QTextCursor cursor = cursorAt(offset);
        QRect place = page()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        place.setWidth(page()->fontMetrics().horizontalAdvance(character));
        return QRect(page()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        page()->ensureCursorVisible();
    }
    // One run without attributes over the whole text: a reader that walks the runs (Orca, for
    // the language of each) lost the last character of a line to an empty run.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    // Its text is read by line, not as one value.
    QString valueText() const override { return {}; }

private:
    QTextEdit* page() const { return static_cast<QTextEdit*>(widget()); }
    QTextCursor cursorAt(int offset) const {
        QTextCursor cursor(page()->document());
        cursor.setPosition(qBound(0, offset, characterCount()));
        return cursor;
    }
    // The line on screen that holds `offset`, with the line break after it, as screen readers
    // take a line: up to where the next one starts.
    void lineAt(int offset, int* startOffset, int* endOffset) const {
        const QTextBlock block = page()->document()->findBlock(qBound(0, offset, characterCount()));
        const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
        const int blockEnd = block.position() + block.length();
        if (!line.isValid()) {
            *startOffset = block.position();
            *endOffset = qMin(blockEnd, characterCount());
            return;
        }
        *startOffset = block.position() + line.textStart();
        const bool lastLine = line.lineNumber() == block.layout()->lineCount() - 1;
        *endOffset = qMin(lastLine ? blockEnd : *startOffset + line.textLength(), characterCount());
    }
};

// Tab in a page selects its next link without telling anyone, so a screen reader heard nothing:
// the selection and the cursor are told, and the link is named.
class LinkTeller final : public QObject {
public:
    explicit LinkTeller(QTextBrowser* page)
        : QObject(page)
        , m_page(page) {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_page || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Queued: the page moves to the link after this filter.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & Qt::ControlModifier))
            QMetaObject::invokeMethod(this, &LinkTeller::tellLink, Qt::QueuedConnection);
        return false;
    }

private:
    void tellLink() {
        const QTextCursor selected = m_page->textCursor();
        if (!m_page->hasFocus() || !selected.hasSelection())
            return;
        QTextCursor first(m_page->document());
        first.setPosition(selected.selectionStart() + 1);
        QTextCursor last(m_page->document());
        last.setPosition(selected.selectionEnd());
        const QString link = first.charFormat().anchorHref();
        if (link.isEmpty() || last.charFormat().anchorHref() != link)
            return;
        QAccessibleTextCursorEvent cursor(m_page, selected.position());
        QAccessible::updateAccessibility(&cursor);
        QAccessibleTextSelectionEvent selection(m_page, selected.selectionStart(),
                                                selected.selectionEnd());
        QAccessible::updateAccessibility(&selection);
        announce(
            m_page,
            QCoreApplication::translate("DocumentPage", "链接：%1").arg(selected.selectedText()));
    }

    QTextBrowser* m_page;
};

// Qt calls the pages of a tab widget a layered pane, which readers announce each time the focus
// enters a tab; the tab itself already says which page this is.
class TabPagesAccessible final : public QAccessibleWidget {
public:
    explicit TabPagesAccessible(QStackedWidget* pages)
        : QAccessibleWidget(pages, QAccessible::Pane) {}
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
    if (auto* pages = qobject_cast<QStackedWidget*>(object);
        pages && qobject_cast<QTabWidget*>(pages->parent()))
        return new TabPagesAccessible(pages);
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

void exposeAsDocument(QTextBrowser* page) {
    page->setFocusPolicy(Qt::StrongFocus);
    page->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    replaceInterface(new DocumentAccessible(page));
    new LinkTeller(page);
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
