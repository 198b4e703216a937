/*
 * Pins the built-in crop and animal tables to literal figures: the kind lists, the harvest hours
 * found by FindHarvestSchedule(), the hours to ripeness given by HoursFromStage(), and the texts
 * that go with them. Each _data() function fills a table that Qt Test feeds row by row to the
 * function of the same name. Both lookups go by kind name, so kindLists() ties the stage table to
 * the name lists in content and order. The tests share no state and can run alone or in any order.
 */
#include "growth/GrowthStage.h"
#include "growth/HarvestSchedule.h"

#include <QTest>

using namespace tendrilo;
using namespace Qt::Literals::StringLiterals;

namespace {

// Expected hours by stage position; `none` marks a stage without a row.
using Hours = QList<double>;
// The figures in these tables are 0 or more, and 0 is a real answer (ripe once the stage ends), so
// -1 is free to mean that there is no figure.
constexpr double none = -1;

// Turns a table figure into what HoursFromStage() should return: -1 becomes an empty optional,
// while 0 stays a value of 0.
std::optional<double> expected(double hours) {
    return hours == none ? std::nullopt : std::optional<double>(hours);
}

} // namespace

class TestGrowthCatalogue : public QObject {
    Q_OBJECT

private slots:
    void kindLists() {
        QCOMPARE(FarmKinds().size(), 42);
        QCOMPARE(PastureKinds().size(), 11);
        QStringList withoutMushroom = FarmKinds();
        // removeAll() returns how many entries it took out, so 1 also shows that 蘑菇 is listed
        // once. What stays is 41 names in unchanged order.
        QCOMPARE(withoutMushroom.removeAll(u"蘑菇"_s), 1);
        QCOMPARE(StealTimeFarmKinds(), withoutMushroom);

        // The growth stage table holds exactly the steal-time tab's kinds, in its order.
        QStringList stageKinds;
        for (const GrowthStageKind& kind : growthStageTable())
            stageKinds.append(kind.name);
        QCOMPARE(stageKinds, StealTimeFarmKinds() + PastureKinds());
    }

    // offsets are hours from the starting moment to each harvest; lastHarvest is one more figure
    // that only animals have, and is 0 for crops. For 草莓, {24, 35} from a start at 09:15:30 gives
    // 09:15:30 and 20:15:30 on the next day.
    void schedule_data() {
        QTest::addColumn<DataMode>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<int>("lastHarvest");
        QTest::newRow("牧草") << DataMode::Farm << u"牧草"_s << 0 << QList<int>{8} << 0;
        QTest::newRow("白萝卜") << DataMode::Farm << u"白萝卜"_s << 1 << QList<int>{10} << 0;
        QTest::newRow("胡萝卜") << DataMode::Farm << u"胡萝卜"_s << 2 << QList<int>{13} << 0;
        QTest::newRow("大白菜") << DataMode::Farm << u"大白菜"_s << 3 << QList<int>{14} << 0;
        QTest::newRow("小麦") << DataMode::Farm << u"小麦"_s << 4 << QList<int>{14} << 0;
        QTest::newRow("水稻") << DataMode::Farm << u"水稻"_s << 5 << QList<int>{14} << 0;
        QTest::newRow("玉米") << DataMode::Farm << u"玉米"_s << 6 << QList<int>{14} << 0;
        QTest::newRow("土豆") << DataMode::Farm << u"土豆"_s << 7 << QList<int>{15} << 0;
        QTest::newRow("茄子") << DataMode::Farm << u"茄子"_s << 8 << QList<int>{16} << 0;
        QTest::newRow("番茄") << DataMode::Farm << u"番茄"_s << 9 << QList<int>{17} << 0;
        QTest::newRow("小雏菊") << DataMode::Farm << u"小雏菊"_s << 10 << QList<int>{17} << 0;
        QTest::newRow("豌豆") << DataMode::Farm << u"豌豆"_s << 11 << QList<int>{18} << 0;
        QTest::newRow("玫瑰") << DataMode::Farm << u"玫瑰"_s << 12 << QList<int>{18} << 0;
        QTest::newRow("辣椒") << DataMode::Farm << u"辣椒"_s << 13 << QList<int>{20} << 0;
        QTest::newRow("天香百合") << DataMode::Farm << u"天香百合"_s << 14 << QList<int>{20} << 0;
        QTest::newRow("南瓜") << DataMode::Farm << u"南瓜"_s << 15 << QList<int>{22} << 0;
        // From here on crops yield more than once. Within a row the harvests are evenly spaced: 苹果
        // comes at 21 and 9 hours later at 30, 橙子 at 37, 53 and 69, 16 hours apart.
        QTest::newRow("苹果") << DataMode::Farm << u"苹果"_s << 16 << QList<int>{21, 30} << 0;
        QTest::newRow("非洲菊") << DataMode::Farm << u"非洲菊"_s << 17 << QList<int>{21, 30} << 0;
        QTest::newRow("草莓") << DataMode::Farm << u"草莓"_s << 18 << QList<int>{24, 35} << 0;
        QTest::newRow("西瓜") << DataMode::Farm << u"西瓜"_s << 19 << QList<int>{28, 41} << 0;
        QTest::newRow("香蕉") << DataMode::Farm << u"香蕉"_s << 20 << QList<int>{31, 45} << 0;
        QTest::newRow("甘蔗") << DataMode::Farm << u"甘蔗"_s << 21 << QList<int>{31, 45} << 0;
        QTest::newRow("桃子") << DataMode::Farm << u"桃子"_s << 22 << QList<int>{42, 60} << 0;
        QTest::newRow("橙子") << DataMode::Farm << u"橙子"_s << 23 << QList<int>{37, 53, 69} << 0;
        QTest::newRow("葡萄") << DataMode::Farm << u"葡萄"_s << 24 << QList<int>{46, 66, 86} << 0;
        QTest::newRow("丝瓜") << DataMode::Farm << u"丝瓜"_s << 25 << QList<int>{31, 45, 59} << 0;
        QTest::newRow("石榴") << DataMode::Farm << u"石榴"_s << 26 << QList<int>{52, 74, 96} << 0;
        QTest::newRow("柚子") << DataMode::Farm << u"柚子"_s << 27 << QList<int>{61, 87, 113} << 0;
        // 蘑菇 has a schedule but no growth stages, so it has a row here and none in
        // cropStages_data().
        QTest::newRow("蘑菇") << DataMode::Farm << u"蘑菇"_s << 28 << QList<int>{30, 38, 46} << 0;
        QTest::newRow("薰衣草") << DataMode::Farm << u"薰衣草"_s << 29 << QList<int>{61, 87, 113}
                                << 0;
        QTest::newRow("菠萝") << DataMode::Farm << u"菠萝"_s << 30 << QList<int>{64, 90, 116} << 0;
        QTest::newRow("马蹄莲") << DataMode::Farm << u"马蹄莲"_s << 31 << QList<int>{64, 90, 116}
                                << 0;
        QTest::newRow("椰子") << DataMode::Farm << u"椰子"_s << 32 << QList<int>{55, 78, 101, 124}
                              << 0;
        QTest::newRow("葫芦") << DataMode::Farm << u"葫芦"_s << 33 << QList<int>{61, 87, 113, 139}
                              << 0;
        QTest::newRow("猕猴桃") << DataMode::Farm << u"猕猴桃"_s << 34
                                << QList<int>{46, 66, 86, 106} << 0;
        QTest::newRow("火龙果") << DataMode::Farm << u"火龙果"_s << 35
                                << QList<int>{70, 99, 128, 157} << 0;
        QTest::newRow("樱桃") << DataMode::Farm << u"樱桃"_s << 36 << QList<int>{72, 102, 132, 162}
                              << 0;
        QTest::newRow("荔枝") << DataMode::Farm << u"荔枝"_s << 37 << QList<int>{77, 108, 139, 170}
                              << 0;
        QTest::newRow("木瓜") << DataMode::Farm << u"木瓜"_s << 38
                              << QList<int>{46, 66, 86, 106, 126} << 0;
        QTest::newRow("杨桃") << DataMode::Farm << u"杨桃"_s << 39
                              << QList<int>{46, 66, 86, 106, 126} << 0;
        QTest::newRow("柠檬") << DataMode::Farm << u"柠檬"_s << 40 << QList<int>{31, 45, 59, 73, 87}
                              << 0;
        QTest::newRow("杨梅") << DataMode::Farm << u"杨梅"_s << 41 << QList<int>{31, 45, 59, 73, 87}
                              << 0;
        // The index restarts at 0 since animals have a list of their own. lastHarvest lies beyond
        // the last offset, but not by a fixed share of the interval: 鸡 goes from 38 to 44, one
        // whole interval of 6, while 兔子 goes from 42 to 46, half its interval of 8. It therefore
        // has to be given per animal.
        QTest::newRow("鸡") << DataMode::Pasture << u"鸡"_s << 0
                            << QList<int>{8, 14, 20, 26, 32, 38} << 44;
        QTest::newRow("兔子") << DataMode::Pasture << u"兔子"_s << 1
                              << QList<int>{10, 18, 26, 34, 42} << 46;
        QTest::newRow("羊") << DataMode::Pasture << u"羊"_s << 2 << QList<int>{15, 27, 39, 51}
                            << 63;
        QTest::newRow("鹅") << DataMode::Pasture << u"鹅"_s << 3
                            << QList<int>{9, 16, 23, 30, 37, 44} << 51;
        QTest::newRow("牛") << DataMode::Pasture << u"牛"_s << 4 << QList<int>{18, 30, 42, 54, 66}
                            << 78;
        QTest::newRow("猫") << DataMode::Pasture << u"猫"_s << 5
                            << QList<int>{19, 28, 37, 46, 55, 64, 73} << 79;
        QTest::newRow("猴子") << DataMode::Pasture << u"猴子"_s << 6
                              << QList<int>{20, 30, 40, 50, 60, 70} << 80;
        QTest::newRow("孔雀") << DataMode::Pasture << u"孔雀"_s << 7
                              << QList<int>{21, 33, 45, 57, 69, 81} << 87;
        QTest::newRow("袋鼠") << DataMode::Pasture << u"袋鼠"_s << 8
                              << QList<int>{22, 34, 46, 58, 70, 82} << 88;
        QTest::newRow("企鹅") << DataMode::Pasture << u"企鹅"_s << 9
                              << QList<int>{23, 38, 53, 68, 83} << 95;
        QTest::newRow("乌龟") << DataMode::Pasture << u"乌龟"_s << 10
                              << QList<int>{15, 25, 35, 45, 55, 65} << 75;
    }
    void schedule() {
        QFETCH(DataMode, mode);
        QFETCH(QString, name);
        QFETCH(int, listIndex);
        QFETCH(QList<int>, offsets);
        QFETCH(int, lastHarvest);

        const QStringList& kinds = mode == DataMode::Farm ? FarmKinds() : PastureKinds();
        QCOMPARE(kinds.indexOf(name), listIndex);
        const HarvestSchedule* schedule = FindHarvestSchedule(mode, name);
        // QVERIFY leaves the function when it fails, so the lines below never read through a null
        // pointer.
        QVERIFY(schedule);
        QCOMPARE(schedule->name, name);
        QCOMPARE(schedule->mode, mode);
        QCOMPARE(schedule->count, offsets.size());
        QList<int> actual;
        // Harvests are numbered from 1: for 草莓, k = 1 gives 24 and k = 2 gives 35. Collecting them
        // first lets one comparison cover the whole list.
        for (int k = 1; k <= schedule->count; ++k)
            actual.append(schedule->offsetHours(k));
        QCOMPARE(actual, offsets);
        QCOMPARE(schedule->lastHarvest, lastHarvest);
    }

    // A name has to match a whole entry of the given mode; anything else yields a null pointer,
    // not a near match.
    void scheduleMisses_data() {
        QTest::addColumn<DataMode>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("animal on the farm") << DataMode::Farm << u"鸡"_s;
        QTest::newRow("crop on the pasture") << DataMode::Pasture << u"草莓"_s;
        QTest::newRow("empty name") << DataMode::Farm << QString();
        QTest::newRow("trailing blank") << DataMode::Farm << u"草莓 "_s;
        // 萝卜 is the tail of 白萝卜 and 胡萝卜, so a search by substring would find something.
        QTest::newRow("part of a name") << DataMode::Farm << u"萝卜"_s;
    }
    void scheduleMisses() {
        QFETCH(DataMode, mode);
        QFETCH(QString, name);
        QCOMPARE(FindHarvestSchedule(mode, name), nullptr);
    }

    // The message stands in the forecast rows that have no harvest left to show, so a crop with 2
    // seasons shows it in three of its five rows.
    void countMessages_data() {
        QTest::addColumn<DataMode>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("farm 1") << DataMode::Farm << 1 << u"本作物为单季作物！"_s;
        QTest::newRow("farm 2") << DataMode::Farm << 2 << u"本作物为二季作物！"_s;
        QTest::newRow("farm 3") << DataMode::Farm << 3 << u"本作物为三季作物！"_s;
        QTest::newRow("farm 4") << DataMode::Farm << 4 << u"本作物为四季作物！"_s;
        // Five seasons fill all five crop rows and leave no place for a message; seven productions
        // do the same for animals.
        QTest::newRow("farm 5") << DataMode::Farm << 5 << QString();
        QTest::newRow("pasture 4") << DataMode::Pasture << 4 << u"此动物只能生产4次"_s;
        QTest::newRow("pasture 5") << DataMode::Pasture << 5 << u"此动物只能生产5次"_s;
        QTest::newRow("pasture 6") << DataMode::Pasture << 6 << u"此动物只能生产6次"_s;
        QTest::newRow("pasture 7") << DataMode::Pasture << 7 << QString();
    }
    void countMessages() {
        QFETCH(DataMode, mode);
        QFETCH(int, count);
        QFETCH(QString, message);
        QCOMPARE(countMessage(mode, count), message);
    }

    void dataModeCodes() {
        QCOMPARE(dataModeCode(DataMode::Farm), u"N1"_s);
        QCOMPARE(dataModeCode(DataMode::Pasture), u"N2"_s);
    }

    // firstSeason holds the hours from the end of each stage to ripeness, for positions 1 to 5.
    // The time still left in the current stage comes on top: 葡萄 in stage 2 with 5 hours left needs
    // 29 + 5 = 34 hours.
    void cropStages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<CaptionSet>("captions");
        QTest::addColumn<int>("seasons");
        QTest::addColumn<Hours>("firstSeason");
        // Seasons after the first have figures for positions 4 and 5 alone. Position 5 is 0 for
        // every crop, so only position 4 needs a column.
        QTest::addColumn<double>("laterPosition4");
        const auto addCrop = [](const QString& name, CaptionSet captions, int seasons,
                                const Hours& firstSeason, double laterPosition4) {
            QTest::newRow(qPrintable(name))
                << name << captions << seasons << firstSeason << laterPosition4;
        };
        // The first three crops have no figure at position 4 but do have one at 5, so a missing
        // stage must not hide the one after it.
        addCrop(u"牧草"_s, CaptionSet::Standard, 1, {6, 4, 2, none, 0}, none);
        addCrop(u"白萝卜"_s, CaptionSet::Standard, 1, {8, 6, 3, none, 0}, none);
        addCrop(u"胡萝卜"_s, CaptionSet::Standard, 1, {11, 8, 4, none, 0}, none);
        addCrop(u"大白菜"_s, CaptionSet::Standard, 1, {12, 10, 7, 4, 0}, none);
        addCrop(u"小麦"_s, CaptionSet::Standard, 1, {12, 10, 7, 4, 0}, none);
        addCrop(u"水稻"_s, CaptionSet::Standard, 1, {12, 10, 7, 4, 0}, none);
        addCrop(u"玉米"_s, CaptionSet::Standard, 1, {12, 10, 7, 4, 0}, none);
        addCrop(u"土豆"_s, CaptionSet::Standard, 1, {13, 11, 8, 4, 0}, none);
        addCrop(u"茄子"_s, CaptionSet::Standard, 1, {14, 11, 8, 4, 0}, none);
        addCrop(u"番茄"_s, CaptionSet::Standard, 1, {15, 12, 8, 4, 0}, none);
        // The caption set changes the names of the stages, not the figures: this row has the same
        // hours as 番茄 above.
        addCrop(u"小雏菊"_s, CaptionSet::Flower, 1, {15, 12, 8, 4, 0}, none);
        addCrop(u"豌豆"_s, CaptionSet::Standard, 1, {15, 12, 9, 5, 0}, none);
        addCrop(u"玫瑰"_s, CaptionSet::Flower, 1, {15, 12, 9, 5, 0}, none);
        addCrop(u"辣椒"_s, CaptionSet::Standard, 1, {17, 13, 9, 5, 0}, none);
        addCrop(u"天香百合"_s, CaptionSet::Flower, 1, {17, 13, 9, 5, 0}, none);
        addCrop(u"南瓜"_s, CaptionSet::Standard, 1, {19, 15, 10, 5, 0}, none);
        addCrop(u"苹果"_s, CaptionSet::Standard, 2, {17, 13, 9, 5, 0}, 5);
        addCrop(u"非洲菊"_s, CaptionSet::Flower, 2, {17, 13, 9, 5, 0}, 5);
        addCrop(u"草莓"_s, CaptionSet::Standard, 2, {20, 16, 11, 6, 0}, 6);
        addCrop(u"西瓜"_s, CaptionSet::Standard, 2, {24, 19, 13, 7, 0}, 7);
        addCrop(u"香蕉"_s, CaptionSet::Standard, 2, {26, 20, 14, 7, 0}, 7);
        addCrop(u"甘蔗"_s, CaptionSet::Standard, 2, {26, 20, 14, 7, 0}, 7);
        // The peach captions put flowering second, while the hours still fall from position to
        // position, so 开花 stands for 26 hours here, not 9.
        addCrop(u"桃子"_s, CaptionSet::Peach, 2, {34, 26, 18, 9, 0}, 9);
        addCrop(u"橙子"_s, CaptionSet::Standard, 3, {30, 23, 16, 8, 0}, 8);
        addCrop(u"葡萄"_s, CaptionSet::Standard, 3, {38, 29, 20, 10, 0}, 10);
        addCrop(u"丝瓜"_s, CaptionSet::Standard, 3, {26, 20, 14, 7, 0}, 7);
        addCrop(u"石榴"_s, CaptionSet::Standard, 3, {42, 32, 22, 11, 0}, 11);
        addCrop(u"柚子"_s, CaptionSet::Standard, 3, {50, 38, 26, 13, 0}, 13);
        addCrop(u"薰衣草"_s, CaptionSet::Flower, 3, {50, 38, 26, 13, 0}, 13);
        addCrop(u"菠萝"_s, CaptionSet::Standard, 3, {52, 39, 26, 13, 0}, 13);
        addCrop(u"马蹄莲"_s, CaptionSet::Flower, 3, {52, 39, 26, 13, 0}, 13);
        addCrop(u"椰子"_s, CaptionSet::Standard, 4, {45, 34, 23, 12, 0}, 12);
        addCrop(u"葫芦"_s, CaptionSet::Standard, 4, {50, 38, 26, 13, 0}, 13);
        addCrop(u"猕猴桃"_s, CaptionSet::Standard, 4, {38, 29, 20, 10, 0}, 10);
        addCrop(u"火龙果"_s, CaptionSet::Standard, 4, {57, 43, 29, 15, 0}, 15);
        addCrop(u"樱桃"_s, CaptionSet::Standard, 4, {59, 45, 30, 15, 0}, 15);
        addCrop(u"荔枝"_s, CaptionSet::Standard, 4, {62, 47, 31, 16, 0}, 16);
        addCrop(u"木瓜"_s, CaptionSet::Standard, 5, {38, 29, 20, 10, 0}, 10);
        addCrop(u"杨桃"_s, CaptionSet::Standard, 5, {38, 29, 20, 10, 0}, 10);
        addCrop(u"柠檬"_s, CaptionSet::Standard, 5, {26, 20, 14, 7, 0}, 7);
        addCrop(u"杨梅"_s, CaptionSet::Standard, 5, {26, 20, 14, 7, 0}, 7);
    }
    void cropStages() {
        QFETCH(QString, name);
        QFETCH(CaptionSet, captions);
        QFETCH(int, seasons);
        QFETCH(Hours, firstSeason);
        QFETCH(double, laterPosition4);

        const GrowthStageKind* kind = findGrowthStageKind(name);
        QVERIFY(kind);
        QCOMPARE(kind->mode, DataMode::Farm);
        QCOMPARE(kind->captions, captions);
        QCOMPARE(kind->seasons, seasons);
        // All five seasons are tried whatever the crop has, so a crop of several seasons is also
        // checked to give nothing beyond its last.
        for (int season = 1; season <= 5; ++season) {
            for (int position = 1; position <= 5; ++position) {
                // A crop of one season answers every season as its first.
                std::optional<double> want;
                // want stays empty unless a case applies. For 葡萄 with three seasons, season 1
                // gives 38, 29, 20, 10 and 0; seasons 2 and 3 give 10 at position 4 and 0 at
                // position 5; seasons 4 and 5 give nothing.
                if (season == 1 || seasons == 1)
                    want = expected(firstSeason.at(position - 1));
                else if (season <= seasons && position == 4)
                    want = expected(laterPosition4);
                else if (season <= seasons && position == 5)
                    want = 0.0;
                // One data row covers 25 pairs, so the failure message carries the pair: "2/4" is
                // season 2, position 4.
                const QByteArray where =
                    QByteArray::number(season) + '/' + QByteArray::number(position);
                // An empty optional equals only another empty one, so 0 hours and no figure cannot
                // be confused.
                QVERIFY2(HoursFromStage(name, season, position) == want, where);
                // offersPosition() must say yes exactly where HoursFromStage() has an answer, an
                // answer of 0 included.
                QVERIFY2(kind->offersPosition(season, position) == want.has_value(), where);
            }
        }
    }

    void animalStages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Hours>("hours");
        // Only the first stage has a further wait after it, and that figure is half the animal's
        // first offset in schedule_data(): 鸡 4 of 8, 羊 7.5 of 15. In stages 2 to 4 the time left
        // in the stage is the whole wait, hence 0.
        QTest::newRow("鸡") << u"鸡"_s << Hours{4, 0, 0, 0};
        QTest::newRow("兔子") << u"兔子"_s << Hours{5, 0, 0, 0};
        QTest::newRow("羊") << u"羊"_s << Hours{7.5, 0, 0, 0};
        QTest::newRow("鹅") << u"鹅"_s << Hours{4.5, 0, 0, 0};
        QTest::newRow("牛") << u"牛"_s << Hours{9, 0, 0, 0};
        QTest::newRow("猫") << u"猫"_s << Hours{9.5, 0, 0, 0};
        QTest::newRow("猴子") << u"猴子"_s << Hours{10, 0, 0, 0};
        QTest::newRow("孔雀") << u"孔雀"_s << Hours{10.5, 0, 0, 0};
        QTest::newRow("袋鼠") << u"袋鼠"_s << Hours{11, 0, 0, 0};
        QTest::newRow("企鹅") << u"企鹅"_s << Hours{11.5, 0, 0, 0};
        QTest::newRow("乌龟") << u"乌龟"_s << Hours{7.5, 0, 0, 0};
    }
    void animalStages() {
        QFETCH(QString, name);
        QFETCH(Hours, hours);

        const GrowthStageKind* kind = findGrowthStageKind(name);
        QVERIFY(kind);
        QCOMPARE(kind->mode, DataMode::Pasture);
        QCOMPARE(kind->captions, CaptionSet::Animal);
        // This is 1 although an animal produces several times; the number of productions is the
        // count in its HarvestSchedule.
        QCOMPARE(kind->seasons, 1);
        // Animals have no season: every season gives the same figures, and nothing at stage 5.
        for (int season = 1; season <= 5; ++season) {
            for (int position = 1; position <= 4; ++position)
                QCOMPARE(HoursFromStage(name, season, position), hours.at(position - 1));
            QCOMPARE(HoursFromStage(name, season, 5), std::nullopt);
            QVERIFY(!kind->offersPosition(season, 5));
        }
    }

    void stageMisses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("position");
        QTest::newRow("mushroom has no stages") << u"蘑菇"_s << 1 << 1;
        // Position 5 gives 0 for every crop, so an empty result here can come only from the name.
        QTest::newRow("empty name") << QString() << 1 << 5;
        QTest::newRow("trailing blank") << u"草莓 "_s << 1 << 1;
        // The season matters only for crops with several of them, hence 苹果; position 5 is answered
        // in both of its real seasons.
        QTest::newRow("season 0 of a crop of seasons") << u"苹果"_s << 0 << 5;
        // Positions run from 1, so the values just outside 1 to 5 are tried on a kind that is
        // known.
        QTest::newRow("position 0") << u"葡萄"_s << 1 << 0;
        QTest::newRow("position 6") << u"葡萄"_s << 1 << 6;
        QTest::newRow("animal position 0") << u"鸡"_s << 1 << 0;
    }
    void stageMisses() {
        QFETCH(QString, name);
        QFETCH(int, season);
        QFETCH(int, position);
        QCOMPARE(HoursFromStage(name, season, position), std::nullopt);
    }

    // The list index plus one is the stage position that HoursFromStage() takes, so changing the
    // order changes which hours a caption stands for.
    void captions_data() {
        QTest::addColumn<CaptionSet>("set");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("standard") << CaptionSet::Standard
                                  << QStringList{u"发芽"_s, u"小叶子"_s, u"大叶子"_s, u"开花"_s,
                                                 u"成熟"_s};
        // Differs from the standard set at positions 4 and 5 only.
        QTest::newRow("flower") << CaptionSet::Flower
                                << QStringList{u"发芽"_s, u"小叶子"_s, u"大叶子"_s, u"花蕾"_s,
                                               u"盛开"_s};
        // The same five words as the standard set, with 开花 moved from fourth to second place.
        QTest::newRow("peach") << CaptionSet::Peach
                               << QStringList{u"发芽"_s, u"开花"_s, u"小叶子"_s, u"大叶子"_s,
                                              u"成熟"_s};
        QTest::newRow("animal") << CaptionSet::Animal
                                << QStringList{u"幼仔"_s, u"成长期"_s, u"待产期"_s, u"产肉期"_s};
    }
    void captions() {
        QFETCH(CaptionSet, set);
        QFETCH(QStringList, captions);
        QCOMPARE(stageCaptions(set), captions);
    }
};

QTEST_GUILESS_MAIN(TestGrowthCatalogue)
#include "test_growthcatalogue.moc"
