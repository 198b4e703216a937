/*
 * Drives the list of player tags through FriendList and checks both what each call returns and
 * what the database then holds. Each test starts with an empty database file in a temporary folder
 * of its own, so ids begin at 1 and the ids written in the tests follow from the order of the
 * add() calls. friends() builds a new FriendList for each call, which leaves the database as the
 * place where one call's effect reaches the next.
 */
#include "store/FriendList.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tendrilo;

class TestFriendList : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;

    FriendList friends() const { return FriendList(*m_database); }

private slots:
    // Qt Test runs this before each test function, and again before each data row, so the rows of
    // tagsRoundTripExactly do not see each other's tags.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_database = std::make_unique<Database>(m_dir->filePath(QStringLiteral("dbtou.db")));
        QVERIFY2(m_database->isOpen(), qPrintable(m_database->openError()));
    }
    void cleanup() {
        // The database goes first: it has its file open inside the folder that the next line
        // deletes.
        m_database.reset();
        m_dir.reset();
    }

    void addKeepsDuplicatesInTableOrder() {
        const FriendResult opened = friends().all();
        QCOMPARE(opened.count, QStringLiteral("记录玩家0名"));
        QVERIFY(opened.rows->empty());

        friends().add(QStringLiteral("老王"));
        friends().add(QStringLiteral("阿明"));
        const FriendResult again = friends().add(QStringLiteral("老王"));
        QCOMPARE(again.status, QStringLiteral("添加成功！"));
        QCOMPARE(again.count, QStringLiteral("记录玩家3名"));
        QCOMPARE(again.rows->size(), std::size_t(3));
        // A successful add leaves the entry field alone, while a successful removal asks for it to
        // be cleared (see removeOne).
        QVERIFY(!again.clearEntry);
        QCOMPARE(friends().tags(), QStringList({"老王", "阿明", "老王"}));
    }

    void emptyTagIsRefused() {
        // Both a null string and an empty one count as no tag; blanks do not, as the "blanks only"
        // row below shows.
        for (const QString& empty : {QString(), QStringLiteral("")}) {
            const FriendResult result = friends().add(empty);
            QCOMPARE(result.status, QStringLiteral("请输入玩家标记！"));
            QVERIFY(result.refused);
            QVERIFY(result.count.isEmpty());
            // This refusal carries no rows at all, so rows must be tested before it is
            // dereferenced.
            QVERIFY(!result.rows);
        }
        QVERIFY(friends().rows().empty());
    }

    void tagsRoundTripExactly_data() {
        QTest::addColumn<QString>("tag");
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"the\" `x`");
        // The quote would end a string literal if the tag were pasted into the statement, so this
        // row passes only if the tag is handled as data.
        QTest::newRow("SQL text") << QStringLiteral("'); delete from player; --");
        QTest::newRow("emoji") << QStringLiteral("🐄牧场🌾");
        QTest::newRow("blanks only") << QStringLiteral("   ");
        QTest::newRow("thousands of characters") << QString(5000, QChar(0x1F34));
    }
    void tagsRoundTripExactly() {
        QFETCH(QString, tag);
        friends().add(tag);
        QCOMPARE(friends().tags(), QStringList{tag});
        // Reopening reads the file again, not a cache.
        m_database = std::make_unique<Database>(m_dir->filePath(QStringLiteral("dbtou.db")));
        QCOMPARE(friends().tags(), QStringList{tag});
    }

    void removeOne() {
        const FriendResult none = friends().remove(std::nullopt);
        QCOMPARE(none.status, QStringLiteral("请选择好要删除的记录！"));
        QVERIFY(none.refused);

        friends().add(QStringLiteral("甲"));
        friends().add(QStringLiteral("乙"));
        // find() yields an optional; 乙 was added second to an empty table and so has id 2.
        QCOMPARE(FriendList::deleteQuestion(*friends().find(2)),
                 QStringLiteral("确定要删除该记录吗？\n\n乙"));
        const FriendResult removed = friends().remove(1);
        QCOMPARE(removed.status, QStringLiteral("删除记录成功！"));
        QCOMPARE(removed.count, QStringLiteral("记录玩家1名"));
        QVERIFY(removed.clearEntry);
        QCOMPARE(friends().tags(), QStringList{"乙"});

        // The same id again: the row is gone, so the call is refused and changes nothing, yet
        // still reports the current count.
        const FriendResult stale = friends().remove(1);
        QCOMPARE(stale.status, QStringLiteral("该记录已不存在，请重新选择！"));
        QVERIFY(stale.refused);
        QVERIFY(!stale.clearEntry);
        QCOMPARE(stale.count, QStringLiteral("记录玩家1名"));
        QVERIFY(!friends().find(1));
        QCOMPARE(friends().tags(), QStringList{"乙"});
    }

    void removeAllThenIdsStayUnique() {
        friends().add(QStringLiteral("甲"));
        friends().add(QStringLiteral("乙"));
        const FriendResult cleared = friends().removeAll();
        QCOMPARE(cleared.status, QStringLiteral("清空记录成功！"));
        QCOMPARE(cleared.count, QStringLiteral("玩家记录为0"));
        QVERIFY(cleared.rows->empty());

        // Ids are not handed out again after the table is emptied: 1 and 2 were used, so the next
        // row gets 3. A stale id 2 thus cannot hit a newer row.
        QCOMPARE(friends().remove(2).status, QStringLiteral("该记录已不存在，请重新选择！"));
        friends().add(QStringLiteral("丙"));
        QCOMPARE(friends().rows().at(0).id, 3);
        QCOMPARE(friends().removeAll().count, QStringLiteral("玩家记录为0"));
    }

    void renameInPlace() {
        friends().add(QStringLiteral("甲"));
        const FriendResult renamed = friends().rename(1, QStringLiteral("甲乙"));
        QVERIFY(!renamed.refused);
        QCOMPARE(renamed.rows->at(0).player, QStringLiteral("甲乙"));
        QVERIFY(renamed.count.isEmpty());

        // Unlike a refused add(), a refused rename returns the rows, with the name still stored,
        // so that a caller can put it back in place of the rejected text.
        const FriendResult emptied = friends().rename(1, QString());
        QCOMPARE(emptied.status, QStringLiteral("请输入玩家标记！"));
        QCOMPARE(emptied.rows->at(0).player, QStringLiteral("甲乙"));

        const FriendResult vanished = friends().rename(7, QStringLiteral("丙"));
        QCOMPARE(vanished.status, QStringLiteral("该记录已不存在，请重新选择！"));
        QCOMPARE(friends().tags(), QStringList{"甲乙"});
    }

    // Each change says what it changed, as it was, and restore() and removeRows() undo it:
    // rows come back under their old ids while those are free, else under new ones.
    void changesCanBeUndone() {
        friends().add(QStringLiteral("甲"));
        const FriendResult added = friends().add(QStringLiteral("乙"));
        QCOMPARE(added.changed.size(), size_t(1));
        QCOMPARE(added.changed[0].id, 2);
        QCOMPARE(added.changed[0].player, QStringLiteral("乙"));
        friends().add(QStringLiteral("丙"));
        QCOMPARE(friends().rename(1, QStringLiteral("甲甲")).changed[0].player,
                 QStringLiteral("甲"));

        // Not const, because restore() writes the ids the rows end up with back into this vector.
        std::vector<Friend> removed = friends().remove(2).changed;
        QCOMPARE(removed.size(), size_t(1));
        QCOMPARE(removed[0].player, QStringLiteral("乙"));
        const FriendResult restored = friends().restore(removed);
        QCOMPARE(restored.status, QStringLiteral("已恢复 1 条记录"));
        QCOMPARE(restored.count, QStringLiteral("记录玩家3名"));
        QCOMPARE(removed[0].id, 2);
        QCOMPARE(friends().tags(), QStringList({"甲甲", "乙", "丙"}));

        std::vector<Friend> cleared = friends().removeAll().changed;
        QCOMPARE(cleared.size(), size_t(3));
        // Another program's row under one of the old ids.
        m_database->run(QStringLiteral("insert into player (id,player) values(3,'外')"));
        // One taken id renumbers the whole batch: the cleared rows had 1, 2 and 3, only 3 is
        // taken, yet they come back as 4, 5 and 6. That keeps their order among themselves.
        const FriendResult renumbered = friends().restore(cleared);
        QCOMPARE(renumbered.status,
                 QStringLiteral("已恢复 3 条记录（列表已有改动，记录用了新编号）"));
        QCOMPARE(friends().tags(), QStringList({"外", "甲甲", "乙", "丙"}));
        QCOMPARE(cleared[0].id, 4);
        QCOMPARE(cleared[2].id, 6);

        // Works by the ids restore() has just written. With the old ones it would delete the other
        // program's row 3.
        friends().removeRows(cleared);
        QCOMPARE(friends().tags(), QStringList{"外"});
        // Rows gone meanwhile are no failure.
        QCOMPARE(friends().removeRows(cleared).count, QStringLiteral("记录玩家1名"));
    }
};

QTEST_GUILESS_MAIN(TestFriendList)
#include "test_friendlist.moc"
