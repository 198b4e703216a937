/*
 * Holds the yield timetable of each crop and animal, and derives from it the name lists of the
 * kind pickers. The constant rows are turned into one list per mode on first use, and lookups and
 * name lists all read from those two lists, so a new row reaches them without further changes. The
 * lists live until the program ends, which keeps the returned pointers and references valid. The
 * steal-time list also depends on the growth stage table, which does not call back into this code.
 */
#include "growth/HarvestSchedule.h"

#include "growth/GrowthStage.h"

#include <QCoreApplication>
#include <QList>

namespace tendrilo {

namespace {

// A plain row that can be a compile-time constant, which a QString member would prevent;
// makeSchedules turns it into a HarvestSchedule. The fields are filled by position, so their order
// must match the tables below.
struct ScheduleRow {
    // Chinese, as stored; the translation gives the name shown.
    const char* name;
    int count;
    int first;
    int interval;
    // Stored because it does not follow from the other figures: the last production of 鸡 is at 8 +
    // 5 * 6 = 38 and its last harvest at 44, 6 hours later, but for 兔子 the gap is 46 - 42 = 4
    // hours.
    int lastHarvest;
};

// In the order the forecast tab's picker lists them.
constexpr ScheduleRow farmRows[] = {
    {QT_TRANSLATE_NOOP("Kinds", "牧草"), 1, 8, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "白萝卜"), 1, 10, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "胡萝卜"), 1, 13, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "大白菜"), 1, 14, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "小麦"), 1, 14, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "水稻"), 1, 14, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "玉米"), 1, 14, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "土豆"), 1, 15, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "茄子"), 1, 16, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "番茄"), 1, 17, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "小雏菊"), 1, 17, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "豌豆"), 1, 18, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "玫瑰"), 1, 18, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "辣椒"), 1, 20, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "天香百合"), 1, 20, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "南瓜"), 1, 22, 0, 0},
    {QT_TRANSLATE_NOOP("Kinds", "苹果"), 2, 21, 9, 0},
    {QT_TRANSLATE_NOOP("Kinds", "非洲菊"), 2, 21, 9, 0},
    {QT_TRANSLATE_NOOP("Kinds", "草莓"), 2, 24, 11, 0},
    {QT_TRANSLATE_NOOP("Kinds", "西瓜"), 2, 28, 13, 0},
    {QT_TRANSLATE_NOOP("Kinds", "香蕉"), 2, 31, 14, 0},
    {QT_TRANSLATE_NOOP("Kinds", "甘蔗"), 2, 31, 14, 0},
    {QT_TRANSLATE_NOOP("Kinds", "桃子"), 2, 42, 18, 0},
    {QT_TRANSLATE_NOOP("Kinds", "橙子"), 3, 37, 16, 0},
    {QT_TRANSLATE_NOOP("Kinds", "葡萄"), 3, 46, 20, 0},
    {QT_TRANSLATE_NOOP("Kinds", "丝瓜"), 3, 31, 14, 0},
    {QT_TRANSLATE_NOOP("Kinds", "石榴"), 3, 52, 22, 0},
    {QT_TRANSLATE_NOOP("Kinds", "柚子"), 3, 61, 26, 0},
    {QT_TRANSLATE_NOOP("Kinds", "蘑菇"), 3, 30, 8, 0},
    {QT_TRANSLATE_NOOP("Kinds", "薰衣草"), 3, 61, 26, 0},
    {QT_TRANSLATE_NOOP("Kinds", "菠萝"), 3, 64, 26, 0},
    {QT_TRANSLATE_NOOP("Kinds", "马蹄莲"), 3, 64, 26, 0},
    {QT_TRANSLATE_NOOP("Kinds", "椰子"), 4, 55, 23, 0},
    {QT_TRANSLATE_NOOP("Kinds", "葫芦"), 4, 61, 26, 0},
    {QT_TRANSLATE_NOOP("Kinds", "猕猴桃"), 4, 46, 20, 0},
    {QT_TRANSLATE_NOOP("Kinds", "火龙果"), 4, 70, 29, 0},
    {QT_TRANSLATE_NOOP("Kinds", "樱桃"), 4, 72, 30, 0},
    {QT_TRANSLATE_NOOP("Kinds", "荔枝"), 4, 77, 31, 0},
    {QT_TRANSLATE_NOOP("Kinds", "木瓜"), 5, 46, 20, 0},
    {QT_TRANSLATE_NOOP("Kinds", "杨桃"), 5, 46, 20, 0},
    {QT_TRANSLATE_NOOP("Kinds", "柠檬"), 5, 31, 14, 0},
    {QT_TRANSLATE_NOOP("Kinds", "杨梅"), 5, 31, 14, 0},
};

// No row has more than 7 productions, which together with the last harvest fill the eight forecast
// rows.
constexpr ScheduleRow pastureRows[] = {
    {QT_TRANSLATE_NOOP("Kinds", "鸡"), 6, 8, 6, 44},
    {QT_TRANSLATE_NOOP("Kinds", "兔子"), 5, 10, 8, 46},
    {QT_TRANSLATE_NOOP("Kinds", "羊"), 4, 15, 12, 63},
    {QT_TRANSLATE_NOOP("Kinds", "鹅"), 6, 9, 7, 51},
    {QT_TRANSLATE_NOOP("Kinds", "牛"), 5, 18, 12, 78},
    {QT_TRANSLATE_NOOP("Kinds", "猫"), 7, 19, 9, 79},
    {QT_TRANSLATE_NOOP("Kinds", "猴子"), 6, 20, 10, 80},
    {QT_TRANSLATE_NOOP("Kinds", "孔雀"), 6, 21, 12, 87},
    {QT_TRANSLATE_NOOP("Kinds", "袋鼠"), 6, 22, 12, 88},
    {QT_TRANSLATE_NOOP("Kinds", "企鹅"), 5, 23, 15, 95},
    {QT_TRANSLATE_NOOP("Kinds", "乌龟"), 6, 15, 10, 75},
};

// Taking the array by reference lets the compiler work out N, so rows can be added without
// updating a count.
template <std::size_t N>
QList<HarvestSchedule> makeSchedules(DataMode mode, const ScheduleRow (&rows)[N]) {
    QList<HarvestSchedule> schedules;
    schedules.reserve(qsizetype(N));
    for (const ScheduleRow& row : rows) {
        schedules.append({QString::fromUtf8(row.name), mode, row.count, row.first, row.interval,
                          row.lastHarvest});
    }
    return schedules;
}

// The first call builds both lists, whichever mode it asks for. FindHarvestSchedule hands out
// pointers into them, so they must not be changed later.
const QList<HarvestSchedule>& schedules(DataMode mode) {
    static const QList<HarvestSchedule> farm = makeSchedules(DataMode::Farm, farmRows);
    static const QList<HarvestSchedule> pasture = makeSchedules(DataMode::Pasture, pastureRows);
    return mode == DataMode::Farm ? farm : pasture;
}

QStringList namesOf(const QList<HarvestSchedule>& list) {
    QStringList names;
    names.reserve(list.size());
    for (const HarvestSchedule& schedule : list)
        names.append(schedule.name);
    return names;
}

} // namespace

QString dataModeCode(DataMode mode) {
    return mode == DataMode::Farm ? QStringLiteral("N1") : QStringLiteral("N2");
}

// For 草莓 (first 24, interval 11) the yields fall at 24 and 24 + 11 = 35 hours. A one-season crop
// has interval 0 and gives its first figure for k = 1. The range of k is not checked here.
int HarvestSchedule::offsetHours(int k) const {
    return first + (k - 1) * interval;
}

// Only the list of the given mode is searched, so an animal's name gives nullptr on the farm.
const HarvestSchedule* FindHarvestSchedule(DataMode mode, const QString& name) {
    for (const HarvestSchedule& schedule : schedules(mode)) {
        if (schedule.name == name)
            return &schedule;
    }
    return nullptr;
}

const QStringList& FarmKinds() {
    static const QStringList names = namesOf(schedules(DataMode::Farm));
    return names;
}

const QStringList& StealTimeFarmKinds() {
    // The lambda is called on the spot, so the filtered list is built once and can still be const.
    // It keeps the order of FarmKinds.
    static const QStringList names = [] {
        QStringList withStages;
        for (const QString& name : FarmKinds()) {
            if (findGrowthStageKind(name))
                withStages.append(name);
        }
        return withStages;
    }();
    return names;
}

const QStringList& PastureKinds() {
    static const QStringList names = namesOf(schedules(DataMode::Pasture));
    return names;
}

// Crops come first, so a search through this list meets them before the animals.
const QStringList& AllKinds() {
    static const QStringList names = FarmKinds() + PastureKinds();
    return names;
}

QString countMessage(DataMode mode, int count) {
    if (mode == DataMode::Farm) {
        // Chinese names the count of seasons with a word ("单", "二"), so each has its own text.
        static constexpr const char* seasonTexts[] = {
            QT_TRANSLATE_NOOP("HarvestSchedule", "本作物为单季作物！"),
            QT_TRANSLATE_NOOP("HarvestSchedule", "本作物为二季作物！"),
            QT_TRANSLATE_NOOP("HarvestSchedule", "本作物为三季作物！"),
            QT_TRANSLATE_NOOP("HarvestSchedule", "本作物为四季作物！"),
        };
        // Five seasons fill all five farm rows, so there is no text for that count and the result
        // is empty. The check also keeps count - 1 inside the array.
        if (count < 1 || count > int(std::size(seasonTexts)))
            return {};
        return QCoreApplication::translate("HarvestSchedule", seasonTexts[count - 1]);
    }
    // The kinds with 7 productions use every row and get no message; the other animals have 4 to
    // 6.
    if (count < 4 || count > 6)
        return {};
    // Passing the count replaces %n with the number and lets a translation choose its singular or
    // plural form.
    return QCoreApplication::translate("HarvestSchedule", "此动物只能生产%n次", nullptr, count);
}

} // namespace tendrilo
