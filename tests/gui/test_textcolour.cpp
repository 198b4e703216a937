/*
 * Checks contrastRatio() on known colour pairs, then the coloured texts of the main window and the
 * friend editor under a light and a dark palette. paletteColours() sets the palette before it
 * builds the windows, collects the texts with colouredTexts() and measures each against the
 * background it stands on. The palette belongs to the whole application, so cleanup() resets it
 * after each row.
 */
#include "WindowTestBase.h"
#include "friends/FriendEditor.h"
#include "widgets/TextColour.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>

using namespace tendrilo;
using namespace tendrilo::test;

// The coloured texts keep the layouts' colours on a light palette and read at 4.5:1 or better
// on a dark one.
class TestTextColour : public WindowTestBase {
    Q_OBJECT

    static QPalette darkPalette() {
        // Qt works out the other roles from this one colour, with light text for a dark one; the
        // page and tool tip backgrounds are then set apart.
        QPalette dark(QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
        return dark;
    }

    struct ColouredText {
        QWidget* widget;
        QColor designed;
        // The palette role the text stands on, which the contrast is measured against.
        QPalette::ColorRole background;
    };

    // Needs openWindow() first, as child() searches the main window. The list only points to
    // widgets that the window and the editor own.
    QList<ColouredText> colouredTexts(FriendEditor& editor) {
        const QColor purple(layoutPurple);
        const QColor teal(0x00, 0x80, 0x80);
        QList<ColouredText> texts;
        for (const char* name : {"Label12", "Label13", "Label14", "Label15", "Label16", "Label18",
                                 "Label19", "Label20", "Label32"})
            texts.append({child<QLabel>(QString::fromLatin1(name)), purple, QPalette::Window});
        texts.append({child<QLabel>(QStringLiteral("Label43")), teal, QPalette::Base});
        texts.append({child<QLabel>(QStringLiteral("Label44")), teal, QPalette::Base});
        texts.append({child<QLabel>(QStringLiteral("Label45")), Qt::green, QPalette::Base});
        // These two belong to the editor, so they are looked up there and not through child().
        texts.append(
            {namedChild<QLineEdit>(&editor, QStringLiteral("Edit1")), purple, QPalette::Base});
        texts.append(
            {namedChild<QLabel>(&editor, QStringLiteral("Label4")), purple, QPalette::Window});
        return texts;
    }

private slots:
    void cleanup() {
        // This slot hides the base class's one, which therefore has to be called by name.
        WindowTestBase::cleanup();
        QApplication::setPalette(QPalette());
    }

    void contrastRatio_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("equal") << QColor(0x80, 0x00, 0x80) << QColor(0x80, 0x00, 0x80) << 1.0;
        QTest::newRow("purple on grey")
            << QColor(0x80, 0x00, 0x80) << QColor(0xef, 0xef, 0xef) << 8.19;
        // This purple reaches only 1.30 on the dark palette's window colour, far below the 4.5
        // that paletteColours() demands.
        QTest::newRow("purple on dark grey")
            << QColor(0x35, 0x35, 0x35) << QColor(0x80, 0x00, 0x80) << 1.30;
    }

    void contrastRatio() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // Compares whole hundredths, so 8.19 is matched as 819. The namespace is needed because
        // the test's own name hides the function.
        QCOMPARE(qRound(tendrilo::contrastRatio(first, second) * 100), qRound(ratio * 100));
    }

    void paletteColours_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void paletteColours() {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkPalette());
        openWindow();
        FriendEditor editor(*m_database, m_dialogs);
        auto* link = child<QLabel>(QStringLiteral("Label32"));
        const auto check = [&](const ColouredText& text) {
            const QPalette& palette = text.widget->palette();
            // Reads the colour from the role the widget draws its text with, whichever that is.
            const QColor shown = palette.color(text.widget->foregroundRole());
            const double ratio = tendrilo::contrastRatio(shown, palette.color(text.background));
            const QString name = text.widget->objectName();
            if (dark)
                QVERIFY2(ratio >= 4.5, qPrintable(name + QStringLiteral(": %1").arg(ratio)));
            else
                QVERIFY2(shown == text.designed,
                         qPrintable(name + QLatin1Char(' ') + shown.name()));
        };
        for (const ColouredText& text : colouredTexts(editor))
            check(text);
        // The panel behind the about texts is the palette's page colour.
        const auto* panel = child<QWidget>(QStringLiteral("Panel1"));
        QCOMPARE(panel->backgroundRole(), QPalette::Base);
        QVERIFY(panel->autoFillBackground());

        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Sent after the loop, because hovering turns the link red and the loop expects its
        // resting colour.
        QApplication::sendEvent(link, &move);
        // On the light palette the link must be exactly red; on the dark one any colour with
        // enough contrast passes.
        check({link, Qt::red, QPalette::Window});
    }
};

QTEST_MAIN(TestTextColour)
#include "test_textcolour.moc"
