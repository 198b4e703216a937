/*
 * Drives a StealTimeTab through its named child widgets and compares its labels, radio buttons and
 * lastResult() with worked values. Each data row gets a new tab on a fake clock stopped at
 * 2024/3/1 09:15:30, so the expected times are exact. A computation runs in a set order: data
 * mode, kind, season, stage, boxes, then the click on Button5, because a pick resets what comes
 * after it. Refusals are read from Label27 and results from Label22 and Label23, while cleanup()
 * fails a test that opened a dialog.
 */
#include "FakeClock.h"
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "growth/StealTimeTab.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tendrilo;
using namespace tendrilo::test;

using Flags = QList<bool>;

class TestStealTimeTab : public QObject {
    Q_OBJECT

private:
    // Declared before m_tab, so the tab is destroyed before the clock and the dialogs it was built
    // with.
    FakeClock m_clock;
    FakeDialogs m_dialogs;
    std::unique_ptr<StealTimeTab> m_tab;

    // Looks the widget up again at each call, since init() replaces the tab; a pointer kept from
    // an earlier row would dangle.
    template <typename T> T* child(const QString& name) { return namedChild<T>(m_tab.get(), name); }
    // Buttons 1 to 5 are the seasons and 6 to 10 the stages of growth.
    QRadioButton* radio(int number) {
        return child<QRadioButton>(QStringLiteral("RadioButton%1").arg(number));
    }
    QLabel* label(const QString& name) { return child<QLabel>(name); }
    QLineEdit* edit(const QString& name) { return child<QLineEdit>(name); }
    QPushButton* addButton() { return child<QPushButton>(QStringLiteral("Button8")); }
    void pickKind(const QString& kind) {
        pick(child<QComboBox>(QStringLiteral("ComboBox2")), kind);
    }
    // Sets the texts without key events; typing is left to keyFilter(). Call it after pickKind(),
    // which puts both time boxes back to "0".
    void fill(const QString& hours, const QString& minutes, const QString& tag) {
        edit(QStringLiteral("Edit7"))->setText(hours);
        edit(QStringLiteral("Edit8"))->setText(minutes);
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(tag);
    }
    void compute() { child<QPushButton>(QStringLiteral("Button5"))->click(); }
    // Enabled state of radio buttons first .. last.
    Flags enabled(int first, int last) {
        Flags flags;
        for (int number = first; number <= last; ++number)
            flags.append(radio(number)->isEnabled());
        return flags;
    }
    // Reads all five captions, those of disabled stages too.
    QStringList stageCaptionsShown() {
        QStringList captions;
        for (int number = 6; number <= 10; ++number)
            captions.append(radio(number)->text());
        return captions;
    }

private slots:
    // Runs once before the first init(), so every tab is built under the Chinese locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void init() {
        // The odd seconds show up in the expected times, which all end in :30.
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)));
        m_dialogs.clear();
        m_tab = std::make_unique<StealTimeTab>(m_clock, m_dialogs);
    }

    // Destroys the tab first, so a dialog opened while it goes away is caught as well.
    void cleanup() {
        m_tab.reset();
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    // Only a missing tag takes the user to its box.
    void checksInOrder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("toTag");
        // The empty kind tells checksInOrder() to leave the picker alone.
        QTest::newRow("no kind") << QString() << ""
                                 << ""
                                 << ""
                                 << "先选择好目标植物" << false;
        // Hours, minutes and tag are all missing here; the hours are reported first.
        QTest::newRow("both boxes empty") << "葡萄"
                                          << ""
                                          << ""
                                          << ""
                                          << "小时数为0时请输入0！" << false;
        QTest::newRow("minutes empty") << "葡萄"
                                       << "5"
                                       << ""
                                       << ""
                                       << "分钟数为0时请输入0！" << false;
        // Two faults at once: the minutes are refused before the missing tag is noticed.
        QTest::newRow("61 minutes, no tag") << "葡萄"
                                            << "5"
                                            << "61"
                                            << ""
                                            << "分钟数不能大于60！" << false;
        // 60 is the highest number of minutes accepted, so this row gets as far as the tag.
        QTest::newRow("no tag") << "葡萄"
                                << "5"
                                << "60"
                                << ""
                                << "请输入玩家标记" << true;
    }

    void checksInOrder() {
        QFETCH(QString, kind);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QString, tag);
        QFETCH(QString, message);
        QFETCH(bool, toTag);
        // Focus can be checked only in a window that is shown.
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        if (!kind.isEmpty())
            pickKind(kind);
        fill(hours, minutes, tag);
        auto* button = child<QPushButton>(QStringLiteral("Button5"));
        // Puts the focus on the button first, so that a focused tag box afterwards is the work of
        // the click.
        button->setFocus();
        button->click();
        QCOMPARE(label(QStringLiteral("Label27"))->text(), message);
        QCOMPARE(child<QComboBox>(QStringLiteral("ComboBox3"))->hasFocus(), toTag);
        // A refused try leaves no result behind: no text, no adding, no lastResult().
        QVERIFY(label(QStringLiteral("Label22"))->text().isEmpty());
        QVERIFY(!addButton()->isEnabled());
        QVERIFY(!m_tab->lastResult());
    }

    void results_data() {
        QTest::addColumn<bool>("pasture");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QDateTime>("ripening");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        const QDate day(2024, 3, 1);
        // The typed 5:20 is what is left of the current stage, and the later stages come on top.
        // The total of 34:20 holds 29 hours for them: 09:15:30 plus 34:20 is 19:35:30 on the next
        // day.
        QTest::newRow("grape, season 1, small leaves")
            << false << "葡萄" << 1 << 7 << "5"
            << "20" << QDateTime(day.addDays(1), QTime(19, 35, 30))
            << "作物下次成熟将在2024/3/2 19:35:30"
            << "距离现在还有34小时20分钟";
        // Flowering has less ahead of it: 15:20 in all, 10 hours more than typed.
        QTest::newRow("grape, season 2, flowering")
            << false << "葡萄" << 2 << 9 << "5"
            << "20" << QDateTime(day.addDays(1), QTime(0, 35, 30))
            << "作物下次成熟将在2024/3/2 00:35:30"
            << "距离现在还有15小时20分钟";
        // 1 hour typed and 59 added make 60, which is two days and twelve hours.
        QTest::newRow("cherry, sprout, one hour")
            << false << "樱桃" << 1 << 6 << "1"
            << "0" << QDateTime(day.addDays(2), QTime(21, 15, 30))
            << "作物下次成熟将在2024/3/3 21:15:30"
            << "距离现在还有60小时0分钟";
        QTest::newRow("grass, ripe, nothing left: now itself")
            << false << "牧草" << 1 << 10 << "0"
            << "0" << QDateTime(day, QTime(9, 15, 30)) << "作物下次成熟将在2024/3/1 09:15:30"
            << "距离现在还有0小时0分钟";
        // The 60 minutes are shown as typed and not carried into an hour, although the time moves
        // on by one.
        QTest::newRow("grass, 60 minutes accepted")
            << false << "牧草" << 1 << 10 << "0"
            << "60" << QDateTime(day, QTime(10, 15, 30)) << "作物下次成熟将在2024/3/1 10:15:30"
            << "距离现在还有0小时60分钟";
        // 2 hours typed and 7:30 added give 18:45:30. Animals get no second line.
        QTest::newRow("sheep, young")
            << true << "羊" << 1 << 6 << "2"
            << "0" << QDateTime(day, QTime(18, 45, 30)) << "动物下次生产将在2024/3/1 18:45:30"
            << "";
        // From this stage nothing is added: 09:15:30 plus the typed 2 hours.
        QTest::newRow("sheep, growing")
            << true << "羊" << 1 << 7 << "2"
            << "0" << QDateTime(day, QTime(11, 15, 30)) << "动物下次生产将在2024/3/1 11:15:30"
            << "";
    }

    void results() {
        QFETCH(bool, pasture);
        QFETCH(QString, kind);
        QFETCH(int, season);
        QFETCH(int, stage);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QDateTime, ripening);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        if (pasture)
            m_tab->setDataMode(DataMode::Pasture);
        // The mode is set before the pick because the sheep belongs to the pasture. The pick
        // checks season 1 and the first stage, so the clicks on both must follow it.
        pickKind(kind);
        // The season goes before the stage, since a change of season checks a stage of its own.
        // For animals button 1 is disabled and already checked, and the click does nothing.
        radio(season)->click();
        radio(stage)->click();
        // A click on a disabled stage would be ignored and the sum done for another one; this
        // stops such a row early.
        QVERIFY(radio(stage)->isChecked());
        fill(hours, minutes, QStringLiteral("阿明"));
        compute();
        QCOMPARE(label(QStringLiteral("Label22"))->text(), line1);
        QCOMPARE(label(QStringLiteral("Label23"))->text(), line2);
        QVERIFY(label(QStringLiteral("Label27"))->text().isEmpty());
        QVERIFY(addButton()->isEnabled());
        // Must hold before the result is dereferenced below; a failed QVERIFY returns from the
        // test.
        QVERIFY(m_tab->lastResult());
        QCOMPARE(m_tab->lastResult()->kind, kind);
        QCOMPARE(m_tab->lastResult()->ripening, ripening);
        // Both openings, "作物下次成熟将在" and "动物下次生产将在", are eight characters long, so mid(8) leaves
        // the date and time alone.
        QCOMPARE(m_tab->lastResult()->ripeningText, line1.mid(8));
    }

    // What a pick offers: seasons, stages and their captions.
    void offers_data() {
        // In the flags 1 means enabled and 0 disabled, in the order of the button numbers.
        QTest::addColumn<bool>("pasture");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Flags>("seasons");
        QTest::addColumn<Flags>("stages");
        QTest::addColumn<QStringList>("captions");
        const QStringList standard{"发芽", "小叶子", "大叶子", "开花", "成熟"};
        QTest::newRow("apple") << false << "苹果" << Flags{1, 1, 0, 0, 0} << Flags{1, 1, 1, 1, 1}
                               << standard;
        // The fourth stage is disabled but keeps its caption.
        QTest::newRow("grass has no fourth stage")
            << false << "牧草" << Flags{1, 0, 0, 0, 0} << Flags{1, 1, 1, 0, 1} << standard;
        QTest::newRow("papaya") << false << "木瓜" << Flags{1, 1, 1, 1, 1} << Flags{1, 1, 1, 1, 1}
                                << standard;
        QTest::newRow("rose") << false << "玫瑰" << Flags{1, 0, 0, 0, 0} << Flags{1, 1, 1, 1, 1}
                              << QStringList{"发芽", "小叶子", "大叶子", "花蕾", "盛开"};
        // Flowering comes before the leaves here, so button 7 means another stage than it does for
        // the apple.
        QTest::newRow("peach") << false << "桃子" << Flags{1, 1, 0, 0, 0} << Flags{1, 1, 1, 1, 1}
                               << QStringList{"发芽", "开花", "小叶子", "大叶子", "成熟"};
        // The last choice keeps the caption of the layout: no crop was picked.
        QTest::newRow("sheep") << true << "羊" << Flags{0, 0, 0, 0, 0} << Flags{1, 1, 1, 1, 0}
                               << QStringList{"幼仔", "成长期", "待产期", "产肉期", "成熟"};
    }

    void offers() {
        QFETCH(bool, pasture);
        QFETCH(QString, kind);
        QFETCH(Flags, seasons);
        QFETCH(Flags, stages);
        QFETCH(QStringList, captions);
        if (pasture)
            m_tab->setDataMode(DataMode::Pasture);
        pickKind(kind);
        QCOMPARE(enabled(1, 5), seasons);
        QCOMPARE(enabled(6, 10), stages);
        QCOMPARE(stageCaptionsShown(), captions);
        // Holds for the sheep too, where every season is disabled and the first is still checked.
        QVERIFY(radio(1)->isChecked());
        QVERIFY(radio(6)->isChecked());
    }

    void laterSeasonsOfferOnlyTheLastStages() {
        pickKind(QStringLiteral("苹果"));
        radio(3)->click(); // disabled: nothing happens
        QVERIFY(radio(1)->isChecked());
        radio(2)->click();
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(enabled(6, 10), (Flags{0, 0, 0, 1, 1}));
        // Stage 6 was checked but is no longer offered, so the check moves to the first stage that
        // is.
        QVERIFY(radio(9)->isChecked());
        QCOMPARE(radio(9)->text(), QStringLiteral("开花"));
        radio(1)->click();
        QCOMPARE(enabled(6, 10), (Flags{1, 1, 1, 1, 1}));
        // Going back starts at the first stage again and does not keep stage 9.
        QVERIFY(radio(6)->isChecked());
    }

    void pickingAKindClearsTheResult() {
        pickKind(QStringLiteral("葡萄"));
        fill(QStringLiteral("5"), QStringLiteral("20"), QString());
        compute();
        // Kept to compare with after the pick, which must leave Label27 as it is.
        const QString message = label(QStringLiteral("Label27"))->text();
        QCOMPARE(message, QStringLiteral("请输入玩家标记"));
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QStringLiteral("阿明"));
        compute();
        // A success takes away the message of the failed try.
        QVERIFY(!label(QStringLiteral("Label22"))->text().isEmpty());
        QVERIFY(label(QStringLiteral("Label27"))->text().isEmpty());
        // Fails once more after a success, so that a message stands in Label27 when the next kind
        // is picked.
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QString());
        compute();
        QCOMPARE(label(QStringLiteral("Label27"))->text(), message);
        // Gives the tag box a text that the pick must not clear.
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QStringLiteral("阿明"));

        pickKind(QStringLiteral("苹果"));
        QVERIFY(label(QStringLiteral("Label22"))->text().isEmpty());
        QVERIFY(label(QStringLiteral("Label23"))->text().isEmpty());
        // The boxes return to "0", not to empty, which the check of the hours would refuse.
        QCOMPARE(edit(QStringLiteral("Edit7"))->text(), QStringLiteral("0"));
        QCOMPARE(edit(QStringLiteral("Edit8"))->text(), QStringLiteral("0"));
        QVERIFY(!addButton()->isEnabled());
        QVERIFY(!m_tab->lastResult());
        QCOMPARE(label(QStringLiteral("Label27"))->text(), message);
        QCOMPARE(child<QComboBox>(QStringLiteral("ComboBox3"))->currentText(),
                 QStringLiteral("阿明"));
    }

    // A message wider than its label wraps inside it instead of being cut.
    void longMessagesReadWhole() {
        pickKind(QStringLiteral("葡萄"));
        // Two billion hours are some 228,000 years. The number passes the checks of the boxes, and
        // it is the date that cannot be shown.
        fill(QStringLiteral("2000000000"), QStringLiteral("0"), QStringLiteral("阿明"));
        compute();
        const QLabel* message = label(QStringLiteral("Label27"));
        QCOMPARE(message->text(), QStringLiteral("计算结果超出可显示的日期范围！"));
        // On one line it would be cut; wrapped, every line fits in the label's height.
        const QFontMetrics metrics = message->fontMetrics();
        // Makes sure that the case is a real one: if the text fitted on one line, the checks below
        // would prove nothing.
        QVERIFY(metrics.horizontalAdvance(message->text()) > message->width());
        QVERIFY(message->wordWrap());
        // The height of 1000 is only spare room, so the rectangle returned is as tall as the
        // wrapped lines need.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, message->width(), 1000),
                                                   Qt::TextWordWrap, message->text());
        QVERIFY(wrapped.height() <= message->height());
    }

    // Tab reaches a group of choices on the one that is checked, also when the program
    // checked it after the user had been on another.
    void tabStopIsTheCheckedChoice() {
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        pickKind(QStringLiteral("葡萄"));
        auto* kinds = child<QComboBox>(QStringLiteral("ComboBox2"));
        kinds->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kinds, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), radio(1));
        QTest::keyClick(radio(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), radio(6));

        // The user picks season 2; the program checks the stage "开花" for it.
        radio(2)->setFocus(Qt::MouseFocusReason);
        radio(2)->click();
        // Focus is on season 2, so one Tab leaves the seasons and enters the stages, where 9 is
        // checked and 6 no longer is.
        QTest::keyClick(radio(2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), radio(9));

        // Picking the kind again checks season 1 and the first stage.
        pickKind(QStringLiteral("葡萄"));
        kinds->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kinds, Qt::Key_Tab);
        // Season 2 had the focus last in this group, yet Tab must land on season 1.
        QCOMPARE(QApplication::focusWidget(), radio(1));
        QTest::keyClick(radio(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), radio(6));
    }

    void keyFilter_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("hours") << QStringLiteral("Edit7");
        QTest::newRow("minutes") << QStringLiteral("Edit8");
    }

    void keyFilter() {
        QFETCH(QString, box);
        QLineEdit* field = edit(box);
        // With no kind picked, the first check fails whatever the boxes hold, so this brings the
        // message back before each key under test.
        const auto showMessage = [this] {
            compute(); // no kind chosen
            QVERIFY(!label(QStringLiteral("Label27"))->text().isEmpty());
        };
        // Starts from an empty box, so its text is just what the keys leave in it.
        field->clear();
        showMessage();
        // The letter and the minus sign are dropped and the digits stay: "1a-2" becomes "12".
        QTest::keyClicks(field, QStringLiteral("1a-2"));
        QCOMPARE(field->text(), QStringLiteral("12"));
        QVERIFY(label(QStringLiteral("Label27"))->text().isEmpty());

        showMessage();
        // A refused key changes no text but still takes the message away.
        QTest::keyClick(field, 'x');
        QCOMPARE(field->text(), QStringLiteral("12"));
        QVERIFY(label(QStringLiteral("Label27"))->text().isEmpty());

        showMessage();
        // Backspace passes the filter, deletes the 2 and clears the message, as a typed character
        // does.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("1"));
        QVERIFY(label(QStringLiteral("Label27"))->text().isEmpty());

        // Keys that type no character are not filtered and leave the message.
        showMessage();
        // The cursor stands behind the "1"; Left moves it in front, so Delete has a character to
        // remove.
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QString());
        QVERIFY(!label(QStringLiteral("Label27"))->text().isEmpty());
    }
};

QTEST_MAIN(TestStealTimeTab)
#include "test_stealtimetab.moc"
