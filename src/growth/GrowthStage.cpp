/*
 * Knows how long each kind takes from a growth stage to ripeness or its next production, and turns
 * stages into captions and back. HoursFromStage finds the kind by name, lets offersPosition reject
 * stages the kind lacks, and then adds up the hours still to come. Stage positions count from 1
 * throughout, while the lists behind them count from 0. The table is built on first use and not
 * changed afterwards, so pointers and references to it stay valid until the program ends.
 */
#include "growth/GrowthStage.h"

#include <QCoreApplication>

#include <numeric>

namespace tendrilo {

namespace {

constexpr CaptionSet standard = CaptionSet::Standard;
constexpr CaptionSet flower = CaptionSet::Flower;

// The number of figures passed decides which growing stages are offered: three figures leave
// position 4 out, four figures offer positions 1 to 4.
GrowthStageKind crop(const char16_t* name, CaptionSet captions, int seasons,
                     QList<double> stageHours) {
    return {QString::fromUtf16(name), DataMode::Farm, seasons, captions, std::move(stageHours)};
}

// An animal gets a single figure, which counts at its first stage only. Some figures are half
// hours, which is why the hours are stored as double.
GrowthStageKind animal(const char16_t* name, double firstStageHours) {
    return {QString::fromUtf16(name), DataMode::Pasture, 1, CaptionSet::Animal, {firstStageHours}};
}

// Crops in the order of StealTimeFarmKinds, then animals in the order of PastureKinds.
QList<GrowthStageKind> makeTable() {
    // A name is the lookup key for crops and animals alike, so it must be unique in the whole
    // table. It must also be spelled as in the harvest schedule, because StealTimeFarmKinds keeps
    // only the crops found here; 蘑菇 has no row and is left out there.
    return {
        crop(u"牧草", standard, 1, {2, 2, 2}),
        crop(u"白萝卜", standard, 1, {2, 3, 3}),
        crop(u"胡萝卜", standard, 1, {3, 4, 4}),
        crop(u"大白菜", standard, 1, {2, 3, 3, 4}),
        crop(u"小麦", standard, 1, {2, 3, 3, 4}),
        crop(u"水稻", standard, 1, {2, 3, 3, 4}),
        crop(u"玉米", standard, 1, {2, 3, 3, 4}),
        crop(u"土豆", standard, 1, {2, 3, 4, 4}),
        crop(u"茄子", standard, 1, {3, 3, 4, 4}),
        crop(u"番茄", standard, 1, {3, 4, 4, 4}),
        crop(u"小雏菊", flower, 1, {3, 4, 4, 4}),
        crop(u"豌豆", standard, 1, {3, 3, 4, 5}),
        crop(u"玫瑰", flower, 1, {3, 3, 4, 5}),
        crop(u"辣椒", standard, 1, {4, 4, 4, 5}),
        crop(u"天香百合", flower, 1, {4, 4, 4, 5}),
        crop(u"南瓜", standard, 1, {4, 5, 5, 5}),
        crop(u"苹果", standard, 2, {4, 4, 4, 5}),
        crop(u"非洲菊", flower, 2, {4, 4, 4, 5}),
        crop(u"草莓", standard, 2, {4, 5, 5, 6}),
        crop(u"西瓜", standard, 2, {5, 6, 6, 7}),
        crop(u"香蕉", standard, 2, {6, 6, 7, 7}),
        crop(u"甘蔗", standard, 2, {6, 6, 7, 7}),
        crop(u"桃子", CaptionSet::Peach, 2, {8, 8, 9, 9}),
        crop(u"橙子", standard, 3, {7, 7, 8, 8}),
        crop(u"葡萄", standard, 3, {9, 9, 10, 10}),
        crop(u"丝瓜", standard, 3, {6, 6, 7, 7}),
        crop(u"石榴", standard, 3, {10, 10, 11, 11}),
        crop(u"柚子", standard, 3, {12, 12, 13, 13}),
        crop(u"薰衣草", flower, 3, {12, 12, 13, 13}),
        crop(u"菠萝", standard, 3, {13, 13, 13, 13}),
        crop(u"马蹄莲", flower, 3, {13, 13, 13, 13}),
        crop(u"椰子", standard, 4, {11, 11, 11, 12}),
        crop(u"葫芦", standard, 4, {12, 12, 13, 13}),
        crop(u"猕猴桃", standard, 4, {9, 9, 10, 10}),
        crop(u"火龙果", standard, 4, {14, 14, 14, 15}),
        crop(u"樱桃", standard, 4, {14, 15, 15, 15}),
        crop(u"荔枝", standard, 4, {15, 16, 15, 16}),
        crop(u"木瓜", standard, 5, {9, 9, 10, 10}),
        crop(u"杨桃", standard, 5, {9, 9, 10, 10}),
        crop(u"柠檬", standard, 5, {6, 6, 7, 7}),
        crop(u"杨梅", standard, 5, {6, 6, 7, 7}),
        animal(u"鸡", 4),
        animal(u"兔子", 5),
        animal(u"羊", 7.5),
        animal(u"鹅", 4.5),
        animal(u"牛", 9),
        animal(u"猫", 9.5),
        animal(u"猴子", 10),
        animal(u"孔雀", 10.5),
        animal(u"袋鼠", 11),
        animal(u"企鹅", 11.5),
        animal(u"乌龟", 7.5),
    };
}

// Ripeness has no figure in stageHours, so it is handled apart from the growing stages and counts
// as 0 hours.
constexpr int ripePosition = 5;
// The stage from which every season after the first starts.
constexpr int laterSeasonPosition = 4;
constexpr int animalPositions = 4;

// The captions as the program's source writes them, which the user may also type.
QStringList sourceStageCaptions(CaptionSet set) {
    // QT_TRANSLATE_NOOP marks a text for the translation files but leaves it as it is, so this
    // list stays Chinese until stageCaptions translates it.
    QStringList captions{QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "发芽")),
                         QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "小叶子")),
                         QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "大叶子")),
                         QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "开花")),
                         QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "成熟"))};
    switch (set) {
    case CaptionSet::Standard:
        break;
    case CaptionSet::Flower:
        captions[3] = QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "花蕾"));
        captions[4] = QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "盛开"));
        break;
    // The order becomes 发芽, 开花, 小叶子, 大叶子, 成熟, so 开花 is position 2 for this set and position 4 for
    // the standard one.
    case CaptionSet::Peach:
        // The peach flowers before its leaves grow; its hours still follow the positions.
        captions.move(3, 1);
        break;
    case CaptionSet::Animal:
        // This set replaces the whole list and has four captions, so a caller must not read a
        // fifth for an animal.
        captions = {QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "幼仔")),
                    QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "成长期")),
                    QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "待产期")),
                    QString::fromUtf8(QT_TRANSLATE_NOOP("GrowthStage", "产肉期"))};
        break;
    }
    return captions;
}

} // namespace

// A crop of two seasons offers positions 1 to 5 in season 1, positions 4 and 5 in season 2 and
// nothing in season 3. 牧草, with one season and three figures, offers 1, 2, 3 and 5 whatever season
// is passed.
bool GrowthStageKind::offersPosition(int season, int position) const {
    if (mode == DataMode::Pasture)
        return position >= 1 && position <= animalPositions;
    const int effectiveSeason = seasons == 1 ? 1 : season;
    if (effectiveSeason < 1 || effectiveSeason > seasons)
        return false;
    // This comes before the later-season test, which would otherwise turn ripeness down in every
    // season but the first.
    if (position == ripePosition)
        return true;
    if (effectiveSeason > 1)
        return position == laterSeasonPosition;
    // Crops with three stage figures run from their third stage straight to ripeness.
    return position >= 1 && position <= stageHours.size();
}

const QList<GrowthStageKind>& growthStageTable() {
    static const QList<GrowthStageKind> table = makeTable();
    return table;
}

const GrowthStageKind* findGrowthStageKind(const QString& name) {
    // The match is exact and case-sensitive. An empty name finds nothing, because no row has one.
    for (const GrowthStageKind& kind : growthStageTable()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

QStringList stageCaptions(CaptionSet set) {
    QStringList captions = sourceStageCaptions(set);
    // The Chinese text is itself the translation key, and it comes back unchanged when no
    // translation is installed. Translating on each call lets the captions follow a change of
    // language.
    for (QString& caption : captions)
        caption = QCoreApplication::translate("GrowthStage", caption.toUtf8().constData());
    return captions;
}

std::optional<int> stagePositionFromUserText(CaptionSet set, const QString& text) {
    const QStringList source = sourceStageCaptions(set);
    const QStringList shown = stageCaptions(set);
    // Both lists come from the same set in the same order, so one index serves both, and index 0
    // is position 1.
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source.at(i) == text || shown.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return int(i + 1);
    }
    return std::nullopt;
}

std::optional<double> HoursFromStage(const QString& name, int season, int position) {
    const GrowthStageKind* kind = findGrowthStageKind(name);
    if (!kind || !kind->offersPosition(season, position))
        return std::nullopt;
    // This must come before the sum: with three figures, position 5 would start the sum beyond the
    // end of the list.
    if (position == ripePosition)
        return 0.0;
    // For 鸡 stage 1 gives 4 hours, and stages 2 to 4 give 0.
    if (kind->mode == DataMode::Pasture)
        return position == 1 ? kind->stageHours.first() : 0.0;
    // The count of seasons is tested too because a one-season crop accepts any season number and
    // must still get the full sum. In a later season only position 4 can arrive here, so the last
    // figure is the whole wait. For 苹果 (4, 4, 4, 5), season 2 at position 4 gives 5, while season
    // 1 at position 2 gives 4 + 4 + 5 = 13.
    const bool laterSeason = kind->seasons > 1 && season > 1;
    if (laterSeason)
        return kind->stageHours.last();
    // From the stage at `position` through every later stage until ripeness.
    return std::accumulate(kind->stageHours.cbegin() + (position - 1), kind->stageHours.cend(),
                           0.0);
}

} // namespace tendrilo
