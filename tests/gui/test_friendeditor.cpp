/*
 * Drives the friend editor and the tag picker with mouse and key events, and compares what the
 * widgets show with what the database holds and what the dialogs were asked. Friends are stored
 * first and the editor is opened on them afterwards, so its opening already shows them. Answers to
 * questions are queued in the fake dialogs before the action that asks. The fixture gives each
 * test its own folder and database file, while the dialogs are shared and emptied between tests.
 */
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "friends/FriendEditor.h"
#include "friends/TagPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;
using namespace tendrilo::test;

// Stands in for the browser: records the pages the program asks to open.
class PageOpener : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, so it has to stay a slot with one QUrl parameter,
    // named as in the string passed to setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }
};

class TestFriendEditor : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the editor goes before the dialogs and the database
    // it was given, and the database before the folder with its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;
    FakeDialogs m_dialogs;
    std::unique_ptr<FriendEditor> m_editor;

    // Finds a control by its object name, so openEditor() must have run. T may be a base class:
    // the picture is asked for as a QLabel in one place and as a plain QWidget in another.
    template <typename T> T* control(const char* name) const {
        return namedChild<T>(m_editor.get(), QString::fromLatin1(name));
    }
    QTableWidget* grid() const { return control<QTableWidget>("DBGrid1"); }
    QLineEdit* entry() const { return control<QLineEdit>("Edit1"); }
    // Label3 holds the outcome of the last action. It is empty after opening and stays empty when
    // a question is answered with no.
    QString status() const { return control<QLabel>("Label3")->text(); }
    QString count() const { return control<QLabel>("Label4")->text(); }
    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    // Reads the grid, not the database; tests that need both compare this with FriendList::tags().
    // Each row must have an item in column 0.
    QStringList shownTags() const {
        QStringList tags;
        for (int row = 0; row < grid()->rowCount(); ++row)
            tags.append(grid()->item(row, 0)->text());
        return tags;
    }
    // Item views take mouse events on their viewport, and visualItemRect() answers in the
    // viewport's coordinates, so both the target and the point belong to it. The row must exist
    // and be in view.
    void clickRow(int row) {
        const QRect cell = grid()->visualItemRect(grid()->item(row, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Writes past the editor, straight to the database. A tag may occur twice, and each one
    // becomes a row of its own.
    void addFriends(const QStringList& tags) {
        for (const QString& tag : tags)
            FriendList(*m_database).add(tag);
    }
    // The wait matters because later clicks are aimed at positions, which need a window that is
    // laid out and on screen.
    void openEditor() {
        m_editor = std::make_unique<FriendEditor>(*m_database, m_dialogs);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    // What a screen reader was last told in the editor.
    QString announced() const {
        // A missing notice widget counts as nothing said and gives an empty text, so a test then
        // fails on its comparison and not on a null pointer.
        const auto* notice = m_editor->findChild<QWidget*>(QStringLiteral("Announcement"));
        return notice ? notice->accessibleName() : QString();
    }
    // Sends the event straight to the widget, so its focus handling runs whether or not the window
    // is active; the application's real focus does not move. sendEvent() returns after delivery
    // and takes no ownership, which is why the event can live on the stack.
    static void focusIn(QWidget* widget, Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(widget, &event);
    }

private slots:
    // Resources linked in from a static library are not sure to register themselves, so this is
    // asked for outright before a widget is made.
    void initTestCase() { Q_INIT_RESOURCE(tendrilo); }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_database = std::make_unique<Database>(m_dir->filePath(QStringLiteral("dbtou.db")));
        QVERIFY(m_database->isOpen());
        // The dialogs outlive each test. Without this the exact lists of questions and errors
        // compared below would include those of the test before.
        m_dialogs.clear();
    }

    // The editor goes first because it was given the database. The folder stays until the next
    // init() replaces it, when no database object uses it any more.
    void cleanup() {
        m_editor.reset();
        m_database.reset();
        // This gives queueConfirm() a second use: a test that queues an answer also proves that
        // the question came up, without comparing its text.
        QVERIFY2(m_dialogs.allUsed(), "a queued answer was never asked for");
    }

    void opensWithTheStoredTags() {
        addFriends({QStringLiteral("阿花"), QStringLiteral("Bob"), QStringLiteral("阿花")});
        openEditor();
        QVERIFY(m_editor->isModal());
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("好友编辑"));
        // The design's size, or what the style and the font need where that is more.
        QVERIFY(m_editor->width() >= std::max(416, m_editor->minimumSizeHint().width()));
        QVERIFY(m_editor->height() >= std::max(313, m_editor->minimumSizeHint().height()));
        // The grid keeps the order of adding and does not merge equal tags, so three stored
        // friends give three rows and a count of 3.
        QCOMPARE(shownTags(), QStringList({QStringLiteral("阿花"), QStringLiteral("Bob"),
                                           QStringLiteral("阿花")}));
        QCOMPARE(grid()->horizontalHeaderItem(0)->text(), QStringLiteral("玩家标记"));
        QCOMPARE(count(), QStringLiteral("记录玩家3名"));
        QVERIFY(status().isEmpty());
        // The empty entry has the focus and no row is highlighted.
        QCOMPARE(QApplication::focusWidget(), entry());
        QVERIFY(entry()->text().isEmpty());
        QCOMPARE(grid()->currentRow(), -1);
        QVERIFY(grid()->selectedItems().isEmpty());
        QVERIFY(!control<QLabel>("Image1")->pixmap().isNull());
    }

    // What is typed first makes a new tag, with the keyboard alone: Return adds it. The grid
    // takes typing over a tag only for a row the user went to: after Tab brings the focus to it,
    // keys do nothing until an arrow key, a click, F2 or a double click chose a row.
    void firstKeystrokesNeverChangeAStoredFriend_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("stored");
        const QStringList untouched{"阿明", "张三"};
        QTest::newRow("typed at opening") << "open" << QStringList{"阿明", "张三", "QR"};
        QTest::newRow("Tab into the grid") << "tab" << untouched;
        // Tab puts the highlight on row 0, 阿明, but does not open it to typing. Down moves on to
        // row 1, so Q and R replace 张三.
        QTest::newRow("Tab into the grid, Down") << "tab Down" << QStringList{"阿明", "QR"};
        QTest::newRow("click on a row") << "click" << QStringList{"阿明", "QR"};
        // F2 opens row 0 itself for editing, and what is typed replaces the old text: 阿明 becomes
        // QR and 张三 stays.
        QTest::newRow("Tab into the grid, F2") << "tab F2" << QStringList{"QR", "张三"};
        // Row 1 is deleted and the highlight falls to row 0. The user did not choose that row, so
        // Q, R and Return must leave 阿明 as it is.
        QTest::newRow("a deleted row's neighbour") << "delete" << QStringList{"阿明"};
    }
    void firstKeystrokesNeverChangeAStoredFriend() {
        QFETCH(QString, way);
        QFETCH(QStringList, stored);
        addFriends({QStringLiteral("阿明"), QStringLiteral("张三")});
        openEditor();
        // This way does its work here, before the steps; the loop below passes over its name, as
        // it does over "open".
        if (way == QLatin1String("delete")) {
            clickRow(1);
            m_dialogs.queueConfirm(true);
            QTest::keyClick(grid(), Qt::Key_Delete);
            // The neighbour is highlighted and named in the entry.
            QCOMPARE(grid()->currentRow(), 0);
            QCOMPARE(entry()->text(), QStringLiteral("阿明"));
        }
        for (const QString& step : way.split(u' ')) {
            if (step == QLatin1String("tab")) {
                // Walks the real tab order from the focused widget instead of setting the focus.
                // It ends when the grid is reached, so the grid must stay in the tab chain.
                while (QApplication::focusWidget() != grid())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else if (step == QLatin1String("click")) {
                clickRow(1);
            } else if (step != QLatin1String("open") && step != QLatin1String("delete")) {
                QTest::keySequence(grid(), QKeySequence::fromString(step));
            }
        }
        // Key by key to whatever has the focus: an edit in place moves it to its editor.
        for (const char key : {'Q', 'R'})
            QTest::keyClick(QApplication::focusWidget(), key);
        // Return goes to whichever widget took the letters: in the entry it adds the tag, in a
        // cell's editor it ends the edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(FriendList(*m_database).tags(), stored);
        if (way == QLatin1String("open"))
            QCOMPARE(status(), QStringLiteral("添加成功！"));
    }

    // After a delete the highlight goes on to the next row, or to the one before at the end.
    void highlightAfterDelete_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("entry");
        // Of 甲, 乙, 丙 two remain after the delete. The highlight keeps its row number where that
        // still exists: 0 stays 0 and 1 stays 1, now showing the tag that moved up. Row 2 is past
        // the end and becomes 1.
        QTest::newRow("first") << 0 << 0 << "乙";
        QTest::newRow("middle") << 1 << 1 << "丙";
        QTest::newRow("last") << 2 << 1 << "乙";
    }
    void highlightAfterDelete() {
        QFETCH(int, row);
        QFETCH(int, after);
        // This local hides the helper of the same name, hence this->entry() further down.
        QFETCH(QString, entry);
        addFriends({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
        openEditor();
        clickRow(row);
        m_dialogs.queueConfirm(true);
        click("Button2");
        QCOMPARE(status(), QStringLiteral("删除记录成功！"));
        QCOMPARE(grid()->currentRow(), after);
        QCOMPARE(grid()->selectedItems().size(), 1);
        QCOMPARE(this->entry()->text(), entry);

        // The last one gone, nothing is left to highlight.
        m_dialogs.queueConfirm(true);
        // No click comes between the deletes: each one acts on the row that the delete before it
        // left highlighted. After the third the entry is emptied too.
        click("Button2");
        m_dialogs.queueConfirm(true);
        click("Button2");
        QVERIFY(shownTags().isEmpty());
        QCOMPARE(grid()->currentRow(), -1);
        QVERIFY(this->entry()->text().isEmpty());
    }

    // Results and refusals are spoken, and Return on a focused button presses it.
    void resultsAreAnnouncedAndReturnPressesButtons() {
        openEditor();
        QStringList heard;
        // List and entry are both empty, so adding and deleting are refused without a question and
        // no answer is queued. The notice is read after each key, since the second message
        // replaces the first.
        for (const char* name : {"Button1", "Button2"}) {
            auto* button = control<QPushButton>(name);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            heard.append(announced());
        }
        QCOMPARE(heard, QStringList({QStringLiteral("请输入玩家标记！"),
                                     QStringLiteral("请选择好要删除的记录！")}));
        auto* all = control<QPushButton>("Button4");
        all->setFocus();
        // Clearing asks and reports success even when the list is already empty.
        m_dialogs.queueConfirm(true);
        QTest::keyClick(all, Qt::Key_Return);
        QCOMPARE(announced(), QStringLiteral("清空记录成功！"));
    }

    void addStoresTheTagAsTyped_data() {
        QTest::addColumn<QString>("tag");
        // Blanks count as a tag: the text is not trimmed, so this one is stored, while an entry
        // with no characters at all is refused.
        QTest::newRow("blanks only") << "   ";
        // Would break out of a statement put together from text; it has to come back character for
        // character.
        QTest::newRow("quotes and SQL") << "O'Neil\"); delete from player;--";
        // The emoji lies outside the basic plane and takes two QChars, which must stay together on
        // the way to the database and back.
        QTest::newRow("Chinese and emoji") << "小明🐄";
    }

    void addStoresTheTagAsTyped() {
        QFETCH(QString, tag);
        openEditor();
        QCOMPARE(count(), QStringLiteral("记录玩家0名"));
        entry()->setText(tag);
        click("Button1");
        // The entry keeps its text after an add, so the second click stores the same tag again and
        // the count goes from 0 to 2.
        click("Button1");
        QCOMPARE(status(), QStringLiteral("添加成功！"));
        QCOMPARE(count(), QStringLiteral("记录玩家2名"));
        QCOMPARE(shownTags(), QStringList({tag, tag}));
        QCOMPARE(FriendList(*m_database).tags(), QStringList({tag, tag}));
        QCOMPARE(entry()->text(), tag);
    }

    void addRefusesAnEmptyTag() {
        openEditor();
        click("Button1");
        QCOMPARE(status(), QStringLiteral("请输入玩家标记！"));
        QCOMPARE(count(), QStringLiteral("记录玩家0名"));
        QVERIFY(FriendList(*m_database).tags().isEmpty());
    }

    // Every way of moving the highlight, then "删除": the tag deleted is the one highlighted,
    // and the entry shows it. Rows: 阿明, 张三, 李四.
    void deleteActsOnTheHighlightedRow_data() {
        // The steps are separated by blanks and run in order: click with a digit clicks that row,
        // tab and tabentry move the focus as the Tab key would, clickentry and type act on the
        // entry, and other words are key sequences sent to the grid.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("deleted"); // empty: nothing is highlighted
        QTest::newRow("click") << "click1"
                               << "张三";
        QTest::newRow("click, then Down twice") << "click0 Down Down"
                                                << "李四";
        QTest::newRow("click, then Ctrl+End") << "click0 Ctrl+End"
                                              << "李四";
        QTest::newRow("click, then PageUp") << "click2 PgUp"
                                            << "阿明";
        QTest::newRow("Tab into the grid") << "tab"
                                           << "阿明";
        // Reaching the entry by Tab keeps the highlight, so the delete still has its row. A mouse
        // click into the entry or a typed letter drops it, as the last two cases show.
        QTest::newRow("click, then Tab on through the entry") << "click2 tabentry"
                                                              << "李四";
        QTest::newRow("just opened") << ""
                                     << "";
        QTest::newRow("click, then a click into the entry") << "click1 clickentry"
                                                            << "";
        QTest::newRow("click, then typing") << "click1 type"
                                            << "";
    }

    void deleteActsOnTheHighlightedRow() {
        QFETCH(QString, steps);
        QFETCH(QString, deleted);
        addFriends({QStringLiteral("阿明"), QStringLiteral("张三"), QStringLiteral("李四")});
        openEditor();
        // Without SkipEmptyParts the empty text of "just opened" would give one empty step, which
        // would end up in the last branch as a key sequence.
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            // The digit at the end tells click1 from clickentry. The prefix is tested first, so
            // back() is not called on an empty step.
            if (step.startsWith(QLatin1String("click")) && step.back().isDigit())
                clickRow(step.back().digitValue());
            else if (step == QLatin1String("tab"))
                grid()->setFocus(Qt::TabFocusReason);
            else if (step == QLatin1String("tabentry"))
                entry()->setFocus(Qt::TabFocusReason);
            else if (step == QLatin1String("clickentry"))
                QTest::mouseClick(entry(), Qt::LeftButton);
            else if (step == QLatin1String("type"))
                QTest::keyClick(entry(), Qt::Key_X);
            else
                QTest::keySequence(grid(), QKeySequence::fromString(step));
        }
        // With nothing highlighted the refusal comes before the question, so no answer is queued
        // and all three rows stay.
        if (deleted.isEmpty()) {
            click("Button2");
            QCOMPARE(status(), QStringLiteral("请选择好要删除的记录！"));
            QVERIFY(m_dialogs.texts(QStringLiteral("confirm")).isEmpty());
            QCOMPARE(shownTags().size(), 3);
            return;
        }
        QCOMPARE(entry()->text(), deleted);
        m_dialogs.queueConfirm(true);
        click("Button2");
        // The question names the tag after a blank line, so the user can see which row is meant
        // before agreeing.
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("确定要删除该记录吗？\n\n") + deleted});
        QCOMPARE(status(), QStringLiteral("删除记录成功！"));
        QCOMPARE(count(), QStringLiteral("记录玩家2名"));
        QVERIFY(!shownTags().contains(deleted));
        // The highlight went on to a neighbour, which the entry names.
        QCOMPARE(grid()->selectedItems().size(), 1);
        QCOMPARE(entry()->text(), grid()->currentItem()->text());
    }

    // Cancel changes nothing; the Delete key asks the same question; Tab leaves the grid, for
    // the picture's link and on round to the entry.
    void deleteKeyCancelAndTab() {
        addFriends({QStringLiteral("甲"), QStringLiteral("乙")});
        openEditor();
        clickRow(1);
        // A no leaves the rows, the empty status and the highlight as they were: the Delete key
        // below still acts on 乙 without another click.
        m_dialogs.queueConfirm(false);
        click("Button2");
        QCOMPARE(shownTags().size(), 2);
        QVERIFY(status().isEmpty());

        // The click on the button may have taken the focus, and the Delete key is meant for the
        // grid.
        grid()->setFocus(Qt::TabFocusReason);
        m_dialogs.queueConfirm(true);
        QTest::keyClick(grid(), Qt::Key_Delete);
        // Two equal questions, one from the button that was cancelled and one from the key.
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")),
                 QStringList(2, QStringLiteral("确定要删除该记录吗？\n\n乙")));
        QCOMPARE(shownTags(), QStringList{QStringLiteral("甲")});

        grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Image1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), entry());
        grid()->setFocus(Qt::TabFocusReason);
        // Shift+Tab reaches a Qt widget as Key_Backtab with the Shift modifier.
        QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button4"));
    }

    // Adding keeps the highlight on its row and the typed tag in the entry.
    void addKeepsTheHighlight() {
        addFriends({QStringLiteral("甲"), QStringLiteral("乙")});
        openEditor();
        clickRow(1);
        // The click on row 1 put 乙 into the entry, so this adds a second 乙 as row 2. Both rows
        // read the same, and the row number shows that the highlight did not jump to the new one.
        click("Button1");
        QCOMPARE(shownTags().size(), 3);
        QCOMPARE(grid()->currentRow(), 1);
        QCOMPARE(entry()->text(), QStringLiteral("乙"));
    }

    // A row that another program deleted, or that "全删" took, is reported before anything is
    // asked.
    void aVanishedRowIsReportedBeforeAsking() {
        addFriends({QStringLiteral("甲"), QStringLiteral("乙")});
        openEditor();
        clickRow(0);
        // Removes 甲 from the database while the editor still shows and highlights it, as another
        // program would.
        FriendList(*m_database).remove(FriendList(*m_database).rows().at(0).id);
        click("Button2");
        QVERIFY(m_dialogs.texts(QStringLiteral("confirm")).isEmpty());
        QCOMPARE(status(), QStringLiteral("该记录已不存在，请重新选择！"));
        // The refusal also reads the list again, so the vanished row is gone from the grid and 乙
        // is now row 0.
        QCOMPARE(shownTags(), QStringList{QStringLiteral("乙")});
        QCOMPARE(count(), QStringLiteral("记录玩家1名"));

        clickRow(0);
        m_dialogs.queueConfirm(false);
        click("Button4");
        QCOMPARE(m_dialogs.texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("确定要删除所有记录吗？")});
        QCOMPARE(shownTags().size(), 1);
        m_dialogs.queueConfirm(true);
        click("Button4");
        QVERIFY(shownTags().isEmpty());
        QCOMPARE(status(), QStringLiteral("清空记录成功！"));
        // The count after clearing is worded differently from that of an editor opened on an empty
        // list, which shows 记录玩家0名.
        QCOMPARE(count(), QStringLiteral("玩家记录为0"));
        // Clearing leaves the entry's text but no highlight. The delete that follows is refused,
        // so it goes by the highlighted row and not by the tag in the entry.
        QCOMPARE(entry()->text(), QStringLiteral("乙"));
        click("Button2");
        QCOMPARE(status(), QStringLiteral("请选择好要删除的记录！"));
    }

    void editInPlace() {
        addFriends({QStringLiteral("甲"), QStringLiteral("乙")});
        openEditor();
        // Changing the item's text stands for a finished edit and needs no focus or keys. The new
        // tag takes the old one's place, so the order stays the same.
        grid()->item(1, 0)->setText(QStringLiteral("丁"));
        QTRY_COMPARE(FriendList(*m_database).tags(),
                     QStringList({QStringLiteral("甲"), QStringLiteral("丁")}));

        // An emptied cell is refused: the old tag returns to the grid, and neither the database
        // nor the count changes.
        grid()->item(0, 0)->setText(QString());
        QTRY_COMPARE(status(), QStringLiteral("请输入玩家标记！"));
        QCOMPARE(shownTags(), QStringList({QStringLiteral("甲"), QStringLiteral("丁")}));
        QCOMPARE(FriendList(*m_database).tags(),
                 QStringList({QStringLiteral("甲"), QStringLiteral("丁")}));
        QCOMPARE(count(), QStringLiteral("记录玩家2名"));
    }

    // A click on the picture opens the board, and so do Return and Space once Tab reached it.
    void pictureOpensTheBoard() {
        PageOpener browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        openEditor();
        auto* picture = control<QLabel>("Image1");
        QTest::mouseClick(picture, Qt::LeftButton);
        grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), picture);
        QTest::keyClick(picture, Qt::Key_Return);
        QTest::keyClick(picture, Qt::Key_Space);
        // The handler holds for the whole process, so it is taken off here and not left for the
        // tests that follow.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // One entry each for the click, Return and Space, all with the same page.
        QCOMPARE(browser.opened,
                 QList<QUrl>(3, QUrl(QStringLiteral(
                                    "https://bbs.fenwold.example/thread.php?fid-107.html"))));
    }

    void aBrokenDatabaseIsReported() {
        const QString broken = m_dir->filePath(QStringLiteral("broken.db"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of x are no database. The file is closed before the database opens it, so
        // that all of them are on disk by then.
        file.write(QByteArray(4096, 'x'));
        file.close();
        Database database(broken);
        FriendEditor editor(database, m_dialogs);
        // The editor reports the failure while it is being built; it is never shown here.
        QCOMPARE(m_dialogs.texts(QStringLiteral("error")), QStringList{database.openError()});

        // The picker reports it once, not at every focus change and key.
        QComboBox combo;
        TagPicker::attach(&combo, database, m_dialogs);
        focusIn(&combo, Qt::TabFocusReason);
        QTest::keyClick(&combo, Qt::Key_A);
        // The list still holds the editor's error, so 2 means one more from the picker: focus and
        // key together added a single report, where one for each would make 3.
        QCOMPARE(m_dialogs.texts(QStringLiteral("error")).size(), 2);
    }

    // Entering the picker, typing into it or opening its list reads the friends again; the
    // text typed so far and the completion's selection survive, so completion works on the
    // fresh list.
    void tagPickerRefills() {
        QWidget window;
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        // This old item is gone after the first refill, which shows that the list is replaced and
        // not added to.
        combo->addItem(QStringLiteral("旧"));
        TagPicker::attach(combo, *m_database, m_dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        addFriends({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Alice")});
        combo->setEditText(QStringLiteral("typed"));
        focusIn(combo, Qt::TabFocusReason);
        QCOMPARE(items(combo), QStringList({QStringLiteral("Alice"), QStringLiteral("Bob"),
                                            QStringLiteral("Alice")}));
        QCOMPARE(combo->currentText(), QStringLiteral("typed"));

        combo->clearEditText();
        QTest::keyClicks(combo, QStringLiteral("B"));
        QCOMPARE(combo->currentText(), QStringLiteral("Bob"));
        // B is completed to Bob with the added letters selected, so the next key replaces them.
        QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("ob"));

        addFriends({QStringLiteral("Bea")});
        // Typing e replaces the selected "ob" and gives "Be", which the newly stored Bea
        // completes. Had the refill lost the selection, the e would have been added to Bob; had it
        // come after the completion, Bea would not have been found.
        QTest::keyClicks(combo, QStringLiteral("e"));
        QCOMPARE(items(combo).last(), QStringLiteral("Bea"));
        QCOMPARE(combo->currentText(), QStringLiteral("Bea"));
        QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("a"));

        addFriends({QStringLiteral("Cy")});
        QTest::mousePress(combo, Qt::LeftButton);
        QCOMPARE(items(combo).last(), QStringLiteral("Cy"));
        QCOMPARE(combo->currentText(), QStringLiteral("Bea"));
        // The list is closed again so that the arrow keys below reach the box itself and not its
        // open list.
        combo->hidePopup();

        // Arrow keys step through the list; a refill would start it again from the top.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Bob"));
        QVERIFY(m_dialogs.shown().isEmpty());
    }

private:
    // Gives the texts in list order with duplicates kept, so a comparison also covers the order
    // and the count.
    static QStringList items(const QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }

    // Another program's change to the friend list shows while the editor is open, and the
    // highlight stays on its row.
    void followsOtherPrograms() {
        addFriends({QStringLiteral("阿花"), QStringLiteral("Bob")});
        openEditor();
        clickRow(1);
        Database other(m_dir->filePath(QStringLiteral("dbtou.db")));
        FriendList(other).add(QStringLiteral("小明"));
        QTRY_COMPARE(shownTags(), QStringList({QStringLiteral("阿花"), QStringLiteral("Bob"),
                                               QStringLiteral("小明")}));
        QCOMPARE(count(), QStringLiteral("记录玩家3名"));
        QCOMPARE(grid()->currentRow(), 1);
    }

    // An edit in place survives another program's change; the list is read again once it ends.
    // The entry follows a rename of the highlighted tag.
    void anEditInProgressOutlivesAReload() {
        addFriends({QStringLiteral("阿花"), QStringLiteral("Bob")});
        openEditor();
        clickRow(1);
        QCOMPARE(entry()->text(), QStringLiteral("Bob"));
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor && editor != entry());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Bobby"));
        Database other(m_dir->filePath(QStringLiteral("dbtou.db")));
        FriendList(other).add(QStringLiteral("小明"));
        QTest::qWait(1500);
        QCOMPARE(shownTags().size(), 2);
        QCOMPARE(QApplication::focusWidget(), editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(shownTags(), QStringList({QStringLiteral("阿花"), QStringLiteral("Bobby"),
                                               QStringLiteral("小明")}));
        QCOMPARE(FriendList(*m_database).tags(), shownTags());
        QCOMPARE(entry()->text(), QStringLiteral("Bobby"));
    }

    // Add, rename, delete and clear can each be undone and redone, also in a later opening.
    void undoAndRedo() {
        FriendEdits edits;
        const auto open = [&] {
            m_editor = std::make_unique<FriendEditor>(*m_database, m_dialogs, nullptr, &edits);
            m_editor->show();
            m_editor->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
            grid()->setFocus();
        };
        const auto undo = [&] { QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier); };
        const auto redo = [&] {
            QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        };
        const auto stored = [&] { return FriendList(*m_database).tags(); };
        addFriends({QStringLiteral("甲")});
        open();
        entry()->setText(QStringLiteral("乙"));
        click("Button1");
        grid()->item(0, 0)->setText(QStringLiteral("甲甲"));
        QTRY_COMPARE(stored(), QStringList({"甲甲", "乙"}));
        clickRow(1);
        m_dialogs.queueConfirm(true);
        click("Button2");
        QCOMPARE(stored(), QStringList{"甲甲"});
        m_dialogs.queueConfirm(true);
        click("Button4");
        QVERIFY(stored().isEmpty());

        m_editor.reset();
        open();
        grid()->setFocus();
        undo();
        QCOMPARE(stored(), QStringList{"甲甲"});
        QCOMPARE(status(), QStringLiteral("已恢复 1 条记录"));
        undo();
        QCOMPARE(stored(), QStringList({"甲甲", "乙"}));
        QCOMPARE(shownTags(), stored());
        undo();
        QCOMPARE(stored(), QStringList({"甲", "乙"}));
        QCOMPARE(status(), QStringLiteral("已撤销：把 甲 改为 甲甲"));
        undo();
        QCOMPARE(stored(), QStringList{"甲"});
        QCOMPARE(status(), QStringLiteral("已撤销：添加 乙"));
        QCOMPARE(count(), QStringLiteral("记录玩家1名"));

        redo();
        redo();
        QCOMPARE(stored(), QStringList({"甲甲", "乙"}));
        QCOMPARE(status(), QStringLiteral("已重做：把 甲 改为 甲甲"));
        redo();
        redo();
        QVERIFY(stored().isEmpty());
        QVERIFY(shownTags().isEmpty());
        QCOMPARE(status(), QStringLiteral("已重做：清空玩家记录"));
    }
};

// Makes the QApplication first, which widgets and their events need, and then the test object.
QTEST_MAIN(TestFriendEditor)
#include "test_friendeditor.moc"
