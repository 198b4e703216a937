/*
 * Loads the two embedded faces, then points the application font and one substitution at their
 * family. The application object must exist first, since its font is read and replaced.
 */
#include "app/ProgramFont.h"

#include "common/Log.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

// Outside the namespace: the resource initialiser is a global function of the static library.
static void initFontResources() {
    Q_INIT_RESOURCE(ui_fonts);
}

namespace tendrilo {

namespace {

bool registerFaces() {
    initFontResources();
    for (const char* face : {":/fonts/TendriloSans-Regular.otf", ":/fonts/TendriloSans-Bold.otf"}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0) {
            qCWarning(lcTendrilo) << "cannot register the UI face" << face;
            return false;
        }
    }
    return true;
}

} // namespace

void useProgramFont() {
    // Runs on the first call only; a failure is remembered too, never retried.
    static const bool registered = registerFaces();
    if (!registered)
        return;
    const QString family = QString::fromUtf16(programFontFamily);
    QFont::insertSubstitution(QStringLiteral("微软雅黑"), family);
    // Starting from the current font keeps its size; only the family changes.
    QFont font = QApplication::font();
    font.setFamilies({family});
    QApplication::setFont(font);
}

} // namespace tendrilo
