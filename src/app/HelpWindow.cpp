#include "app/HelpWindow.h"

#include "alarm/Autostart.h"
#include "common/Error.h"
#include "common/Language.h"
#include "common/UserSettings.h"
#include "common/Version.h"
#include "widgets/Accessibility.h"
#include "widgets/WebPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

// Outside the namespace: the resource initialiser is a global function of the static library.
static void initHelpResource() {
    Q_INIT_RESOURCE(help);
}

namespace tendrilo {

namespace {

// The path goes into HTML, so it is escaped: an & or < in a folder's name shows as itself.
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path).toHtmlEscaped();
}

// A link within the page moves the cursor to its target, not only the view, so that reading on
// by line goes on from there.
void goToAnchor(QTextBrowser& browser, const QString& name) {
    // Anchor names are kept in the character formats of the text, so the fragments are searched in
    // order. The first match wins; an unknown name leaves cursor and view alone.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                QTextCursor cursor(browser.document());
                cursor.setPosition(fragment.fragment().position());
                // Setting the cursor scrolls only as far as needed to show it; scrolling to the
                // anchor afterwards brings the target to the top where the page's length allows.
                browser.setTextCursor(cursor);
                browser.scrollToAnchor(name);
                return;
            }
        }
    }
}

} // namespace

HelpWindow::HelpWindow(const QString& databasePath, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tendrilo 使用说明"));
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setAccessibleName(tr("使用说明"));
    // Otherwise the browser would load a clicked address itself, in place of the help page.
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [browser](const QUrl& address) {
        // An address such as #alarm is relative with an empty path and stays in the page.
        if (address.isRelative() && address.path().isEmpty())
            goToAnchor(*browser, address.fragment());
        else
            openWebPage(browser, address);
    });
    browser->setHtml(page(databasePath));
    exposeAsDocument(browser);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    // The keys scroll the page at once; the widest lines are the command line's.
    browser->setFocus();
    resize(720, 600);
}

QString HelpWindow::page(const QString& databasePath) {
    initHelpResource();
    QFile file(currentLanguage() == Language::English
                   ? QStringLiteral(":/help/tendrilo-help-en.html")
                   : QStringLiteral(":/help/tendrilo-help.html"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("无法打开使用说明：%1").arg(file.errorString()));
    return QString::fromUtf8(file.readAll())
        .replace(QStringLiteral("@VERSION@"), QLatin1String(programVersion))
        .replace(QStringLiteral("@DATABASE@"),
                 shownPath(QFileInfo(databasePath).absoluteFilePath()))
        .replace(QStringLiteral("@SETTINGS@"), shownPath(UserSettings::filePath()))
        .replace(QStringLiteral("@AUTOSTART@"), shownPath(Autostart::entryPath()));
}

} // namespace tendrilo
