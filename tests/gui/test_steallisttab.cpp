#include "FakeClock.h"
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "WorkbookReader.h"
#include "common/DateTimeText.h"
#include "common/UserSettings.h"
#include "store/ListModel.h"
#include "store/StealList.h"
#include "store/StealListTab.h"
#include "widgets/RowGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

const QString exported = QStringLiteral("数据成功导出到Excel文件中!");
const QString xlsFilter = QStringLiteral("Excel 97-2003 工作簿 (*.xls)");
const QString xlsxFilter = QStringLiteral("Excel 工作簿 (*.xlsx)");

} // namespace

class TestStealListTab : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;
    FakeClock m_clock;
    FakeDialogs m_dialogs;
    std::unique_ptr<StealListTab> m_tab;

    template <typename T> T* control(const char* name) const {
        return namedChild<T>(m_tab.get(), QString::fromLatin1(name));
    }
    QTableView* grid() const { return control<QTableView>("DBGrid1"); }
    QString status() const { return control<QLabel>("Label29")->text(); }
    // Clicks, and waits for an operation the click started on the list's worker thread.
    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
        QTRY_VERIFY(control<QPushButton>("Button6")->isEnabled());
    }

    // Rows as "tag|kind|time|minutes", as the grid shows them.
    QStringList shownRows() const {
        QStringList rows;
        const QAbstractItemModel* model = grid()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    static QStringList tags(const std::vector<ListRow>& rows) {
        QStringList result;
        for (const ListRow& row : rows)
            result.append(row.playerid);
        return result;
    }
    QStringList shownTags() const {
        QStringList tags;
        for (const QString& row : shownRows())
            tags.append(row.section(u'|', 0, 0));
        return tags;
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // A row ripening `seconds` after the clock's now.
    void addRow(const QString& tag, qint64 seconds) {
        StealList(*m_database)
            .addFromStealTime(tag, QStringLiteral("草莓"), m_clock.now().addSecs(seconds));
    }
    // Three rows in store order: late, overdue, soon.
    void addThreeRows() {
        addRow(QStringLiteral("晚"), 100 * 60);
        addRow(QStringLiteral("过期"), -10 * 60);
        addRow(QStringLiteral("早"), 5 * 60);
    }
    // As in the window, the focus is not in the grid when the tab comes up.
    void showTab() {
        control<QWidget>("Button6")->setFocus();
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    }
    QString path(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_database = std::make_unique<Database>(path(QStringLiteral("dbtou.db")));
        QVERIFY(m_database->isOpen());
        m_dialogs.clear();
        m_tab = std::make_unique<StealListTab>(*m_database, m_clock, m_dialogs);
    }

    void cleanup() {
        m_tab.reset();
        m_database.reset();
        QVERIFY2(m_dialogs.allUsed(), "a queued answer was never asked for");
    }

    void gridLayoutAndReadOnly() {
        const QAbstractItemModel* model = grid()->model();
        QStringList titles;
        QList<int> widths;
        for (int column = 0; column < model->columnCount(); ++column) {
            titles.append(model->headerData(column, Qt::Horizontal).toString());
            widths.append(grid()->columnWidth(column));
        }
        QCOMPARE(titles, QStringList({QStringLiteral("玩家标记"), QStringLiteral("果实种类"),
                                      QStringLiteral("成熟时间"), QStringLiteral("剩余时间")}));
        // The design's widths where the texts fit them; the last column takes the rest.
        QCOMPARE(widths.mid(0, 3), QList<int>({100, 80, 150}));
        QVERIFY2(widths.at(3) >= 120, qPrintable(QString::number(widths.at(3))));
        QVERIFY(grid()->horizontalHeader()->font().bold());
        QCOMPARE(control<QLabel>("Label17")->text(), QStringLiteral("\"刷新\"键即自动排序"));

        addRow(QStringLiteral("甲"), 60);
        showTab();
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // The list is read when the tab is shown, every time, in store order with each row's time
    // left, never the placeholder minutes stored; a midnight ripening is shown as its date alone.
    void showingTheTabShowsTheList() {
        addThreeRows();
        QVERIFY(shownRows().isEmpty());
        showTab();
        QCOMPARE(shownTags(),
                 QStringList({QStringLiteral("晚"), QStringLiteral("过期"), QStringLiteral("早")}));
        QCOMPARE(
            shownRows().first(),
            QStringLiteral("晚|草莓|%1|1小时40分").arg(dateTimeText(m_clock.now().addSecs(6000))));

        m_tab->hide();
        StealList(*m_database)
            .addFromStealTime(QStringLiteral("午夜"), QStringLiteral("鸡"),
                              QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
        showTab();
        // 14 h 44.5 min: an exact half goes to the even minute.
        QCOMPARE(shownRows().last(), QStringLiteral("午夜|鸡|2024/3/2|14小时44分"));
        QVERIFY(status().isEmpty());
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void refreshSortsAndCountsExpired() {
        addThreeRows();
        showTab();
        // The refresh runs on the worker thread; meanwhile the grid shows the rows as they
        // were, and the buttons that would conflict are disabled.
        QTest::mouseClick(control<QPushButton>("Button6"), Qt::LeftButton);
        for (const char* button : {"Button6", "Button14", "Button10", "Button7", "Button9"})
            QVERIFY(!control<QPushButton>(button)->isEnabled());
        QCOMPARE(shownTags(),
                 QStringList({QStringLiteral("晚"), QStringLiteral("过期"), QStringLiteral("早")}));
        QTRY_VERIFY(control<QPushButton>("Button6")->isEnabled());
        QCOMPARE(shownTags(),
                 QStringList({QStringLiteral("过期"), QStringLiteral("早"), QStringLiteral("晚")}));
        QCOMPARE(shownRows().first().section(u'|', 3), QStringLiteral("已过 10分"));
        QCOMPARE(status(), QStringLiteral("已有1条数据过期，请清理"));

        // Showing the tab again goes back to store order, with the fresh minutes.
        m_tab->hide();
        showTab();
        QCOMPARE(shownTags(),
                 QStringList({QStringLiteral("晚"), QStringLiteral("过期"), QStringLiteral("早")}));
        QCOMPARE(status(), QStringLiteral("已有1条数据过期，请清理"));
    }

    void refreshOfAnEmptyList() {
        showTab();
        click("Button6");
        QCOMPARE(status(), QStringLiteral("无记录，请先添加"));
        QVERIFY(shownRows().isEmpty());
    }

    void pruneAsksFirst() {
        addThreeRows();
        showTab();
        m_dialogs.queueConfirm(false);
        // The buttons the question stands for stay off while it is open.
        QStringList enabledWhileAsked;
        m_dialogs.whileAsking([&] {
            for (const char* name : {"Button6", "Button14", "Button10", "Button7", "Button9"}) {
                if (control<QPushButton>(name)->isEnabled())
                    enabledWhileAsked.append(QString::fromLatin1(name));
            }
        });
        // The rows are counted on the worker thread: the question comes once they are.
        QTest::mouseClick(control<QPushButton>("Button14"), Qt::LeftButton);
        QVERIFY(!control<QPushButton>("Button6")->isEnabled());
        QVERIFY(m_dialogs.shown().isEmpty());
        QTRY_VERIFY(control<QPushButton>("Button6")->isEnabled());
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("确定删除 1 条过期记录吗？")});
        QCOMPARE(enabledWhileAsked, QStringList());
        QCOMPARE(shownRows().size(), 3);
        QVERIFY(status().isEmpty());

        m_dialogs.queueConfirm(true);
        click("Button14");
        QCOMPARE(shownTags(), QStringList({QStringLiteral("晚"), QStringLiteral("早")}));
        QCOMPARE(StealList(*m_database).storeRows().at(0).alltime, 100);
        QCOMPARE(status(), QStringLiteral("删除过期数据1条"));
    }

    // A pruning that drops every row leaves no list: the export then does nothing at all.
    void pruneOfEveryRowLeavesNoList() {
        addRow(QStringLiteral("甲"), -60);
        addRow(QStringLiteral("乙"), 20);
        showTab();
        m_dialogs.queueConfirm(true);
        click("Button14");
        QVERIFY(shownRows().isEmpty());
        QCOMPARE(status(), QStringLiteral("删除过期数据2条"));

        // With nothing to delete, nothing is asked; the pruning still runs.
        click("Button14");
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")).size(), 1);
        QCOMPARE(status(), QStringLiteral("无记录，请先添加"));

        m_dialogs.clear();
        click("Button9");
        QVERIFY(m_dialogs.shown().isEmpty());
        QCOMPARE(status(), QStringLiteral("没有数据，无法导出"));
    }

    // Every way of moving the highlight, then "删除": the row deleted is the one highlighted,
    // and the question names it. Three rows in store order: 晚, 过期, 早.
    void deleteActsOnTheHighlightedRow_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("deleted"); // empty: nothing is highlighted
        QTest::newRow("click") << "click1"
                               << "过期";
        QTest::newRow("click, then Down twice") << "click0 Down Down"
                                                << "早";
        QTest::newRow("click, then Up") << "click2 Up"
                                        << "过期";
        QTest::newRow("click, then Ctrl+Home") << "click2 Ctrl+Home"
                                               << "晚";
        QTest::newRow("click, then Ctrl+End") << "click0 Ctrl+End"
                                              << "早";
        QTest::newRow("click, then Home: the row stays") << "click1 Home"
                                                         << "过期";
        QTest::newRow("click, then PageDown") << "click0 PgDown"
                                              << "早";
        QTest::newRow("click, then export") << "click0 export"
                                            << "晚";
        QTest::newRow("export alone") << "export"
                                      << "";
        QTest::newRow("Tab into the grid") << "tab"
                                           << "晚";
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("click, then tab switch") << "click1 switch"
                                                << "过期";
        QTest::newRow("click, then refresh") << "click0 refresh"
                                             << "晚";
        QTest::newRow("click, then Ctrl+click") << "click1 ctrlclick1"
                                                << "";
    }

    void deleteActsOnTheHighlightedRow() {
        QFETCH(QString, steps);
        QFETCH(QString, deleted);
        addThreeRows();
        showTab();
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1String("click")))
                clickRow(step.back().digitValue());
            else if (step.startsWith(QLatin1String("ctrlclick")))
                clickRow(step.back().digitValue(), Qt::ControlModifier);
            else if (step == QLatin1String("export")) {
                m_dialogs.queueFileName(path(QStringLiteral("list")));
                click("Button9");
            } else if (step == QLatin1String("tab")) {
                grid()->setFocus(Qt::TabFocusReason);
            } else if (step == QLatin1String("switch")) {
                m_tab->hide();
                showTab();
            } else if (step == QLatin1String("refresh")) {
                click("Button6");
            } else {
                QTest::keySequence(grid(), QKeySequence::fromString(step));
            }
        }
        const QStringList before = shownTags();
        if (!deleted.isEmpty())
            m_dialogs.queueConfirm(true);
        click("Button10");
        const QStringList questions = m_dialogs.texts(QStringLiteral("confirm"));
        if (deleted.isEmpty()) {
            QCOMPARE(status(), QStringLiteral("请选择好要删除的记录！"));
            QVERIFY(questions.isEmpty());
            QCOMPARE(shownTags(), before);
            return;
        }
        QCOMPARE(questions.size(), 1);
        const QString gap(QChar(0x3000));
        QVERIFY2(questions.first().startsWith(QStringLiteral("确定要删除该条记录吗？\n\n") +
                                              deleted + gap + QStringLiteral("草莓") + gap),
                 qPrintable(questions.first()));
        QCOMPARE(status(), QStringLiteral("删除记录成功！"));
        QStringList expected = before;
        expected.removeOne(deleted);
        QCOMPARE(shownTags(), expected);
    }

    // Where the highlight is after an action: on the next row after a delete (the one before
    // at the end), on the same row after a tab switch and after an export, failed or not. Three
    // rows in store order: 晚, 过期, 早.
    void highlightStaysWhereTheUserLeftIt_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("highlighted"); // empty: nothing is
        QTest::newRow("delete") << "click1 delete"
                                << "早";
        QTest::newRow("delete the last row") << "click2 delete"
                                             << "过期";
        QTest::newRow("Delete key") << "click0 key"
                                    << "过期";
        QTest::newRow("delete the only row left") << "click0 delete click0 delete click0 delete"
                                                  << "";
        // The sorted list stays sorted: 过期, 晚.
        QTest::newRow("delete in the sorted list") << "refresh click1 delete"
                                                   << "晚";
        QTest::newRow("tab switch") << "click2 switch"
                                    << "早";
        QTest::newRow("tab switch from the sorted list") << "refresh click0 switch"
                                                         << "过期";
        // The rebuild gave the row a new id: it is found again by what it holds.
        QTest::newRow("refresh") << "click2 refresh"
                                 << "早";
        QTest::newRow("failed export") << "click1 badexport"
                                       << "过期";
        QTest::newRow("export") << "click0 export"
                                << "晚";
    }

    void highlightStaysWhereTheUserLeftIt() {
        QFETCH(QString, steps);
        QFETCH(QString, highlighted);
        addThreeRows();
        showTab();
        for (const QString& step : steps.split(u' ')) {
            if (step.startsWith(QLatin1String("click"))) {
                clickRow(step.back().digitValue());
            } else if (step == QLatin1String("delete")) {
                m_dialogs.queueConfirm(true);
                click("Button10");
            } else if (step == QLatin1String("key")) {
                m_dialogs.queueConfirm(true);
                QTest::keyClick(grid(), Qt::Key_Delete);
            } else if (step == QLatin1String("refresh")) {
                click("Button6");
            } else if (step == QLatin1String("switch")) {
                m_tab->hide();
                showTab();
            } else {
                m_dialogs.queueFileName(path(step == QLatin1String("export")
                                                 ? QStringLiteral("list")
                                                 : QStringLiteral("missing/list")));
                click("Button9");
            }
        }
        const std::optional<int> row = highlightedRow(*grid());
        QCOMPARE(row ? shownTags().at(*row) : QString(), highlighted);
        if (row)
            QVERIFY(grid()->viewport()->rect().intersects(
                grid()->visualRect(grid()->model()->index(*row, 0))));
    }

    // Another program's change shows within a second while the tab is on screen. After its
    // rebuild renumbered every row, the highlight is still on the same row, and "删除" deletes
    // it, also when pressed before the grid has caught up.
    void theListFollowsOtherPrograms() {
        addThreeRows();
        showTab();
        clickRow(1);
        Database other(path(QStringLiteral("dbtou.db")));
        StealList(other).refresh(m_clock.now());
        m_dialogs.queueConfirm(true);
        click("Button10");
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")).size(), 1);
        QVERIFY(
            m_dialogs.texts(QStringLiteral("confirm")).first().contains(QStringLiteral("过期")));
        QCOMPARE(status(), QStringLiteral("删除记录成功！"));
        QCOMPARE(shownTags(), QStringList({QStringLiteral("晚"), QStringLiteral("早")}));
        QCOMPARE(highlightedRow(*grid()), std::optional<int>(1));

        StealList(other).addFromStealTime(QStringLiteral("新"), QStringLiteral("鸡"),
                                          m_clock.now().addSecs(60));
        StealList(other).refresh(m_clock.now());
        QTRY_COMPARE(shownTags(), QStringList({QStringLiteral("晚"), QStringLiteral("早"),
                                               QStringLiteral("新")}));
        QCOMPARE(highlightedRow(*grid()), std::optional<int>(1));
        QCOMPARE(shownRows().at(0).section(u'|', 3), QStringLiteral("1小时40分"));

        // Nothing is read while the tab is not on screen; showing it reads the list anyway.
        m_tab->hide();
        other.run(QStringLiteral("delete from tqls"));
        QTest::qWait(1200);
        QCOMPARE(shownTags().size(), 3);
        showTab();
        QVERIFY(shownTags().isEmpty());
    }

    // A rebuild by another program while the question is open gives the row a new id; the
    // row deleted is still the one named.
    void aRebuildWhileAskingDeletesTheSameRow() {
        addThreeRows();
        showTab();
        clickRow(1);
        Database other(path(QStringLiteral("dbtou.db")));
        m_dialogs.whileAsking([&] { StealList(other).refresh(m_clock.now()); });
        m_dialogs.queueConfirm(true);
        click("Button10");
        QCOMPARE(status(), QStringLiteral("删除记录成功！"));
        QCOMPARE(tags(StealList(*m_database).storeRows()), QStringList({"晚", "早"}));
    }

    // The time left moves on with the clock while the tab is on screen, without a refresh; the
    // row that ripens next is marked and overdue rows are greyed.
    void timeLeftMovesOnByItself() {
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 29, 700)));
        StealList(*m_database)
            .addFromStealTime(QStringLiteral("甲"), QStringLiteral("草莓"),
                              QDateTime(QDate(2024, 3, 1), QTime(9, 51)));
        addRow(QStringLiteral("过期"), -90);
        addRow(QStringLiteral("晚"), 7200);
        showTab();
        // 35 min 30.3 s rounds to 36; 0.3 s later it is 35.
        QCOMPARE(shownRows().at(0).section(u'|', 3), QStringLiteral("36分"));
        const auto state = [this](int row) {
            return ListModel::RowState(
                grid()->model()->index(row, 2).data(ListModel::RowStateRole).toInt());
        };
        QCOMPARE(state(0), ListModel::RowState::Next);
        QCOMPARE(state(1), ListModel::RowState::Overdue);
        QCOMPARE(state(2), ListModel::RowState::Waiting);
        QCOMPARE(shownRows().at(1).section(u'|', 3), QStringLiteral("已过 2分"));
        m_clock.advanceSecs(60);
        QTRY_COMPARE_WITH_TIMEOUT(shownRows().at(0).section(u'|', 3), QStringLiteral("35分"), 3000);
        QCOMPARE(shownRows().at(2).section(u'|', 3), QStringLiteral("1小时59分"));

        // Once the first row has ripened, the mark moves on to the next.
        m_clock.advanceSecs(35 * 60);
        QTRY_COMPARE_WITH_TIMEOUT(state(0), ListModel::RowState::Overdue, 3000);
        QCOMPARE(state(2), ListModel::RowState::Next);

        // A row another program adds shows its time left at once.
        Database other(path(QStringLiteral("dbtou.db")));
        StealList(other).addFromStealTime(QStringLiteral("新"), QStringLiteral("鸡"),
                                          m_clock.now().addSecs(600));
        QTRY_COMPARE(shownRows().size(), 4);
        QCOMPARE(shownRows().at(3).section(u'|', 3), QStringLiteral("10分"));
        QCOMPARE(state(3), ListModel::RowState::Next);
        QCOMPARE(StealList(*m_database).storeRows().at(3).alltime, 10000);
    }

    // Every deletion can be undone with Ctrl+Z (or from the grid's menu) and redone with
    // Ctrl+Shift+Z; rows come back as they were, under new ids when another program rebuilt the
    // list meanwhile.
    void undoAndRedo_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("rebuiltElsewhere");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("renumbered");
        for (const bool rebuilt : {false, true}) {
            const char* suffix = rebuilt ? ", after a rebuild elsewhere" : "";
            QTest::addRow("delete%s", suffix)
                << "Button10" << rebuilt << QStringList{"晚", "早"} << rebuilt;
            QTest::addRow("prune%s", suffix)
                << "Button14" << rebuilt << QStringList{"晚", "早"} << rebuilt;
            // The rebuild of an empty list changes no id.
            QTest::addRow("clear%s", suffix) << "Button7" << rebuilt << QStringList{} << false;
        }
    }
    void undoAndRedo() {
        QFETCH(QString, operation);
        QFETCH(bool, rebuiltElsewhere);
        QFETCH(QStringList, left);
        QFETCH(bool, renumbered);
        addThreeRows();
        m_database->run(QStringLiteral("update tqls set alltime=id*7"));
        const std::vector<ListRow> before = StealList(*m_database).storeRows();
        showTab();
        clickRow(1);
        m_dialogs.queueConfirm(true);
        click(operation.toLatin1().constData());
        QCOMPARE(tags(StealList(*m_database).storeRows()), left);
        if (rebuiltElsewhere) {
            Database other(path(QStringLiteral("dbtou.db")));
            StealList(other).refresh(m_clock.now());
        }

        const QList<QAction*> actions = grid()->actions();
        const auto undo = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text().startsWith(QStringLiteral("撤销"));
        });
        QVERIFY(undo != actions.end());
        QVERIFY((*undo)->isEnabled());
        QCOMPARE(grid()->contextMenuPolicy(), Qt::ActionsContextMenu);
        m_tab->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        const int restored = 3 - int(left.size());
        QCOMPARE(
            status(),
            renumbered
                ? QStringLiteral("已恢复 %1 条记录（列表已有改动，记录用了新编号）").arg(restored)
                : QStringLiteral("已恢复 %1 条记录").arg(restored));
        const std::vector<ListRow> after = StealList(*m_database).storeRows();
        QCOMPARE(after.size(), before.size());
        for (const ListRow& row : before) {
            const auto back = std::find_if(after.begin(), after.end(), [&](const ListRow& r) {
                return r.playerid == row.playerid;
            });
            QVERIFY(back != after.end());
            QCOMPARE(back->tqtime, row.tqtime);
            // The rows that stayed may have fresh minutes from a pruning or a refresh.
            if (!left.contains(row.playerid))
                QCOMPARE(back->alltime, row.alltime);
            if (!renumbered && !left.contains(row.playerid))
                QCOMPARE(back->id, row.id);
        }
        QCOMPARE(shownRows().size(), 3);
        QVERIFY(!(*undo)->isEnabled());

        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tags(StealList(*m_database).storeRows()), left);
        QVERIFY2(status().startsWith(QStringLiteral("已重做：")), qPrintable(status()));
        QCOMPARE(shownRows().size(), left.size());
    }

    // Cancel changes nothing; the Delete key asks the same question as "删除".
    void deleteKeyAndCancel() {
        addThreeRows();
        showTab();
        clickRow(1);
        m_dialogs.queueConfirm(false);
        click("Button10");
        QCOMPARE(shownRows().size(), 3);
        QVERIFY(status().isEmpty());

        grid()->setFocus(Qt::TabFocusReason);
        m_dialogs.queueConfirm(true);
        QTest::keyClick(grid(), Qt::Key_Delete);
        const QStringList questions = m_dialogs.texts(QStringLiteral("confirm"));
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.at(1), questions.at(0));
        QCOMPARE(shownTags(), QStringList({QStringLiteral("晚"), QStringLiteral("早")}));
        QCOMPARE(status(), QStringLiteral("删除记录成功！"));
    }

    // A row that another program deleted is reported before anything is asked, and the grid
    // shows the list as it is now.
    void aVanishedRowIsReportedBeforeAsking() {
        addThreeRows();
        showTab();
        clickRow(1);
        const std::vector<ListRow> stored = StealList(*m_database).storeRows();
        StealList(*m_database).deleteRow(stored.at(1).id);
        click("Button10");
        QVERIFY(m_dialogs.texts(QStringLiteral("confirm")).isEmpty());
        QCOMPARE(status(), QStringLiteral("该记录已不存在，请重新选择！"));
        QCOMPARE(shownTags(), QStringList({QStringLiteral("晚"), QStringLiteral("早")}));
    }

    // A ripening another tool wrote that cannot be read is shown as stored, stays last through
    // a refresh, is counted on the status line and can still be deleted.
    void anUnreadableRowIsShownAndDeletable() {
        addRow(QStringLiteral("晚"), 100 * 60);
        m_database->run(QStringLiteral("insert into tqls (playerid,gsname,tqtime,alltime) "
                                       "values ('外','鸡','garbage',-3)"));
        addRow(QStringLiteral("过期"), -10 * 60);
        showTab();
        QCOMPARE(shownRows().at(1), QStringLiteral("外|鸡|garbage|-3"));

        click("Button6");
        QCOMPARE(shownTags(),
                 QStringList({QStringLiteral("过期"), QStringLiteral("晚"), QStringLiteral("外")}));
        QCOMPARE(status(), QStringLiteral("已有1条数据过期，请清理，另有1条记录的时间无法读取"));
        // Longer than one line of the status label: it wraps there instead of being cut.
        const auto* line = control<QLabel>("Label29");
        QVERIFY(line->wordWrap());
        QVERIFY(line->fontMetrics()
                    .boundingRect(QRect(0, 0, line->width(), 1000), Qt::TextWordWrap, line->text())
                    .height() <= line->height());

        clickRow(2);
        m_dialogs.queueConfirm(true);
        click("Button10");
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")),
                 QStringList(QStringLiteral("确定要删除该条记录吗？\n\n外　鸡　garbage")));
        QCOMPARE(m_dialogs.shown().last().title, QStringLiteral("删除记录"));
        QCOMPARE(m_dialogs.shown().last().action, QStringLiteral("删除"));
        // Still in the order of the refresh.
        QCOMPARE(shownTags(), QStringList({QStringLiteral("过期"), QStringLiteral("晚")}));
        QCOMPARE(status(), QStringLiteral("删除记录成功！"));
    }

    // Tab and Shift+Tab leave the grid for the buttons beside it.
    void tabLeavesTheGrid() {
        addThreeRows();
        showTab();
        grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button6"));
        grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button9"));
    }

    void clearAsksThenEmptiesTheList() {
        addThreeRows();
        showTab();
        clickRow(2);
        m_dialogs.queueConfirm(false);
        click("Button7");
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("确定要删除所有记录吗？")});
        QCOMPARE(shownRows().size(), 3);
        // The question is titled with what happens, and its button says it.
        QCOMPARE(m_dialogs.shown().last().title, QStringLiteral("全部删除"));
        QCOMPARE(m_dialogs.shown().last().action, QStringLiteral("全部删除"));

        m_dialogs.queueConfirm(true);
        click("Button7");
        QVERIFY(shownRows().isEmpty());
        QCOMPARE(status(), QStringLiteral("清空记录成功！"));
        QVERIFY(StealList(*m_database).storeRows().empty());

        // After a clear there is no list to export, and no row to delete.
        m_dialogs.clear();
        click("Button9");
        QVERIFY(m_dialogs.shown().isEmpty());
        click("Button10");
        QCOMPARE(status(), QStringLiteral("请选择好要删除的记录！"));
    }

    // A file that is not a database: every operation reports the reason and the tab goes on.
    void databaseErrorsAreShown() {
        m_tab.reset();
        const QString broken = path(QStringLiteral("broken.db"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        Database database(broken);
        QVERIFY(!database.isOpen());
        m_tab = std::make_unique<StealListTab>(database, m_clock, m_dialogs);
        showTab();
        click("Button6");
        QCOMPARE(m_dialogs.texts(QStringLiteral("error")),
                 QStringList({database.openError(), database.openError()}));
        QVERIFY(status().isEmpty());
        m_tab.reset();
    }

    void exportOfAnEmptyList() {
        showTab();
        click("Button9");
        QCOMPARE(status(), QStringLiteral("没有数据，无法导出"));
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void exportCancelled() {
        addThreeRows();
        showTab();
        m_dialogs.queueFileName(QString());
        click("Button9");
        QCOMPARE(m_dialogs.shown().size(), 1);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("dbtou.db")});
        QVERIFY(status().isEmpty());
    }

    // Right after "刷新" the sheet follows the sorted grid, with the minutes stored; the
    // highlight stays.
    void exportWritesTheRowsAsShown() {
        addThreeRows();
        showTab();
        click("Button6");
        clickRow(0);
        m_dialogs.queueFileName(path(QStringLiteral("顺序")));
        // The file is written on the worker thread, the grid shown meanwhile.
        QTest::mouseClick(control<QPushButton>("Button9"), Qt::LeftButton);
        for (const char* button : {"Button6", "Button14", "Button10", "Button7", "Button9"})
            QVERIFY(!control<QPushButton>(button)->isEnabled());
        QCOMPARE(shownRows().size(), 3);
        QVERIFY(m_dialogs.texts(QStringLiteral("information")).isEmpty());
        QTRY_VERIFY(control<QPushButton>("Button6")->isEnabled());
        QCOMPARE(m_dialogs.lastFilter(), xlsFilter + QStringLiteral(";;") + xlsxFilter);
        QCOMPARE(m_dialogs.lastSelectedFilter(), xlsFilter);
        QCOMPARE(m_dialogs.shown().last().kind, QStringLiteral("information"));
        QCOMPARE(m_dialogs.shown().last().title, QStringLiteral("提示"));
        QCOMPARE(m_dialogs.shown().last().text, exported);

        QList<QStringList> expected = {{QStringLiteral("id"), QStringLiteral("playerid"),
                                        QStringLiteral("gsname"), QStringLiteral("tqtime"),
                                        QStringLiteral("alltime")}};
        const std::vector<ListRow> stored = StealList(*m_database).storeRows();
        for (const char* tag : {"过期", "早", "晚"}) {
            const auto row = std::find_if(stored.begin(), stored.end(), [&](const ListRow& r) {
                return r.playerid == QString::fromUtf8(tag);
            });
            QVERIFY(row != stored.end());
            expected.append({QStringLiteral("number:%1").arg(row->id), row->playerid, row->gsname,
                             row->tqtime.toString(QStringLiteral("'date:'yyyy-MM-dd HH:mm:ss")) +
                                 QStringLiteral("|yyyy/m/d hh:mm:ss"),
                             QStringLiteral("number:%1").arg(row->alltime)});
        }
        QCOMPARE(readWorkbook(path(QStringLiteral("顺序.xls"))), expected);
        QCOMPARE(expected.at(1).at(4), QStringLiteral("number:-10"));
        QCOMPARE(grid()->currentIndex().row(), 0);
    }

    // A name without an extension gets that of the format chosen in the dialog.
    void exportFileName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "list" << xlsFilter << "list.xls";
        QTest::newRow("no extension, .xlsx chosen") << "list" << xlsxFilter << "list.xlsx";
        QTest::newRow("already .xls") << "list.xls" << xlsxFilter << "list.xls";
        QTest::newRow("upper case") << "LIST.XLS" << xlsFilter << "LIST.XLS";
        QTest::newRow(".XLSX") << "LIST.XLSX" << xlsFilter << "LIST.XLSX";
        QTest::newRow("another extension") << "list.txt" << xlsFilter << "list.txt.xls";
    }

    void exportFileName() {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        addRow(QStringLiteral("甲"), 60);
        showTab();
        m_dialogs.queueFileName(path(chosen), filter);
        click("Button9");
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")), QStringList{exported});
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 QStringList({QStringLiteral("dbtou.db"), written}));
        const QList<QStringList> read = readWorkbook(path(written));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.last().at(1), QStringLiteral("甲"));
    }

    // The dialog asked about "list"; "list.xls" is another file and is not replaced unasked.
    void exportAsksBeforeReplacingTheAppendedName() {
        addRow(QStringLiteral("甲"), 60);
        showTab();
        QFile existing(path(QStringLiteral("list.xls")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep");
        existing.close();

        m_dialogs.queueFileName(path(QStringLiteral("list")));
        m_dialogs.queueConfirm(false);
        click("Button9");
        QVERIFY(m_dialogs.texts(QStringLiteral("confirm"))
                    .first()
                    .contains(QDir::toNativeSeparators(path(QStringLiteral("list.xls")))));
        QVERIFY(m_dialogs.texts(QStringLiteral("information")).isEmpty());
        QCOMPARE(QFileInfo(existing).size(), 4);

        m_dialogs.queueFileName(path(QStringLiteral("list")));
        m_dialogs.queueConfirm(true);
        click("Button9");
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")), QStringList{exported});
        QCOMPARE(readWorkbook(path(QStringLiteral("list.xls"))).size(), 2);
    }

    // A list longer than a .xls sheet holds opens the save dialog on .xlsx, its title saying
    // why, so a name typed without an extension is saved as .xlsx.
    void exportOfALongListOffersXlsx() {
        m_database->run(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i+1 from n where i < 65536) "
            "insert into tqls (playerid,gsname,tqtime,alltime) "
            "select 'p'||i,'草莓','2024-03-02T01:15:30Z',i from n"));
        showTab();
        m_dialogs.queueFileName(path(QStringLiteral("long")));
        click("Button9");
        QCOMPARE(m_dialogs.lastSelectedFilter(), xlsxFilter);
        QCOMPARE(m_dialogs.shown().first().kind, QStringLiteral("save"));
        QCOMPARE(m_dialogs.shown().first().title,
                 QStringLiteral("要导出 65536 行，.xls 工作表在标题行之外最多只能容纳 65535 "
                                "行，请改存为 .xlsx"));
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")), QStringList{exported});
        QVERIFY(QFileInfo::exists(path(QStringLiteral("long.xlsx"))));
    }

    // The save dialog opens where the last export went while that folder is there, else in the
    // user's documents, else at home: never in the working directory.
    void exportDialogOpensInAFolderOfTheUser_data() {
        QTest::addColumn<QString>("last");   // the folder of the last export, in the test's home
        QTest::addColumn<bool>("kept");      // that folder is still there
        QTest::addColumn<bool>("documents"); // the home has a Documents folder
        QTest::addColumn<QString>("opened");
        QTest::newRow("first export") << QString() << false << true << "Documents";
        QTest::newRow("first export, no Documents") << QString() << false << false << "";
        QTest::newRow("last folder") << "exports" << true << true << "exports";
        QTest::newRow("last folder gone") << "exports" << false << true << "Documents";
        QTest::newRow("last folder gone, no Documents") << "exports" << false << false << "";
    }

    void exportDialogOpensInAFolderOfTheUser() {
        QFETCH(QString, last);
        QFETCH(bool, kept);
        QFETCH(bool, documents);
        QFETCH(QString, opened);
        const QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
        if (documents)
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        UserSettings().remove(QStringLiteral("export"));
        addRow(QStringLiteral("甲"), 60);
        showTab();
        if (!last.isEmpty()) {
            QVERIFY(QDir(home.path()).mkdir(last));
            m_dialogs.queueFileName(home.filePath(last + QStringLiteral("/list")));
            click("Button9");
            QCOMPARE(m_dialogs.texts(QStringLiteral("information")), QStringList{exported});
            if (!kept)
                QVERIFY(QDir(home.filePath(last)).removeRecursively());
            m_dialogs.clear();
        }
        m_dialogs.queueFileName(QString());
        click("Button9");
        QCOMPARE(m_dialogs.lastDirectory(), QDir::cleanPath(home.filePath(opened)));

        // The folder chosen is where the next dialog opens, in a later run too.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("other")));
        m_dialogs.queueFileName(home.filePath(QStringLiteral("other/list")));
        click("Button9");
        m_tab = std::make_unique<StealListTab>(*m_database, m_clock, m_dialogs);
        showTab();
        m_dialogs.queueFileName(QString());
        click("Button9");
        QCOMPARE(m_dialogs.lastDirectory(), home.filePath(QStringLiteral("other")));
    }

    void exportToAPlaceThatCannotBeWritten_data() {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("missing folder") << "missing/list";
        QTest::newRow("missing folder, .xlsx") << "missing/list.xlsx";
        QTest::newRow("a file as folder") << "dbtou.db/list";
    }

    void exportToAPlaceThatCannotBeWritten() {
        QFETCH(QString, chosen);
        addRow(QStringLiteral("甲"), 60);
        showTab();
        m_dialogs.queueFileName(path(chosen));
        click("Button9");
        const QList<FakeDialogs::Shown>& shown = m_dialogs.shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last().kind, QStringLiteral("error"));
        QCOMPARE(shown.last().title, QStringLiteral("提示"));
        QVERIFY2(shown.last().text.startsWith(QStringLiteral("无法导出：文件夹不存在\n")),
                 qPrintable(shown.last().text));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("dbtou.db")});
    }
};

QTEST_MAIN(TestStealListTab)
#include "test_steallisttab.moc"
