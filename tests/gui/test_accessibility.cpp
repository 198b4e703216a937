#include "OpenedPages.h"
#include "WindowTestBase.h"
#include "alarm/AlarmPopup.h"
#include "alarm/AlarmTab.h"
#include "app/HelpWindow.h"
#include "app/NoticeWindow.h"
#include "common/Links.h"
#include "friends/FriendEditor.h"
#include "store/FriendList.h"
#include "store/StealList.h"
#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

// What a screen reader was told, in order: the names of the notifications that came into view.
// Qt passes its accessibility events on only to a platform that reads them, which the headless
// one does not; a notification coming into view is what becomes the event a screen reader hears.
QStringList heard;

class AnnouncementRecorder final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
            if (face && face->role() == QAccessible::Notification)
                heard.append(face->text(QAccessible::Name));
        }
        return false;
    }
};

QAccessibleInterface* faceOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

QString nameOf(QObject* object) {
    return faceOf(object)->text(QAccessible::Name);
}

} // namespace

// What a screen reader finds in the windows and hears from them.
class TestAccessibility : public WindowTestBase {
    Q_OBJECT

private:
    AnnouncementRecorder m_recorder;

    void showTab(int index) {
        child<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(index);
    }
    // A key as a person presses it: what it sets off later has happened before the next key.
    static void press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key);
        QCoreApplication::processEvents();
    }
    QString text(const char* label) { return child<QLabel>(QString::fromLatin1(label))->text(); }
    void prepareStealTime(const QString& tag) {
        showTab(1);
        pick(child<QComboBox>(QStringLiteral("ComboBox2")), QStringLiteral("葡萄"));
        child<QLineEdit>(QStringLiteral("Edit7"))->setText(QStringLiteral("5"));
        child<QLineEdit>(QStringLiteral("Edit8"))->setText(QStringLiteral("20"));
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(tag);
    }

    // Every object a screen reader can reach below `face` that is in view.
    static void collectShown(QAccessibleInterface* face, QList<QAccessibleInterface*>& found) {
        if (face->state().invisible)
            return;
        found.append(face);
        for (int i = 0; i < face->childCount(); ++i) {
            if (QAccessibleInterface* child = face->child(i))
                collectShown(child, found);
        }
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        installAccessibleInterfaces();
        qApp->installEventFilter(&m_recorder);
    }

    void init() {
        openWindow([](const Database& database) {
            FriendList(database).add(QStringLiteral("amy"));
            StealList(database).addFromStealTime(QStringLiteral("小明"), QStringLiteral("草莓"),
                                                 QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
        });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        heard.clear();
    }

    void cleanup() {
        m_window.reset();
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    // A picker is named for what it picks, before and after it is used; the pick is its value.
    void pickersKeepTheirNames_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("name");
        QTest::newRow("crop") << 0 << "ComboBox1"
                              << "白萝卜"
                              << "种植作物";
        QTest::newRow("friend's crop") << 1 << "ComboBox2"
                                       << "白萝卜"
                                       << "好友种植的种类";
        QTest::newRow("typed tag") << 1 << "ComboBox3"
                                   << "amy"
                                   << "玩家标记";
    }
    void pickersKeepTheirNames() {
        QFETCH(int, tab);
        QFETCH(QString, picker);
        QFETCH(QString, choice);
        QFETCH(QString, name);
        showTab(tab);
        auto* box = child<QComboBox>(picker);
        QCOMPARE(nameOf(box), name);
        if (box->isEditable()) {
            box->setFocus();
            QTest::keyClicks(box, choice);
        } else {
            pick(box, choice);
        }
        QCOMPARE(box->currentText(), choice);
        QCOMPARE(nameOf(box), name);
        QCOMPARE(faceOf(box)->text(QAccessible::Value), choice);
        if (QLineEdit* edit = box->lineEdit()) {
            QCOMPARE(faceOf(box)->focusChild()->object(), edit);
            QCOMPARE(nameOf(edit), name);
        }
    }

    // A kind picker tells its entry after the arrow keys and after a pick from its list, as its
    // value, as its text and as the marked entry of its list, also once the list was opened.
    void pickersTellTheirEntry_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("picker");
        QTest::newRow("crop") << 0 << "ComboBox1";
        QTest::newRow("friend's crop") << 1 << "ComboBox2";
    }
    void pickersTellTheirEntry() {
        QFETCH(int, tab);
        QFETCH(QString, picker);
        showTab(tab);
        auto* box = child<QComboBox>(picker);
        QAccessibleInterface* face = faceOf(box);
        const auto told = [&] {
            const QModelIndex marked = box->view()->selectionModel()->currentIndex();
            return QStringList{
                face->text(QAccessible::Value),
                face->textInterface()->text(0, face->textInterface()->characterCount()),
                marked.data().toString(), nameOf(box)};
        };
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        const QString second = box->currentText();
        QVERIFY(!second.isEmpty());
        QCOMPARE(told(), QStringList({second, second, second,
                                      picker == QLatin1String("ComboBox1")
                                          ? QStringLiteral("种植作物")
                                          : QStringLiteral("好友种植的种类")}));
        const QString name = nameOf(box);

        box->showPopup();
        box->hidePopup();
        QTest::keyClick(box, Qt::Key_Down);
        const QString third = box->currentText();
        QVERIFY(third != second);
        QCOMPARE(told(), QStringList({third, third, third, name}));

        pick(box, QStringLiteral("草莓"));
        QCOMPARE(told(), QStringList({"草莓", "草莓", "草莓", name}));
    }

    // The date and time boxes read as what they show, the date in words; their number is the
    // moment shown, so each change is one a screen reader hears.
    void dateAndTimeBoxesTellTheirValue() {
        auto* date = child<QDateEdit>(QStringLiteral("DateTimePicker1"));
        auto* time = child<QTimeEdit>(QStringLiteral("DateTimePicker2"));
        date->setDate(QDate(2026, 12, 15));
        time->setTime(QTime(9, 15, 30));
        for (QDateTimeEdit* box :
             {static_cast<QDateTimeEdit*>(date), static_cast<QDateTimeEdit*>(time)}) {
            QAccessibleInterface* face = faceOf(box);
            QCOMPARE(face->role(), QAccessible::SpinBox);
            QVERIFY(!nameOf(box).isEmpty());
            QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()),
                     box->text());
            QAccessibleValueInterface* value = face->valueInterface();
            QVERIFY(value);
            QCOMPARE(value->currentValue().toDouble(), double(box->dateTime().toSecsSinceEpoch()));
            box->setFocus();
            const double before = value->currentValue().toDouble();
            QTest::keyClick(box, Qt::Key_Up);
            QVERIFY(value->currentValue().toDouble() > before);
            QVERIFY(value->minimumValue().toDouble() < before);
            QVERIFY(value->maximumValue().toDouble() > value->currentValue().toDouble());
        }
        // Up changed the first part of each: the year and the hour.
        QCOMPARE(faceOf(date)->text(QAccessible::Value), QStringLiteral("2027年12月15日星期三"));
        QCOMPARE(faceOf(time)->text(QAccessible::Value), QStringLiteral("10:15:30"));
        QCOMPARE(faceOf(date)->valueInterface()->minimumStepSize().toDouble(), 86400.0);
        QCOMPARE(faceOf(time)->valueInterface()->minimumStepSize().toDouble(), 1.0);
    }

    // Moving to another part of a date or time box names it with its text, and selects it; the
    // first part, where Tab enters, is heard with the box itself.
    void partsOfDateAndTimeAreNamed() {
        auto* date = child<QDateEdit>(QStringLiteral("DateTimePicker1"));
        auto* time = child<QTimeEdit>(QStringLiteral("DateTimePicker2"));
        date->setDate(QDate(2026, 12, 15));
        time->setTime(QTime(9, 15, 30));
        QAccessibleInterface* dateFace = faceOf(date);
        QAccessibleInterface* timeFace = faceOf(time);
        date->setFocus();
        press(date, Qt::Key_Tab);
        press(date, Qt::Key_Tab);
        QCOMPARE(heard, QStringList({"月 12", "日 15"}));
        int start = 0;
        int end = 0;
        dateFace->textInterface()->selection(0, &start, &end);
        QCOMPARE(date->text().mid(start, end - start), QStringLiteral("15"));
        QCOMPARE(dateFace->textInterface()->cursorPosition(), end);

        press(date, Qt::Key_Tab);
        QVERIFY(time->hasFocus());
        QCOMPARE(heard.size(), 2);
        press(time, Qt::Key_Tab);
        QCOMPARE(heard.last(), QStringLiteral("分 15"));
        timeFace->textInterface()->selection(0, &start, &end);
        QCOMPARE(time->text().mid(start, end - start), QStringLiteral("15"));
        press(time, Qt::Key_Backtab);
        QCOMPARE(heard.last(), QStringLiteral("时 09"));
        // Back into the date box by Shift+Tab lands on its last part, which is named.
        press(time, Qt::Key_Backtab);
        QVERIFY(date->hasFocus());
        QCOMPARE(heard, QStringList({"月 12", "日 15", "分 15", "时 09", "日 15"}));
    }

    // Each box of a number says its unit in its name, and no caption shared by two boxes, or
    // without the unit, stands in for that name.
    void numberBoxesNameTheirUnits_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("hours left") << 1 << "Edit7"
                                    << "到达该阶段剩余小时数";
        QTest::newRow("minutes left") << 1 << "Edit8"
                                      << "到达该阶段剩余分钟数";
        QTest::newRow("warning seconds") << 3 << "Edit10"
                                         << "提前提示秒数";
    }
    void numberBoxesNameTheirUnits() {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, name);
        showTab(tab);
        QAccessibleInterface* face = faceOf(child<QLineEdit>(box));
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->relations(QAccessible::Label).size(), 0);
    }

    // A caption is the label of the control beside it, both ways round.
    void captionsLabelTheirControls_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        QTest::newRow("crop") << 0 << "Label1"
                              << "ComboBox1";
        QTest::newRow("planting time") << 0 << "Label2"
                                       << "DateTimePicker1";
        QTest::newRow("friend's crop") << 1 << "Label21"
                                       << "ComboBox2";
        QTest::newRow("tag") << 1 << "Label28"
                             << "ComboBox3";
        QTest::newRow("sound") << 3 << "Label41"
                               << "Edit11";
    }
    void captionsLabelTheirControls() {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(QString, control);
        showTab(tab);
        QAccessibleInterface* label = faceOf(child<QLabel>(caption));
        QAccessibleInterface* field = faceOf(child<QWidget>(control));
        const auto labelled = label->relations(QAccessible::Labelled);
        QVERIFY(std::any_of(labelled.begin(), labelled.end(),
                            [&](const auto& relation) { return relation.first == field; }));
        const auto labels = field->relations(QAccessible::Label);
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [&](const auto& relation) { return relation.first == label; }));
    }

    void forecastIsAnnounced() {
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("草莓"));
        child<QPushButton>(QStringLiteral("Button4"))->click();
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.first().startsWith(text("Label7") + text("Label12") + QLatin1Char('\n')),
                 qPrintable(heard.first()));
    }

    void stealTimeResultIsAnnounced() {
        prepareStealTime(QStringLiteral("小明"));
        child<QPushButton>(QStringLiteral("Button5"))->click();
        QVERIFY(!text("Label22").isEmpty());
        QCOMPARE(heard, QStringList{text("Label22") + QLatin1Char('\n') + text("Label23")});
    }

    // The refusal is spoken and the user is taken to the field it asks for, whether the tag
    // was missing when computing or when adding to the list.
    void missingTagIsAnnouncedAtTheTagField() {
        prepareStealTime(QString());
        auto* tags = child<QComboBox>(QStringLiteral("ComboBox3"));
        child<QPushButton>(QStringLiteral("Button5"))->click();
        QCOMPARE(heard, QStringList{QStringLiteral("请输入玩家标记")});
        QVERIFY(tags->hasFocus());

        tags->setEditText(QStringLiteral("小明"));
        child<QPushButton>(QStringLiteral("Button5"))->click();
        tags->setEditText(QString());
        auto* add = child<QPushButton>(QStringLiteral("Button8"));
        add->setFocus();
        add->click();
        QCOMPARE(heard.last(), QStringLiteral("请输入玩家标记"));
        QVERIFY(tags->hasFocus());
    }

    void listStatusIsAnnounced() {
        showTab(2);
        child<QPushButton>(QStringLiteral("Button6"))->click();
        // The refresh runs on the list's worker thread.
        QTRY_VERIFY(!text("Label29").isEmpty());
        QCOMPARE(heard, QStringList{text("Label29")});
    }

    // After "完成设置" the focus is on "取消闹钟"; arming, firing and cancelling are spoken, the
    // ticks in between are not.
    void alarmIsAnnounced() {
        const QDateTime ripening = m_clock.now().addSecs(126);
        StealList(*m_database)
            .addFromStealTime(QStringLiteral("小明"), QStringLiteral("草莓"), ripening);
        m_window.reset(); // its own alarm tab would speak as well
        AlarmTab tab(*m_alarm, *m_database, m_dialogs);
        tab.show();
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        namedChild<QCheckBox>(&tab, QStringLiteral("CheckBox1"))->click();
        m_dialogs.queueFileName(QStringLiteral("/tmp/chime.wav"));
        namedChild<QPushButton>(&tab, QStringLiteral("Button11"))->click();
        auto* finish = namedChild<QPushButton>(&tab, QStringLiteral("Button12"));
        finish->setFocus();
        finish->click();
        QCOMPARE(QApplication::focusWidget(),
                 namedChild<QWidget>(&tab, QStringLiteral("Button13")));
        m_dialogs.clear();

        m_clock.advanceSecs(1); // the arming second
        tab.alarm().update();
        QCOMPARE(heard, QStringList{QStringLiteral("下次提示将在 5秒后：小明 的 草莓（%1）")
                                        .arg(ripening.toString(QStringLiteral("HH:mm:ss")))});
        m_clock.advanceSecs(1);
        tab.alarm().update();
        QCOMPARE(heard.size(), 1);
        m_clock.advanceSecs(4);
        tab.alarm().update();
        QCOMPARE(heard.last(), QStringLiteral("2分钟后成熟：\n小明　草莓　") +
                                   ripening.toString(QStringLiteral("HH:mm:ss")));

        namedChild<QPushButton>(&tab, QStringLiteral("Button13"))->click();
        QCOMPARE(heard.last(), QStringLiteral("闹钟已关闭..."));
        QCOMPARE(heard.size(), 3);
    }

    void noticeIsAWindowThatIsAnnounced() {
        NoticeWindow notice;
        QAccessibleInterface* face = faceOf(&notice);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("提示"));
        const QString lines = face->text(QAccessible::Description);
        QVERIFY2(lines.startsWith(QStringLiteral("软件使用交流群：") + links::UserGroupNumber),
                 qPrintable(lines));
        QVERIFY(lines.contains(QStringLiteral("该窗口15秒后自动关闭")));
        notice.show();
        QCOMPARE(heard, QStringList{lines});
    }

    void popupIsAnAlertNamedByItsMessage() {
        AlarmPopup popup(QStringLiteral(" 2分钟后成熟：  "));
        QAccessibleInterface* face = faceOf(&popup);
        QCOMPARE(face->role(), QAccessible::AlertMessage);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("2分钟后成熟："));
        QCOMPARE(face->text(QAccessible::Description), face->text(QAccessible::Name));
    }

    // A link is a link, and pressing it opens its page as a click does.
    void linksOpenTheirPages() {
        OpenedPages pages;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
        FriendEditor editor(*m_database, m_dialogs, m_window.get());
        const QList<QPair<QWidget*, QUrl>> links{
            {child<QWidget>(QStringLiteral("Label32")), QUrl(links::PersonalPageAddress)},
            {namedChild<QWidget>(&editor, QStringLiteral("Image1")), FriendEditor::boardAddress()}};
        for (const auto& [label, address] : links) {
            QAccessibleInterface* face = faceOf(label);
            QCOMPARE(face->role(), QAccessible::Link);
            QVERIFY(!face->text(QAccessible::Name).isEmpty());
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(pages.urls.last(), address);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(pages.urls.size(), 2);
    }

    // The help is a document read by the line on screen as the cursor moves; Tab selects a
    // link and names it, Return follows it and reading goes on from its target.
    void helpIsReadLineByLine() {
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        auto* help = m_window->findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        auto* page = namedChild<QTextBrowser>(help, QStringLiteral("HelpBrowser"));
        QTRY_VERIFY(page->hasFocus());
        QAccessibleInterface* face = faceOf(page);
        QCOMPARE(face->role(), QAccessible::Document);
        QVERIFY(face->state().readOnly);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), page->toPlainText());

        const auto lineAtCursor = [&] {
            int start = 0;
            int end = 0;
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start,
                                      &end);
        };
        QCOMPARE(text->cursorPosition(), 0);
        const QString first = lineAtCursor();
        QVERIFY(!first.isEmpty());
        QVERIFY(page->toPlainText().startsWith(first));
        QTest::keyClick(page, Qt::Key_Down);
        QVERIFY(text->cursorPosition() > 0);
        const QString second = lineAtCursor();
        QVERIFY(!second.isEmpty() && second != first);
        int start = 0;
        int end = 0;
        QCOMPARE(
            text->textBeforeOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            first);
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), second);

        press(page, Qt::Key_Tab);
        QVERIFY(page->hasFocus());
        const QString link = page->textCursor().selectedText();
        QVERIFY(!link.isEmpty());
        QCOMPARE(heard, QStringList{QStringLiteral("链接：") + link});
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), link);
        const QString anchor = page->textCursor().charFormat().anchorHref();
        QVERIFY2(anchor.startsWith(QLatin1Char('#')), qPrintable(anchor));
        QTest::keyClick(page, Qt::Key_Return);
        QVERIFY(!page->textCursor().hasSelection());
        QTextCursor target(page->document());
        target.setPosition(text->cursorPosition() + 1);
        QVERIFY(target.charFormat().anchorNames().contains(anchor.mid(1)));
        QVERIFY(text->cursorPosition() > end);
    }

    // The About text is a document too: the cursor moves through it by line.
    void aboutTextIsADocument() {
        showTab(4);
        auto* about = child<QTextBrowser>(QStringLiteral("Memo2"));
        QAccessibleInterface* face = faceOf(about);
        QCOMPARE(face->role(), QAccessible::Document);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("程序说明"));
        about->setFocus();
        QCOMPARE(about->textCursor().position(), 0);
        QTest::keyClick(about, Qt::Key_Down);
        int start = 0;
        int end = 0;
        const QString line = face->textInterface()->textAtOffset(
            face->textInterface()->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        QVERIFY(start > 0);
        QVERIFY(end > start);
        QCOMPARE(line, about->toPlainText().mid(start, end - start));
    }

    // A caption read for its box reads as it shows: without the "&" of its mnemonic, without
    // markup. The pages of the tabs are no layered pane that a screen reader names on entry.
    void captionsReadAsShown() {
        QLineEdit field;
        QLabel mnemonic(QStringLiteral("File &name:"));
        mnemonic.setBuddy(&field);
        QCOMPARE(nameOf(&mnemonic), QStringLiteral("File name:"));
        QLabel rich(QStringLiteral("<b>Q&amp;A</b>"));
        QCOMPARE(nameOf(&rich), QStringLiteral("Q&A"));
        QLabel plain(QStringLiteral("Tom & Jerry"));
        QCOMPARE(nameOf(&plain), QStringLiteral("Tom & Jerry"));
        auto* pages =
            child<QTabWidget>(QStringLiteral("PageControl1"))->findChild<QStackedWidget*>();
        QCOMPARE(faceOf(pages)->role(), QAccessible::Pane);
    }

    // With no browser to open a page, the status bar says so and so does the screen reader.
    void missingBrowserIsTold() {
        QObject noBrowser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &noBrowser, "open");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("open")));
        faceOf(child<QWidget>(QStringLiteral("Label32")))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        const QString message = m_window->statusBar()->currentMessage();
        QVERIFY2(message.contains(QUrl(links::PersonalPageAddress).toDisplayString()),
                 qPrintable(message));
        QCOMPARE(heard, QStringList{message});
    }

    // On every tab, whatever is in view has a name of its own, and an empty label is out of view.
    void onlyWhatIsShownIsRead_data() {
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < 5; ++tab)
            QTest::addRow("tab %d", tab + 1) << tab;
    }
    void onlyWhatIsShownIsRead() {
        QFETCH(int, tab);
        showTab(tab);
        QList<QAccessibleInterface*> shown;
        collectShown(faceOf(m_window.get()), shown);
        QStringList unnamed;
        QStringList namedAfterObject;
        for (QAccessibleInterface* face : shown) {
            const QString name = face->text(QAccessible::Name);
            const QObject* object = face->object();
            const QString objectName = object ? object->objectName() : QString();
            if (name.isEmpty() &&
                (face->state().focusable || face->role() == QAccessible::StaticText))
                unnamed.append(objectName);
            if (!objectName.isEmpty() && name == objectName)
                namedAfterObject.append(objectName);
        }
        QCOMPARE(unnamed, QStringList());
        QCOMPARE(namedAfterObject, QStringList());
        if (tab == 0) {
            for (const char* label : {"Label4", "Label5", "Label6", "Label12", "Label18"}) {
                QAccessibleInterface* face = faceOf(child<QLabel>(QString::fromLatin1(label)));
                QVERIFY(face->text(QAccessible::Name).isEmpty());
                QVERIFY(face->state().invisible);
            }
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
