#include "WindowTestBase.h"
#include "app/ProgramFont.h"
#include "common/DateTimeText.h"

#include <QAction>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStatusBar>
#include <QTabBar>
#include <QTextLayout>

#include <algorithm>

using namespace tendrilo;
using namespace tendrilo::test;

// The window draws in the desktop's font. On a system without a font for Chinese, the faces
// built into the program stand behind it, so no caption shows boxes; the test runs once with
// the system's fonts and once (TENDRILO_WITHOUT_CJK_FONTS) with a font configuration that
// holds only DejaVu. These tests name the text and the character.
class TestProgramFont : public WindowTestBase {
    Q_OBJECT

    QFont m_desktopFont;

    const QString family = QString::fromUtf16(programFontFamily);

    const bool withoutCjkFonts = qEnvironmentVariableIsSet("TENDRILO_WITHOUT_CJK_FONTS");

    // The characters of `text` that neither the desktop's face of `font` nor the built-in
    // face holds.
    QString missing(const QFont& font, const QString& text) const {
        QFont builtIn = font;
        builtIn.setFamilies({family});
        const QRawFont faces[] = {QRawFont::fromFont(font), QRawFont::fromFont(builtIn)};
        QString absent;
        for (const char32_t character : text.toUcs4()) {
            if (character != u'\n' &&
                std::none_of(std::begin(faces), std::end(faces), [&](const QRawFont& face) {
                    return face.supportsCharacter(character);
                }))
                absent += QString::fromUcs4(&character, 1);
        }
        return absent;
    }

    // With a font for Chinese on the system, what the desktop's face lacks comes from the
    // system's fallback, which these checks cannot name.
    void skipWithSystemFonts() const {
        if (!withoutCjkFonts)
            QSKIP("the system's own fonts draw what the desktop's face lacks");
    }

    // How many glyphs `text` becomes in `font`.
    static int glyphCount(const QFont& font, const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns())
            glyphs += int(run.glyphIndexes().size());
        return glyphs;
    }

    // Every text the user reads in the window, with the font it is drawn in.
    QList<std::pair<QString, QFont>> shownTexts() {
        QList<std::pair<QString, QFont>> texts;
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            const QString caption = captionOf(widget);
            if (caption != QStringLiteral("<no caption>"))
                texts.append({caption, widget->font()});
            if (const auto* box = qobject_cast<QComboBox*>(widget)) {
                for (const QString& item : itemsOf(box))
                    texts.append({item, box->font()});
            }
            if (const auto* bar = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < bar->count(); ++i)
                    texts.append({bar->tabText(i), bar->font()});
            }
        }
        for (const QMenu* menu : m_window->findChildren<QMenu*>()) {
            texts.append({menu->title(), m_window->menuBar()->font()});
            for (const QAction* action : menu->actions())
                texts.append({action->text(), menu->font()});
        }
        return texts;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        m_desktopFont = QApplication::font();
        useProgramFont();
        useProgramFont(); // a second call changes nothing
    }

    // The desktop's family and size, with the built-in faces behind them only where the
    // system has no font for Chinese.
    void desktopFontWithFallback() {
        const QFont font = QApplication::font();
        QCOMPARE(font.family(), m_desktopFont.family());
        QCOMPARE(font.pointSizeF(), m_desktopFont.pointSizeF());
        const QStringList expected = withoutCjkFonts ? QStringList{m_desktopFont.family(), family}
                                                     : m_desktopFont.families();
        QCOMPARE(font.families(), expected);
        QCOMPARE(QFontDatabase::families().contains(family), withoutCjkFonts);
        if (!withoutCjkFonts)
            return;
        QFont bold = font;
        bold.setBold(true);
        for (QFont face : {font, bold}) {
            face.setFamilies({family});
            QCOMPARE(QRawFont::fromFont(face).familyName(), family);
        }
    }

    void windowTextsHaveTheirCharacters() {
        skipWithSystemFonts();
        openWindow();
        int checked = 0;
        for (const auto& [text, font] : shownTexts()) {
            QVERIFY2(missing(font, text).isEmpty(),
                     qPrintable(text + QStringLiteral(" lacks ") + missing(font, text)));
            ++checked;
        }
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
    }

    // Joined emoji, skin tones and flags in a player tag read as one picture wherever a tag
    // is shown.
    void emojiSequencesAreOneGlyph_data() {
        QTest::addColumn<QString>("tag");
        QTest::newRow("joined by ZWJ") << QStringLiteral("👨‍🌾");
        QTest::newRow("skin tone") << QStringLiteral("👍🏽");
        QTest::newRow("flag") << QStringLiteral("🇨🇳");
    }

    void emojiSequencesAreOneGlyph() {
        if (withoutCjkFonts)
            QSKIP("the font configuration without CJK fonts holds no emoji font either");
        QFETCH(QString, tag);
        openWindow();
        for (const char* place : {"DBGrid1", "ComboBox3"}) {
            const QFont font = child<QWidget>(QString::fromLatin1(place))->font();
            QVERIFY2(glyphCount(font, tag) == 1, qPrintable(QStringLiteral("%1: %2 glyphs")
                                                                .arg(QString::fromLatin1(place))
                                                                .arg(glyphCount(font, tag))));
        }
    }

    // A character that no font has shows as the faces' box instead of vanishing.
    void missingCharacterShowsABox() {
        QFont bold = QApplication::font();
        bold.setBold(true);
        for (const QFont& font : {QApplication::font(), bold}) {
            QVERIFY(!QRawFont::fromFont(font).pathForGlyph(0).isEmpty());
            // U+0378 is unassigned, so no font maps it.
            QImage drawn(40, 40, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.drawText(drawn.rect(), Qt::AlignCenter, QStringLiteral("\u0378"));
            painter.end();
            int inked = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x)
                    inked += drawn.pixel(x, y) != QColor(Qt::white).rgb();
            }
            QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
        }
    }

    // Dates and weekday names come from the locale, not from the sources.
    void localeTextsAreInTheFaces() {
        skipWithSystemFonts();
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QDateTime monday(QDate(2024, 3, 4), QTime(9, 5, 7));
        for (int day = 0; day < 7; ++day) {
            for (const QDateTime& moment :
                 {monday.addDays(day), monday.addDays(day).addSecs(12 * 3600)}) {
                const QString text = weekdayText(moment) + dateTimeText(moment);
                for (const QFont& font : {QApplication::font(), bold})
                    QVERIFY2(missing(font, text).isEmpty(),
                             qPrintable(text + QStringLiteral(" lacks ") + missing(font, text)));
            }
        }
    }
};

QTEST_MAIN(TestProgramFont)
#include "test_programfont.moc"
