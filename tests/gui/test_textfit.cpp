#include "WindowTestBase.h"
#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmPopup.h"
#include "app/NoticeWindow.h"
#include "app/ProgramFont.h"
#include "common/Language.h"
#include "friends/FriendEditor.h"
#include "store/FriendList.h"
#include "store/StealList.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QtMath>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

// The windows place their controls at fixed positions, so a text longer than its control is
// cut, not moved aside. Each check measures the room a text needs and has, by the control's
// own font and style, and names the text, once, where it first needs more.
class FitChecker {
public:
    void check(const QWidget* root, const QString& place) {
        // A change of text lays its box out again once the events are handled, as it does
        // before the user sees it.
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
        m_place = place;
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->window() != root->window())
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                checkLabel(label);
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                checkButton(button);
            else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
                checkGroup(group);
            else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
                checkTabs(tabs);
            else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
                checkHeader(header);
            else if (const auto* box = qobject_cast<const QComboBox*>(widget))
                checkComboBox(box);
            else if (const auto* menus = qobject_cast<const QMenuBar*>(widget))
                checkMenuBar(menus);
            else if (const auto* grid = qobject_cast<const QTableView*>(widget))
                checkCells(grid);
            else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
                checkBoxText(spin, spin->text(), *spin->findChild<QLineEdit*>());
            else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                checkLineEdit(edit);
        }
        checkOverlaps(root);
    }

    const QStringList& faults() const { return m_faults; }

private:
    void fault(const QWidget* widget, const QString& text, const QSize& needed, const QSize& room) {
        const QString what = QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
        if (m_seen.contains(what))
            return;
        m_seen.insert(what);
        m_faults << QStringLiteral("%1, %2: needs %3×%4, has %5×%6")
                        .arg(m_place, what)
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(room.width())
                        .arg(room.height());
    }
    void needWidth(const QWidget* widget, const QString& text, int needed, int room) {
        if (needed > room)
            fault(widget, text, QSize(needed, widget->height()), QSize(room, widget->height()));
    }
    // A line of the control's font stands whole in the control's text area.
    void needHeight(const QWidget* widget, const QString& text, const QRect& area) {
        const int needed = widget->fontMetrics().height();
        if (needed > area.height())
            fault(widget, text, QSize(area.width(), needed), area.size());
    }
    static int widest(const QFontMetrics& metrics, const QString& text) {
        int width = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    }
    // The ink of `text` drawn in `area` as a label draws it: its lines stacked, the block
    // aligned in the area, each line aligned across it.
    static QRectF inkRect(const QFont& font, const QString& text, const QRect& area,
                          Qt::Alignment alignment) {
        const QFontMetricsF metrics(font);
        const QStringList lines = text.split(QLatin1Char('\n'));
        const qreal height =
            lines.size() * metrics.height() + (lines.size() - 1) * metrics.leading();
        qreal top = area.top();
        if (alignment & Qt::AlignVCenter)
            top += (area.height() - height) / 2;
        else if (alignment & Qt::AlignBottom)
            top += area.height() - height;
        QRectF ink;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            const qreal spare = area.width() - metrics.horizontalAdvance(lines.at(index));
            qreal left = area.left();
            if (alignment & Qt::AlignHCenter)
                left += spare / 2;
            else if (alignment & Qt::AlignRight)
                left += spare;
            const qreal baseline = top + index * metrics.lineSpacing() + metrics.ascent();
            // The outlines, not the font engine's whole-pixel glyph boxes.
            QPainterPath outline;
            outline.addText(left, baseline, font, lines.at(index));
            ink |= outline.boundingRect();
        }
        return ink;
    }

    // The part of `widget` its parents do not cut off.
    static QRect shownRect(const QWidget* widget) {
        QRect shown = widget->rect();
        QPoint offset;
        for (const QWidget* child = widget; !child->isWindow(); child = child->parentWidget()) {
            offset += child->pos();
            shown &= child->parentWidget()->rect().translated(-offset);
        }
        return shown;
    }

    void checkLabel(const QLabel* label) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        // Where the label lays its text out, and what of that its parents leave to be seen.
        const int margin = label->margin();
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QRect room = area & shownRect(label);
        const QFontMetrics metrics(label->font());
        if (!label->wordWrap()) {
            needWidth(label, text, widest(metrics, text) + std::max(label->indent(), 0),
                      room.width());
            // The letters, descenders too, stay inside: a line taller than the label still
            // reads when only the empty part of its line box is cut.
            const QRectF ink = inkRect(label->font(), text, area, label->alignment());
            // Half a pixel of the letters may go, which antialiasing mostly hides.
            if (ink.top() < room.top() - 0.5 || ink.bottom() > room.top() + room.height() + 0.5)
                fault(label, text, QSize(widest(metrics, text), qCeil(ink.height())), room.size());
            return;
        }
        // A wrapping label grows downwards: each line must be there to read, its last line
        // down to the letters' baseline at least.
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                  Qt::TextWordWrap | label->alignment(), text);
        const int height = needed.height() - metrics.descent();
        if (height > room.height() || needed.width() > room.width())
            fault(label, text, QSize(needed.width(), height), room.size());
    }

    void checkButton(const QAbstractButton* button) {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int extra = 0;
        if (qobject_cast<const QCheckBox*>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        } else {
            // The push button's frame and the space the style keeps beside its label.
            extra = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 3;
        }
        const QRect room =
            button->style()->subElementRect(contents, &option, button) & shownRect(button);
        needHeight(button, button->text(), room);
        needWidth(button, button->text(),
                  widest(button->fontMetrics(), QString(button->text()).remove(QLatin1Char('&'))) +
                      extra,
                  room.width());
    }

    void checkGroup(const QGroupBox* group) {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const QRect room = shownRect(group);
        if (!room.contains(label))
            fault(group, group->title(), label.size(),
                  QSize(room.right() - label.left() + 1, room.height()));
    }

    void checkTabs(const QTabBar* tabs) {
        const int hSpace = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int index = 0; index < tabs->count(); ++index) {
            const QRect tab = tabs->tabRect(index);
            const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(index));
            const int room = std::min(tab.right(), tabs->width() - 1) - tab.left() + 1 - hSpace;
            needWidth(tabs, tabs->tabText(index), needed, room);
        }
    }

    void checkHeader(const QHeaderView* header) {
        if (header->orientation() != Qt::Horizontal)
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            needWidth(header, text, header->fontMetrics().horizontalAdvance(text) + 2 * margin,
                      header->sectionSize(section));
        }
    }

    // A cell's text is elided where its column is narrower than the grid's own measure of the
    // widest cell (what fitting the column to its contents would give).
    void checkCells(const QTableView* grid) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            const QString head = grid->model()->headerData(column, Qt::Horizontal).toString();
            needWidth(grid, QStringLiteral("cells under ") + head,
                      static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(column),
                      grid->columnWidth(column));
        }
    }

    // Every item of a picker of ours fits when chosen; a typed tag is the user's own.
    void checkComboBox(const QComboBox* box) {
        if (box->isEditable())
            return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        needHeight(box, box->currentText(), field);
        for (int index = 0; index < box->count(); ++index)
            needWidth(box, box->itemText(index),
                      box->fontMetrics().horizontalAdvance(box->itemText(index)), field.width());
    }

    // The text of a box for a number, a date or a time, as the box lays it out: inside the
    // frame and the text margins, two pixels each side, and room for the cursor at its end.
    void checkBoxText(const QWidget* box, const QString& text, const QLineEdit& editor) {
        if (text.isEmpty())
            return;
        const QMargins margins = editor.textMargins();
        const QRect area = editor.contentsRect().marginsRemoved(margins).adjusted(2, 0, -2, 0) &
                           shownRect(&editor);
        needWidth(box, text, editor.fontMetrics().horizontalAdvance(text) + 1, area.width());
        needHeight(box, text, area);
    }

    // The user's own typing (a tag, a path) may run longer than any box; the program's
    // numbers may not.
    void checkLineEdit(const QLineEdit* box) {
        if (box->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(box->parentWidget()) ||
            qobject_cast<const QComboBox*>(box->parentWidget()))
            return;
        checkBoxText(box, box->text(), *box);
    }

    // Two controls side by side never cover each other. A label may stand on another, as
    // the about tab's titles on the picture and the notice's lines on its green note do.
    void checkOverlaps(const QWidget* root) {
        QList<const QWidget*> controls;
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->window() == root->window() &&
                !widget->geometry().isEmpty() && !widget->objectName().isEmpty() &&
                !widget->objectName().startsWith(QLatin1String("qt_")))
                controls.append(widget);
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget* first = controls.at(i);
                const QWidget* second = controls.at(j);
                if (first->parentWidget() != second->parentWidget() ||
                    (qobject_cast<const QLabel*>(first) && qobject_cast<const QLabel*>(second)))
                    continue;
                if (first->geometry().intersects(second->geometry()))
                    fault(first, QStringLiteral("covered by ") + second->objectName(),
                          first->size(), (first->geometry() & second->geometry()).size());
            }
        }
    }

    // A menu bar too narrow for its menus folds the last ones into an extension button.
    void checkMenuBar(const QMenuBar* menus) {
        for (QAction* action : menus->actions()) {
            const QRect place = menus->actionGeometry(action);
            if (place.isEmpty() || place.right() >= menus->width())
                fault(menus, action->text(), place.size(), menus->size());
        }
    }

    QString m_place;
    QStringList m_faults;
    QSet<QString> m_seen;
};

} // namespace

// Every text of the windows fits its control, in English as in Chinese, under every style
// installed of those a Linux desktop brings (Fusion, the Windows-like one and GNOME's
// Adwaita, light and dark) and at the desktop's font size and 1.25 and 1.5 times it,
// wherever the program shows one: each tab in farm and pasture mode with results on it,
// the alarm's countdown, the friend editor, the notice and the alarm's pop-up.
class TestTextFit : public WindowTestBase {
    Q_OBJECT

private:
    FitChecker m_checker;

    void check(const QWidget* root, const QString& place) { m_checker.check(root, place); }

    // Each kind of the picker in turn, computed, with the results checked.
    void computeEveryKind(const QString& picker, const QString& button, const QString& place) {
        auto* box = child<QComboBox>(picker);
        for (int index = 0; index < box->count(); ++index) {
            box->setCurrentIndex(index);
            emit box->activated(index);
            child<QPushButton>(button)->click();
            check(m_window.get(), place + QLatin1Char(' ') + box->itemText(index));
        }
    }

    void seedRows(Database& database) {
        FriendList friends(database);
        friends.add(QStringLiteral("amy"));
        StealList list(database);
        const QDateTime now = m_clock.now();
        list.addFromStealTime(QStringLiteral("amy"), QStringLiteral("葡萄"), now.addSecs(19200));
        list.addFromStealTime(QStringLiteral("自己"), QStringLiteral("南瓜"), now.addSecs(-1800));
        // The longest kind name in English.
        list.addFromStealTime(QStringLiteral("amy"), QStringLiteral("大白菜"), now.addSecs(600));
    }

    // Names every text that does not fit, one line each: a failure message would be cut short.
    void verifyAllFit() {
        const QStringList& faults = m_checker.faults();
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("%1 texts do not fit, listed above").arg(faults.size())));
    }

    static void languages() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Chinese") << Language::Chinese;
        QTest::newRow("English") << Language::English;
    }

    QFont m_desktopFont;

private slots:
    void initTestCase() {
        m_desktopFont = QApplication::font();
        useProgramFont();
    }
    void cleanup() {
        WindowTestBase::cleanup();
        useLanguage(Language::Chinese);
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setFont(m_desktopFont);
        useProgramFont();
    }

    void textsFit_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("style");
        QTest::addColumn<qreal>("scale");
        const QStringList installed = QStyleFactory::keys();
        for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows"),
                                     QStringLiteral("Adwaita"), QStringLiteral("Adwaita-Dark")}) {
            if (!installed.contains(style, Qt::CaseInsensitive))
                continue;
            for (const qreal scale : {1.0, 1.25, 1.5}) {
                for (const auto& [language, name] :
                     {std::pair{Language::Chinese, "Chinese"}, {Language::English, "English"}})
                    QTest::addRow("%s, %s, %g×", name, qPrintable(style), scale)
                        << language << style << scale;
            }
        }
    }

    void textsFit() {
        QFETCH(Language, language);
        QFETCH(QString, style);
        QFETCH(qreal, scale);
        QVERIFY(QApplication::setStyle(style));
        QFont font = m_desktopFont;
        font.setPointSizeF(m_desktopFont.pointSizeF() * scale);
        QApplication::setFont(font);
        useProgramFont();
        useLanguage(language);
        m_checker = FitChecker();
        openWindow([this](Database& database) { seedRows(database); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* tabs = child<QTabWidget>(QStringLiteral("PageControl1"));

        computeEveryKind(QStringLiteral("ComboBox1"), QStringLiteral("Button4"),
                         QStringLiteral("farm forecast"));
        tabs->setCurrentIndex(1);
        child<QLineEdit>(QStringLiteral("Edit7"))->setText(QStringLiteral("5"));
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QStringLiteral("amy"));
        computeEveryKind(QStringLiteral("ComboBox2"), QStringLiteral("Button5"),
                         QStringLiteral("farm steal time"));
        tabs->setCurrentIndex(2);
        child<QPushButton>(QStringLiteral("Button6"))->click();
        // The refresh runs on the list's worker thread.
        QTRY_VERIFY(child<QPushButton>(QStringLiteral("Button6"))->isEnabled());
        check(m_window.get(), QStringLiteral("list"));
        tabs->setCurrentIndex(3);
        check(m_window.get(), QStringLiteral("alarm off"));
        child<QCheckBox>(QStringLiteral("CheckBox1"))->click();
        check(m_window.get(), QStringLiteral("alarm on"));
        // The countdown names the row it counts down to, once the arming second has passed.
        child<QPushButton>(QStringLiteral("Button12"))->click();
        m_clock.advanceSecs(1);
        m_alarm->update();
        QVERIFY(!child<QLabel>(QStringLiteral("Label3"))->text().isEmpty());
        check(m_window.get(), QStringLiteral("alarm set"));
        tabs->setCurrentIndex(4);
        check(m_window.get(), QStringLiteral("about"));

        child<QAction>(QStringLiteral("N2"))->trigger();
        computeEveryKind(QStringLiteral("ComboBox1"), QStringLiteral("Button4"),
                         QStringLiteral("pasture forecast"));
        tabs->setCurrentIndex(1);
        computeEveryKind(QStringLiteral("ComboBox2"), QStringLiteral("Button5"),
                         QStringLiteral("pasture steal time"));

        FriendEditor editor(*m_database, m_dialogs, m_window.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        check(&editor, QStringLiteral("friend editor"));

        NoticeWindow notice;
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        check(&notice, QStringLiteral("notice"));

        const std::vector<ListRow> rows = StealList(*m_database).storeRows();
        for (const QString& text :
             {popupText(120), alarmText(120, rows, m_clock.now().addDays(1))}) {
            AlarmPopup popup(text, ripeningLines(rows, true));
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            check(&popup, QStringLiteral("alarm pop-up"));
        }

        verifyAllFit();
    }

    // The status bar's greeting names the day, and some days' names are longer than others.
    void greetingFitsEveryDay_data() { languages(); }

    void greetingFitsEveryDay() {
        QFETCH(Language, language);
        useLanguage(language);
        m_checker = FitChecker();
        openWindow();
        for (int day = 0; day < 7; ++day) {
            m_clock.set(QDateTime(QDate(2024, 3, 4).addDays(day), QTime(9, 15, 30)));
            MainWindow window({m_clock, m_dialogs, *m_database, *m_alarm});
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            check(window.statusBar(), m_clock.now().toString(Qt::ISODate));
        }
        verifyAllFit();
    }
};

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
