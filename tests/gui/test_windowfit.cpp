/*
 * Checks window placement in two ways: a table of sizes and screen areas goes through placeWithin
 * as plain arithmetic, then a real main window is opened and measured. The second check relies on
 * main setting the scale factor before the application exists. It covers both the window's frame
 * and the scroll area that holds its content.
 */
#include "WindowTestBase.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace tendrilo;
using namespace tendrilo::test;

// The main window stays wholly on its screen at any scale; run at twice the scale on a
// 1280 × 1024 screen, where the laid-out size cannot fit.
class TestWindowFit : public WindowTestBase {
    Q_OBJECT

private slots:
    void placement_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("placed");
        const QSize window(629, 571);
        QTest::newRow("fits where laid out")
            << window << QRect(0, 0, 1280, 1024) << QPoint(302, 134);
        // The right edge would fall at 302 + 629 = 931, past 800, so x moves back to 800 - 629 =
        // 171 while y stays.
        QTest::newRow("narrow screen") << window << QRect(0, 0, 800, 1024) << QPoint(171, 134);
        QTest::newRow("short screen") << window << QRect(0, 0, 1280, 600) << QPoint(302, 29);
        // The area ends at x = 0, so the window's left edge goes to 0 - 629 = -629; negative
        // coordinates are valid here.
        QTest::newRow("second screen, left of the first")
            << window << QRect(-1024, 0, 1024, 768) << QPoint(-629, 134);
        QTest::newRow("panel on top") << window << QRect(0, 200, 1280, 824) << QPoint(302, 200);
        // Neither dimension fits, so the area's top left corner wins and the overflow goes right
        // and down.
        QTest::newRow("larger than the screen")
            << window << QRect(0, 30, 600, 482) << QPoint(0, 30);
    }

    void placement() {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QPoint, placed);
        QCOMPARE(placeWithin(QPoint(302, 134), size, area), placed);
    }

    void tabsScrollOnASmallScreen() {
        openWindow();
        const QRect area = m_window->screen()->availableGeometry();
        // Sizes are in scaled units: 1280 × 1024 halved. A different screen or scale fails here,
        // before the later checks could mislead.
        QCOMPARE(area.size(), QSize(640, 512));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY2(area.contains(m_window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(m_window->frameGeometry().x())
                                .arg(m_window->frameGeometry().y())
                                .arg(m_window->frameGeometry().width())
                                .arg(m_window->frameGeometry().height())));
        auto* scroller = child<QScrollArea>(QStringLiteral("ContentScroller"));
        QCOMPARE(m_window->centralWidget(), scroller);
        // The tabs keep their size and are reached by scrolling.
        QVERIFY(
            scroller->widget()->isAncestorOf(child<QTabWidget>(QStringLiteral("PageControl1"))));
        // Equality with the minimum size shows that the content was not squeezed to the viewport.
        QCOMPARE(scroller->widget()->size(), scroller->widget()->minimumSize());
        QVERIFY(scroller->widget()->width() >= 621 && scroller->widget()->height() >= 498);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    }
};

int main(int argc, char* argv[]) {
    // Qt reads this variable while the application object is being constructed, so it must be set
    // first.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_windowfit.moc"
