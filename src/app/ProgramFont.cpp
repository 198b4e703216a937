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

// Asked before the faces are registered, so only the system's own fonts count.
bool systemHasChineseFont() {
    return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
}

} // namespace

void useProgramFont() {
    static const bool fallbackNeeded = !systemHasChineseFont();
    if (!fallbackNeeded)
        return;
    static const bool registered = registerFaces();
    if (!registered)
        return;
    const QString family = QString::fromUtf16(programFontFamily);
    QFont font = QApplication::font();
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    if (families.contains(family))
        return;
    families.append(family);
    font.setFamilies(families);
    QApplication::setFont(font);
}

} // namespace tendrilo
