#include "common/DateTimeText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <iterator>
#include <limits>

namespace tendrilo {

namespace {

// The long time format of some locales carries the zone ("t"); the list shows none.
QString longTimeFormatWithoutZone(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

struct DurationPart {
    qint64 seconds;
    const char* shortText;
    const char* words; // counted: "%n"
};

constexpr DurationPart durationParts[] = {
    {24 * 3600, QT_TRANSLATE_NOOP("Duration", "%1天"), QT_TRANSLATE_N_NOOP("Duration", "%n天")},
    {3600, QT_TRANSLATE_NOOP("Duration", "%1小时"), QT_TRANSLATE_N_NOOP("Duration", "%n小时")},
    {60, QT_TRANSLATE_NOOP("Duration", "%1分"), QT_TRANSLATE_N_NOOP("Duration", "%n分钟")},
    {1, QT_TRANSLATE_NOOP("Duration", "%1秒"), QT_TRANSLATE_N_NOOP("Duration", "%n秒")},
};

QString durationPartText(const DurationPart& part, qint64 count, DurationStyle style) {
    if (style == DurationStyle::Short)
        return QCoreApplication::translate("Duration", part.shortText).arg(count);
    // Words are for durations a person reads as a sentence, up to the largest warning (a 32-bit
    // count of seconds), whose every part is a count an int holds.
    const int n = int(std::min<qint64>(count, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("Duration", part.words, nullptr, n);
}

} // namespace

QString dateFormat() {
    const QLocale locale;
    // English locales write the month first ("3/1/24"), which reads as another date to most
    // players outside the US; the numeric form is the same everywhere and as short.
    if (locale.language() == QLocale::English)
        return QStringLiteral("yyyy-MM-dd");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString timeFormat() {
    const QLocale locale;
    return locale.language() == QLocale::English ? QStringLiteral("HH:mm:ss")
                                                 : longTimeFormatWithoutZone(locale);
}

QString dateTimeText(const QDateTime& moment) {
    return DateTimeFormatter().text(moment);
}

QString timeOrDateTimeText(const QDateTime& moment, const QDateTime& now) {
    return moment.date() == now.date() ? moment.time().toString(QStringLiteral("HH:mm:ss"))
                                       : dateTimeText(moment);
}

QString durationText(qint64 seconds, DurationStyle style, DurationUnit smallest) {
    const qsizetype partCount =
        smallest == DurationUnit::Second ? std::size(durationParts) : std::size(durationParts) - 1;
    QString text;
    qint64 rest = std::max<qint64>(seconds, 0);
    for (qsizetype index = 0; index < partCount; ++index) {
        const DurationPart& part = durationParts[index];
        const qint64 count = rest / part.seconds;
        rest %= part.seconds;
        const bool last = index == partCount - 1;
        if (count == 0 && !(last && text.isEmpty()))
            continue;
        const QString partText = durationPartText(part, count, style);
        text = text.isEmpty()
                   ? partText
                   : QCoreApplication::translate("Duration", "%1%2", "two units of a duration")
                         .arg(text, partText);
    }
    return text;
}

DateTimeFormatter::DateTimeFormatter()
    : m_dateFormat(dateFormat())
    , m_timeFormat(timeFormat()) {
    if (m_locale.zeroDigit() == QLatin1String("0")) {
        m_datePieces = plainPieces(m_dateFormat);
        m_timePieces = plainPieces(m_timeFormat);
    }
}

// Runs of one letter are fields, as QLocale reads them; anything else between them is written
// as it stands. A quote, or a field that is not a plain number (a month's or a day's name, AM/PM,
// milliseconds), leaves the format to QLocale.
std::optional<std::vector<DateTimeFormatter::Piece>>
DateTimeFormatter::plainPieces(const QString& format) {
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar character = format.at(i);
        qsizetype end = i + 1;
        if (character.isLetter() || character == QLatin1Char('\'')) {
            while (end < format.size() && format.at(end) == character)
                ++end;
            const int width = int(end - i);
            const char16_t letter = character.unicode();
            const bool plain = letter == u'y' ? width == 2 || width == 4
                               : letter == u'M' || letter == u'd' || letter == u'H' ||
                                       letter == u'm' || letter == u's'
                                   ? width <= 2
                                   : false;
            if (!plain)
                return std::nullopt;
            pieces.push_back({letter, width, {}});
        } else {
            while (end < format.size() && !format.at(end).isLetter() &&
                   format.at(end) != QLatin1Char('\''))
                ++end;
            pieces.push_back({0, 0, format.mid(i, end - i)});
        }
        i = end;
    }
    return pieces;
}

void DateTimeFormatter::append(QString& text, const std::vector<Piece>& pieces, const QDate& date,
                               const QTime& time) {
    for (const Piece& piece : pieces) {
        int value = 0;
        switch (piece.field) {
        case 0:
            text += piece.literal;
            continue;
        case u'y':
            value = piece.width == 2 ? date.year() % 100 : date.year();
            break;
        case u'M':
            value = date.month();
            break;
        case u'd':
            value = date.day();
            break;
        case u'H':
            value = time.hour();
            break;
        case u'm':
            value = time.minute();
            break;
        default:
            value = time.second();
            break;
        }
        char16_t digits[4];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value > 0);
        for (int pad = count; pad < piece.width; ++pad)
            text += QLatin1Char('0');
        while (count > 0)
            text += QChar(digits[--count]);
    }
}

QString DateTimeFormatter::text(const QDateTime& moment) const {
    const QDate date = moment.date();
    const QTime time = moment.time();
    const bool midnight = time == QTime(0, 0);
    // Years of four digits at most; QLocale writes the others (and their signs) its own way.
    if (!m_datePieces || !m_timePieces || date.year() < 1 || date.year() > 9999) {
        const QString day = m_locale.toString(date, m_dateFormat);
        return midnight ? day : day + QLatin1Char(' ') + m_locale.toString(time, m_timeFormat);
    }
    QString text;
    text.reserve(24);
    append(text, *m_datePieces, date, time);
    if (!midnight) {
        text += QLatin1Char(' ');
        append(text, *m_timePieces, date, time);
    }
    return text;
}

QString weekdayText(const QDateTime& moment) {
    return QLocale().toString(moment.date(), QStringLiteral("ddd"));
}

QDateTime localDateTime(const QDate& date, const QTime& time) {
    const QDateTime moment(date, time);
    if (moment.isValid() || !date.isValid() || !time.isValid())
        return moment;
    // The skip is the first change of the clock after the same time a day earlier.
    const QTimeZone::OffsetData skip =
        QTimeZone::systemTimeZone().nextTransition(QDateTime(date.addDays(-1), time));
    return skip.atUtc.toLocalTime();
}

std::optional<QDateTime> parseLocalDateTime(const QString& text) {
    // Exactly four digits for the year: Qt's own parser would also take a sign ("-0500") and
    // give a moment that no date picker, list row or export can show.
    static const QRegularExpression shape(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(trimmed.mid(11), QStringLiteral("HH:mm:ss"));
    // QDateTime reads an invalid time ("24:00:00") as midnight of the same day.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime parsed = localDateTime(date, time);
    if (!isShowableDateTime(parsed))
        return std::nullopt;
    return parsed;
}

QDateTime toWholeSeconds(const QDateTime& moment) {
    return moment.addMSecs(-moment.time().msec());
}

bool isShowableDateTime(const QDateTime& moment) {
    return moment.isValid() && moment.date() >= QDate(1, 1, 1) &&
           moment.date() <= QDate(9999, 12, 31);
}

} // namespace tendrilo
