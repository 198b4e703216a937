#include "WindowTestBase.h"
#include "app/ProgramFont.h"
#include "common/DateTimeText.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStatusBar>
#include <QTabBar>

using namespace tendrilo;
using namespace tendrilo::test;

// The window draws its texts from the faces built into the program. A character they lack
// sends Qt to the system's CJK fonts, which costs start-up time and memory and shows boxes on
// a desktop without such a font; these tests name the text and the character.
class TestProgramFont : public WindowTestBase {
    Q_OBJECT

    const QString family = QString::fromUtf16(programFontFamily);

    // The characters of `text` that the face `font` resolves to does not hold.
    static QString missing(const QFont& font, const QString& text) {
        const QRawFont face = QRawFont::fromFont(font);
        QString absent;
        for (const char32_t character : text.toUcs4()) {
            if (character != u'\n' && !face.supportsCharacter(character))
                absent += QString::fromUcs4(&character, 1);
        }
        return absent;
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
        useProgramFont();
        useProgramFont(); // a second call changes nothing
    }

    void facesAreRegistered() {
        QCOMPARE(QApplication::font().family(), family);
        QFont bold = QApplication::font();
        bold.setBold(true);
        for (const QFont& font : {QApplication::font(), bold}) {
            QCOMPARE(QFontInfo(font).family(), family);
            QCOMPARE(QRawFont::fromFont(font).familyName(), family);
        }
        QCOMPARE(QFontInfo(QFont(QStringLiteral("微软雅黑"))).family(), family);
    }

    void windowTextsAreInTheFaces() {
        openWindow();
        int checked = 0;
        for (const auto& [text, font] : shownTexts()) {
            if (QFontInfo(font).family() != family)
                continue; // a text that names a face of its own, as the about tab's MingLiU
            QVERIFY2(missing(font, text).isEmpty(),
                     qPrintable(text + QStringLiteral(" lacks ") + missing(font, text)));
            ++checked;
        }
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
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
