// Draws the main window's five tabs with sample data, and optionally the first two in pasture
// mode and the three small windows, into PNG files for the README. The data live in a
// throw-away database and the clock stands still, so the pictures change only when the program
// does.
//
//   tendrilo_screenshots OUTPUT_FOLDER [--windows]
//
// The language follows the environment, as the program's does.

#include "alarm/AlarmClock.h"
#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmPopup.h"
#include "alarm/LazySoundPlayer.h"
#include "app/MainWindow.h"
#include "app/NoticeWindow.h"
#include "app/ProgramFont.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Language.h"
#include "friends/FriendEditor.h"
#include "growth/KindNames.h"
#include "store/Database.h"
#include "store/FriendList.h"
#include "store/StealList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace tendrilo;

namespace {

// Gives the same moment on each call, so times worked out from it are equal in every run.
class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)); }
};

// Nothing may wait for a click here; whatever the window would say goes to stderr.
class PrintingDialogs final : public Dialogs {
public:
    void information(const QString& title, const QString& text) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void error(const QString& title, const QString& text) override { information(title, text); }
    // Questions are answered with yes, while the file dialogs return an empty name, as if
    // cancelled.
    bool confirm(const QString&, const QString&, const QString&) override { return true; }
    QString saveFileName(const QString&, const QString&, const QString&, QString&) override {
        return {};
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
};

// Searches the whole tree below `parent` for a child with both this type and this object name.
// qFatal() ends the program, so callers get no null pointer and need no check.
template <typename T> T* named(const QObject* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}

// Picks a kind by its stored name, whatever language the picker shows it in.
void pick(QComboBox* box, const QString& kind) {
    const int index = box->findText(kindDisplayName(kind));
    if (index < 0)
        qFatal("no item %s", qPrintable(kind));
    box->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is emitted by hand for whatever listens to it.
    emit box->activated(index);
}

void save(QWidget* widget, const QDir& folder, const QString& name) {
    // No event loop runs in this tool, so pending layout and repaint events are handled here,
    // before the widget is drawn into the picture. The file format follows from the name's suffix.
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!widget->grab().save(path))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream(stdout) << path << '\n';
}

void addSampleRows(const Database& database, const Clock& clock) {
    const FriendList friends(database);
    for (const char* tag : {"阿明", "小红", "老王"})
        friends.add(QString::fromUtf8(tag));
    const StealList list(database);
    const QDateTime now = clock.now();
    struct Sample {
        const char* tag;
        const char* kind;
        qint64 minutes;
    };
    // Minutes count from the fixed clock's 09:15:30 on 1 March: 320 gives 14:35:30 the same day,
    // 1500 gives 10:15:30 the next day, and -30 gives 08:45:30, a time already past.
    for (const Sample& row :
         {Sample{"阿明", "葡萄", 320}, Sample{"小红", "草莓", 45}, Sample{"老王", "西瓜", 610},
          Sample{"自己", "南瓜", 1500}, Sample{"小红", "玉米", -30}})
        list.addFromStealTime(QString::fromUtf8(row.tag), QString::fromUtf8(row.kind),
                              now.addSecs(row.minutes * 60));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The dates and weekday names in the pictures speak the language of the texts.
    useLanguage(languageFromEnvironment(QProcessEnvironment::systemEnvironment()));
    useProgramFont();
    // Taken from QApplication rather than argv, so options that Qt handles itself, such as
    // -platform, are already gone and the folder is the first argument left.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tendrilo_screenshots OUTPUT_FOLDER [--windows]\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    // Making "." creates the folder itself along with missing parents, and succeeds when it
    // already exists.
    if (!folder.mkpath(QStringLiteral(".")))
        qFatal("cannot make %s", qPrintable(folder.path()));

    // Declared before the database, alarm and window, and so destroyed after them: the folder is
    // removed once nothing here uses the file in it.
    QTemporaryDir data;
    const FixedClock clock;
    PrintingDialogs dialogs;
    const Database database(data.filePath(QStringLiteral("dbtou.db")));
    // The rows are stored before the alarm and the window are constructed on the same database.
    addSampleRows(database, clock);

    // The alarm stays off: the pictures show its tab, never a ring.
    AlarmClock alarm(database, clock, std::make_unique<LazySoundPlayer>(AlarmClock::shippedSound()),
                     std::make_unique<PopupNotifier>());
    MainWindow window({clock, dialogs, database, alarm});
    window.buildRemainingTabs();
    window.show();
    auto* tabs = named<QTabWidget>(&window, "PageControl1");

    pick(named<QComboBox>(&window, "ComboBox1"), QStringLiteral("草莓"));
    // click() emits clicked() as a user's press would, so the window does its own work to fill the
    // picture.
    named<QPushButton>(&window, "Button4")->click();
    save(&window, folder, QStringLiteral("tab1-forecast.png"));

    tabs->setCurrentIndex(1);
    pick(named<QComboBox>(&window, "ComboBox2"), QStringLiteral("葡萄"));
    named<QRadioButton>(&window, "RadioButton7")->click();
    named<QLineEdit>(&window, "Edit7")->setText(QStringLiteral("5"));
    named<QLineEdit>(&window, "Edit8")->setText(QStringLiteral("20"));
    // Names one of the friends that addSampleRows() stored.
    named<QComboBox>(&window, "ComboBox3")->setEditText(QStringLiteral("阿明"));
    named<QPushButton>(&window, "Button5")->click();
    save(&window, folder, QStringLiteral("tab2-steal-time.png"));

    tabs->setCurrentIndex(2);
    named<QPushButton>(&window, "Button6")->click();
    save(&window, folder, QStringLiteral("tab3-list.png"));

    tabs->setCurrentIndex(3);
    named<QCheckBox>(&window, "CheckBox1")->click();
    save(&window, folder, QStringLiteral("tab4-alarm.png"));

    tabs->setCurrentIndex(4);
    save(&window, folder, QStringLiteral("tab5-about.png"));

    if (arguments.contains(QStringLiteral("--windows"))) {
        // Switches the same window over, so the five ordinary pictures have to be taken before
        // this point.
        named<QAction>(&window, "N2")->trigger();
        pick(named<QComboBox>(&window, "ComboBox1"), QStringLiteral("鸡"));
        named<QPushButton>(&window, "Button4")->click();
        save(&window, folder, QStringLiteral("tab1-pasture.png"));
        tabs->setCurrentIndex(1);
        pick(named<QComboBox>(&window, "ComboBox2"), QStringLiteral("鸡"));
        named<QPushButton>(&window, "Button5")->click();
        save(&window, folder, QStringLiteral("tab2-pasture.png"));

        // Has the window as parent yet lives on the stack. It is destroyed at the end of this
        // block, before the window, and thereby leaves the window's children, so it is not deleted
        // twice.
        FriendEditor editor(database, dialogs, &window);
        editor.show();
        save(&editor, folder, QStringLiteral("friend-editor.png"));
        NoticeWindow notice;
        notice.show();
        save(&notice, folder, QStringLiteral("notice.png"));
        AlarmPopup popup(popupText(120));
        popup.show();
        save(&popup, folder, QStringLiteral("alarm-popup.png"));
    }
    // Returns without app.exec(): the pictures needed just the events handled in save(). The
    // locals are then destroyed in reverse order, the window before the alarm and database it was
    // given.
    return 0;
}
