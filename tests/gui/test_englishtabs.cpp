#include "WindowTestBase.h"
#include "common/Language.h"
#include "friends/FriendEditor.h"
#include "growth/ForecastTab.h"
#include "growth/StealTimeTab.h"
#include "store/StealList.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

bool hasChinese(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Han; });
}

// Every text under `root` that a user reads or a screen reader says, with the widget it is on,
// where the text holds a Chinese character. Hidden widgets (the controls of the other tabs
// included) are skipped, as is the player-tag box, which shows the user's own tags.
QStringList chineseTexts(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    QStringList found;
    for (QWidget* widget : widgets) {
        if (widget != root && !widget->isVisibleTo(root))
            continue;
        if (widget->objectName() == QLatin1String("ComboBox3"))
            continue;
        QStringList texts{widget->accessibleName(), widget->accessibleDescription(),
                          widget->toolTip()};
        if (widget == root)
            texts.append(widget->windowTitle());
        if (const QString caption = captionOf(widget); caption != QLatin1String("<no caption>"))
            texts.append(caption);
        if (const auto* box = qobject_cast<QComboBox*>(widget))
            texts += itemsOf(box);
        if (const auto* grid = qobject_cast<QTableWidget*>(widget)) {
            for (int column = 0; column < grid->columnCount(); ++column)
                texts.append(grid->horizontalHeaderItem(column)->text());
        }
        for (const QString& text : std::as_const(texts)) {
            if (hasChinese(text))
                found.append(widget->objectName() + QLatin1String(": ") + text);
        }
    }
    return found;
}

void verifyNoChinese(QWidget* root) {
    const QStringList found = chineseTexts(root);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

} // namespace

// The growth tabs and the friend editor in English: nothing they show is left in Chinese, the
// kind pickers offer English names, and what a pick passes on, down to the list, stays the
// stored Chinese name.
class TestEnglishTabs : public WindowTestBase {
    Q_OBJECT

private:
    void trigger(const QString& action) { child<QAction>(action)->trigger(); }
    void forecast(const QString& kind) {
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), kind);
        child<QPushButton>(QStringLiteral("Button4"))->click();
    }
    void calculateStealTime(const QString& kind, const QString& minutes) {
        pick(child<QComboBox>(QStringLiteral("ComboBox2")), kind);
        child<QLineEdit>(QStringLiteral("Edit7"))->setText(QStringLiteral("1"));
        child<QLineEdit>(QStringLiteral("Edit8"))->setText(minutes);
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QStringLiteral("Ann"));
        child<QPushButton>(QStringLiteral("Button5"))->click();
    }
    QString caption(const QString& name) { return captionOf(child<QWidget>(name)); }
    ForecastTab* forecastTab() { return child<ForecastTab>(QStringLiteral("TabSheet1")); }
    StealTimeTab* stealTimeTab() { return child<StealTimeTab>(QStringLiteral("TabSheet2")); }

private slots:
    void initTestCase() { useLanguage(Language::English); }
    void cleanupTestCase() { useLanguage(Language::Chinese); }
    void init() { openWindow(); }

    // Each mode with a result on both tabs and a refused calculation's message.
    void tabsShowNoChinese_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("kind");
        QTest::newRow("farm") << "N1"
                              << "Strawberry";
        QTest::newRow("pasture") << "N2"
                                 << "Chicken";
    }
    void tabsShowNoChinese() {
        QFETCH(QString, mode);
        QFETCH(QString, kind);
        trigger(mode);
        forecast(kind);
        calculateStealTime(kind, QStringLiteral("5"));
        QVERIFY(!caption(QStringLiteral("Label22")).isEmpty());
        verifyNoChinese(forecastTab());
        verifyNoChinese(stealTimeTab());

        calculateStealTime(kind, QStringLiteral("61"));
        QVERIFY(!caption(QStringLiteral("Label27")).isEmpty());
        verifyNoChinese(stealTimeTab());
    }

    // The placeholders and counts of the results are filled in; dates read as the results do.
    void resultTexts() {
        QCOMPARE(child<QDateEdit>(QStringLiteral("DateTimePicker1"))->text(),
                 QStringLiteral("2024-03-01"));
        forecast(QStringLiteral("Strawberry"));
        QCOMPARE(caption(QStringLiteral("Label12")), QStringLiteral("2024-03-02 09:15:30 Sat"));
        QCOMPARE(caption(QStringLiteral("Label14")), QStringLiteral("(2 seasons only)"));
        calculateStealTime(QStringLiteral("Strawberry"), QStringLiteral("5"));
        QCOMPARE(caption(QStringLiteral("Label22")), QStringLiteral("Ripens at 2024-03-02 06:20:30"));
        QCOMPARE(caption(QStringLiteral("Label23")), QStringLiteral("21 h 5 min from now"));

        trigger(QStringLiteral("N2"));
        forecast(QStringLiteral("Rabbit"));
        QCOMPARE(caption(QStringLiteral("Label18")), QStringLiteral("(5 yields only)"));
        calculateStealTime(QStringLiteral("Rabbit"), QStringLiteral("0"));
        QCOMPARE(caption(QStringLiteral("Label22")),
                 QStringLiteral("Next yield at 2024-03-01 15:15:30"));
    }

    // The list keeps the Chinese name, as it does when the window speaks Chinese.
    void listStoresChineseNames() {
        forecast(QStringLiteral("Strawberry"));
        QCOMPARE(forecastTab()->lastForecast()->kind, QStringLiteral("草莓"));
        child<QPushButton>(QStringLiteral("Button2"))->click();
        calculateStealTime(QStringLiteral("Rose"), QStringLiteral("5"));
        QCOMPARE(stealTimeTab()->lastResult()->kind, QStringLiteral("玫瑰"));
        child<QPushButton>(QStringLiteral("Button8"))->click();
        QStringList stored;
        for (const ListRow& row : StealList(*m_database).storeRows())
            stored.append(row.gsname);
        stored.sort();
        QCOMPARE(stored, (QStringList{"玫瑰", "草莓", "草莓"}));
    }

    void friendEditorShowsNoChinese() {
        FriendEditor editor(*m_database, m_dialogs);
        editor.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Ann"));
        editor.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QCOMPARE(editor.findChild<QTableWidget*>(QStringLiteral("DBGrid1"))->rowCount(), 1);
        verifyNoChinese(&editor);
    }
};

QTEST_MAIN(TestEnglishTabs)
#include "test_englishtabs.moc"
