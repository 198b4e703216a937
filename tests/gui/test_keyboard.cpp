/*
 * Runs the application's window under Qt Test, sending simulated key presses and reading back
 * focus, label texts, the steal-time result and the names given to screen readers. A new window
 * with one friend, "amy", is opened before each test function and each data row, and destroyed
 * afterwards. Controls are found by object name, so renaming a widget means changing the strings
 * here too. Focus checks need the window to be active, which is why the setup waits for
 * activation. A test that makes a dialog appear has to clear the dialog record itself, because the
 * teardown fails on any entry left in it.
 */
#include "WindowTestBase.h"
#include "alarm/AlarmPopup.h"
#include "app/MainWindow.h"
#include "friends/FriendEditor.h"
#include "growth/StealTimeTab.h"
#include "store/Database.h"
#include "store/FriendList.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

// A widget without an accessible interface yields a marker string, so the caller's comparison
// fails with a readable message instead of dereferencing null.
QString accessibleText(QWidget* widget, QAccessible::Text role) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(role) : QStringLiteral("<no interface>");
}

} // namespace

// Keyboard use and screen reader names over the whole window, with the tag picker attached.
class TestKeyboard : public WindowTestBase {
    Q_OBJECT

private:
    QString text(const char* label) { return child<QLabel>(QString::fromLatin1(label))->text(); }
    void showTab(int index) {
        child<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(index);
    }
    // The focus check comes before the key press, so a control that refuses focus is reported as
    // such and no key is sent.
    void pressEnterIn(const QString& name, Qt::Key key) {
        QWidget* widget = child<QWidget>(name);
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        // Qt has separate codes for the main Return key and the keypad Enter key. A real keypad
        // press also carries KeypadModifier, so it is added here for Key_Enter only.
        QTest::keyClick(widget, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    // Fills in everything except the tag in ComboBox3: the kind, 5 hours and 20 minutes. It does
    // not start the calculation; callers set the tag and trigger that themselves.
    void prepareStealTime() {
        showTab(1);
        pick(child<QComboBox>(QStringLiteral("ComboBox2")), QStringLiteral("葡萄"));
        child<QLineEdit>(QStringLiteral("Edit7"))->setText(QStringLiteral("5"));
        child<QLineEdit>(QStringLiteral("Edit8"))->setText(QStringLiteral("20"));
    }
    // Tests call has_value() on this to tell whether a key press really ran the calculation.
    const std::optional<StealTimeTab::Result>& stealResult() {
        return child<StealTimeTab>(QStringLiteral("TabSheet2"))->lastResult();
    }

private slots:
    // Runs once, before the first init(), so every window is built under the Chinese locale
    // whatever the machine uses. The expected texts below are Chinese literals.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void init() {
        openWindow(
            [](const Database& database) { FriendList(database).add(QStringLiteral("amy")); });
        m_window->show();
        // QApplication::focusWidget() is null while no window of the application is active, so
        // without this wait the focus checks would race the window system.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup() {
        // The window goes first, so a dialog shown while it closes is caught by the check as well.
        m_window.reset();
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void enterComputesForecast_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("kind picker, Return") << "ComboBox1" << Qt::Key_Return;
        QTest::newRow("kind picker, keypad Enter") << "ComboBox1" << Qt::Key_Enter;
        QTest::newRow("date") << "DateTimePicker1" << Qt::Key_Return;
        QTest::newRow("time") << "DateTimePicker2" << Qt::Key_Enter;
        QTest::newRow("compute button") << "Button4" << Qt::Key_Return;
    }
    void enterComputesForecast() {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("草莓"));
        // Picking a kind alone must not compute. The empty label here proves that the text checked
        // below came from the key press.
        QVERIFY(text("Label12").isEmpty());
        pressEnterIn(focus, key);
        // The test sets neither date nor time, so this match down to the second relies on the
        // window opening with the same planting time on every run.
        QCOMPARE(text("Label12"), QStringLiteral("2024/3/2 09:15:30 周六"));
    }

    void enterOnAnotherButtonClicksThatButton() {
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("草莓"));
        // The forecast is filled in first so that the empty label at the end means something: had
        // Return triggered the computation instead of Button3, Label12 would still hold text.
        child<QPushButton>(QStringLiteral("Button4"))->click();
        QVERIFY(!text("Label12").isEmpty());
        pressEnterIn(QStringLiteral("Button3"), Qt::Key_Return);
        QVERIFY(text("Label12").isEmpty());
    }

    void enterComputesStealTime_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("hours") << "Edit7" << Qt::Key_Return;
        QTest::newRow("minutes") << "Edit8" << Qt::Key_Return;
        QTest::newRow("minutes, keypad Enter") << "Edit8" << Qt::Key_Enter;
        QTest::newRow("tag") << "ComboBox3" << Qt::Key_Return;
        QTest::newRow("kind picker") << "ComboBox2" << Qt::Key_Return;
        QTest::newRow("stage") << "RadioButton7" << Qt::Key_Return;
    }
    void enterComputesStealTime() {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        prepareStealTime();
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QStringLiteral("amy"));
        pressEnterIn(focus, key);
        QVERIFY(stealResult().has_value());
        QVERIFY(!text("Label22").isEmpty());
        QVERIFY(child<QPushButton>(QStringLiteral("Button8"))->isEnabled());
    }

    // Return on a focused button presses it on the tabs whose keys have no default action.
    void returnPressesTheFocusedButton() {
        // Setup stores a friend but no other record, so the refresh is expected to end in the "no
        // records" message.
        showTab(2);
        pressEnterIn(QStringLiteral("Button6"), Qt::Key_Return);
        // The refresh runs on the list's worker thread.
        QTRY_COMPARE(text("Label29"), QStringLiteral("无记录，请先添加"));
        showTab(3);
        child<QCheckBox>(QStringLiteral("CheckBox1"))->click();
        // The answer is queued before the key press because the dialog is requested while the key
        // event is still being handled.
        m_dialogs.queueFileName(QString());
        pressEnterIn(QStringLiteral("Button11"), Qt::Key_Return);
        QCOMPARE(m_dialogs.shown().size(), 1);
        QCOMPARE(m_dialogs.shown().first().kind, QStringLiteral("open"));
        // This dialog was expected; left in the record, it would fail cleanup().
        m_dialogs.clear();
    }

    // The typed start of a tag is completed from the friend list; Enter keeps the completed
    // tag, computes, and adds nothing to the picker's list.
    void enterAcceptsTheCompletedTag() {
        prepareStealTime();
        auto* tags = child<QComboBox>(QStringLiteral("ComboBox3"));
        tags->setFocus();
        // Only "a" is typed. With "amy" as the one friend, the completion can have just one
        // outcome.
        QTest::keyClicks(tags, QStringLiteral("a"));
        QCOMPARE(tags->currentText(), QStringLiteral("amy"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(stealResult().has_value());
        QCOMPARE(child<StealTimeTab>(QStringLiteral("TabSheet2"))->tagText(),
                 QStringLiteral("amy"));
        // An editable QComboBox by default inserts entered text into its list on Return. Comparing
        // the whole list catches a stray "a" as well as a second "amy".
        QCOMPARE(itemsOf(tags), QStringList{QStringLiteral("amy")});
    }

    void tabOrderOfStealTimeTab() {
        prepareStealTime();
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QStringLiteral("amy"));
        // Tab skips disabled widgets. Computing with a tag set leaves Button8 enabled, so it can
        // be the eighth stop.
        child<QPushButton>(QStringLiteral("Button5"))->click();
        QStringList visited;
        child<QWidget>(QStringLiteral("ComboBox2"))->setFocus();
        for (int step = 0; step < 8; ++step) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            // The name is recorded before Tab is sent, so the starting control counts as the first
            // stop. An editable combo box holds the focus on behalf of its line edit, so ComboBox3
            // appears under its own name.
            visited.append(focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Tab enters an exclusive group of radio buttons at the checked one, and arrow keys move
        // inside it. RadioButton1 and RadioButton6 therefore each stand for a whole group, and a
        // different default choice would change this list.
        QCOMPARE(visited, (QStringList{"ComboBox2", "RadioButton1", "RadioButton6", "Edit7",
                                       "Edit8", "ComboBox3", "Button5", "Button8"}));
    }

    // The window opens with the focus on the tabs; the link label above them comes before.
    void linkLabelBeforeTheTabs() {
        auto* tabBar = child<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
        QCOMPARE(QApplication::focusWidget(), tabBar);
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        QTest::keyClick(tabBar, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(QStringLiteral("Label32")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabBar);
        QTest::keyClick(tabBar, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(QStringLiteral("ComboBox1")));
    }

    // A read-only text is no trap: Tab leaves it like any other control.
    void tabLeavesReadOnlyTexts_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("memo");
        QTest::newRow("alarm instructions") << 3 << "Memo1";
        QTest::newRow("about text") << 4 << "Memo2";
    }
    void tabLeavesReadOnlyTexts() {
        QFETCH(int, tab);
        QFETCH(QString, memo);
        // A widget on a hidden page cannot take the focus, so its tab has to be selected first.
        showTab(tab);
        QWidget* text = child<QWidget>(memo);
        text->setFocus();
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != text);
    }

    // The pop-up's one button has the focus, so Enter closes it as Escape does.
    void keysCloseTheAlarmPopup_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("result");
        // The result code tells the two ways of closing apart: Return accepts the dialog, Escape
        // rejects it.
        QTest::newRow("Return") << Qt::Key_Return << int(QDialog::Accepted);
        QTest::newRow("Escape") << Qt::Key_Escape << int(QDialog::Rejected);
    }
    void keysCloseTheAlarmPopup() {
        QFETCH(Qt::Key, key);
        QFETCH(int, result);
        AlarmPopup popup(QStringLiteral("2分钟后成熟："));
        // show() returns at once, whereas exec() would block until the pop-up closed and leave no
        // chance to send the key. The pop-up needs its own wait because the main window was the
        // active one.
        popup.show();
        QVERIFY(QTest::qWaitForWindowActive(&popup));
        QCOMPARE(QApplication::focusWidget(),
                 namedChild<QWidget>(&popup, QStringLiteral("Button1")));
        QTest::keyClick(QApplication::focusWidget(), key);
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.result(), result);
    }

    // Pairs object names with the exact names to be read out. QTest converts these plain literals
    // from UTF-8, so the file must keep that encoding.
    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("kind") << "ComboBox1"
                              << "种植作物";
        QTest::newRow("planting date") << "DateTimePicker1"
                                       << "种植日期";
        QTest::newRow("planting time") << "DateTimePicker2"
                                       << "种植时间";
        QTest::newRow("friend's kind") << "ComboBox2"
                                       << "好友种植的种类";
        QTest::newRow("seasons") << "GroupBox2"
                                 << "季别选择";
        QTest::newRow("stages") << "GroupBox4"
                                << "阶段选择";
        QTest::newRow("hours") << "Edit7"
                               << "到达该阶段剩余小时数";
        QTest::newRow("minutes") << "Edit8"
                                 << "到达该阶段剩余分钟数";
        QTest::newRow("tag") << "ComboBox3"
                             << "玩家标记";
        QTest::newRow("list grid") << "DBGrid1"
                                   << "偷取顺序表";
    }
    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(accessibleText(child<QWidget>(control), QAccessible::Name), name);
    }

    // A value label reads out its value and tells which row it is.
    void valueLabelsDescribeTheirRow() {
        // Computing first gives Label12 a value; otherwise the name comparison could pass on two
        // empty strings.
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("草莓"));
        child<QPushButton>(QStringLiteral("Button4"))->click();
        QWidget* value = child<QWidget>(QStringLiteral("Label12"));
        QCOMPARE(accessibleText(value, QAccessible::Name), text("Label12"));
        QCOMPARE(accessibleText(value, QAccessible::Description), text("Label7"));
    }

    void namesFollowThePastureMode() {
        // Switches the mode on the open window, so the names set for planting, such as 种植作物 on
        // ComboBox1, must be replaced while it runs.
        child<QAction>(QStringLiteral("N2"))->trigger();
        QCOMPARE(accessibleText(child<QWidget>(QStringLiteral("ComboBox1")), QAccessible::Name),
                 QStringLiteral("饲养动物"));
        QCOMPARE(accessibleText(child<QWidget>(QStringLiteral("ComboBox2")), QAccessible::Name),
                 QStringLiteral("好友饲养的种类"));
        // Label6 is read after the switch, so the description has to match the caption as it
        // stands now, not the one from before.
        QCOMPARE(
            accessibleText(child<QWidget>(QStringLiteral("Label20")), QAccessible::Description),
            text("Label6"));
        // The season choices lose their title in pasture mode but not their name.
        QCOMPARE(accessibleText(child<QWidget>(QStringLiteral("GroupBox2")), QAccessible::Name),
                 QStringLiteral("季别选择"));
    }

    void friendEditorNames() {
        // The editor is never shown, since accessible names can be queried without focus or
        // visibility. As a local it is destroyed before cleanup() destroys the window passed to
        // it.
        FriendEditor editor(*m_database, m_dialogs, m_window.get());
        QCOMPARE(accessibleText(namedChild<QWidget>(&editor, QStringLiteral("Edit1")),
                                QAccessible::Name),
                 QStringLiteral("玩家标记"));
        QCOMPARE(accessibleText(namedChild<QWidget>(&editor, QStringLiteral("DBGrid1")),
                                QAccessible::Name),
                 QStringLiteral("好友名单"));
    }
};

// Supplies main() with an application object and runs the private slots. The .moc include must
// follow because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
