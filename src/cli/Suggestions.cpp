/*
 * Finds the names a mistyped word may have meant and words them as a question. suggestion takes
 * the closest candidates from nearestNames, which ranks them by editDistance on case-folded text.
 */
#include "cli/Suggestions.h"

#include "cli/CommandLineText.h"

#include <algorithm>
#include <vector>

namespace tendrilo::cli {

namespace {

// Edits between the two texts, a swap of neighbours counting as one (optimal string alignment).
qsizetype editDistance(const QString& a, const QString& b) {
    const qsizetype rows = a.size() + 1;
    const qsizetype columns = b.size() + 1;
    // Cell (i, j) holds the cost of turning the first i characters of a into the first j of b; the
    // table is stored row after row.
    std::vector<qsizetype> cost(std::size_t(rows * columns));
    const auto at = [&](qsizetype i, qsizetype j) -> qsizetype& {
        return cost[std::size_t(i * columns + j)];
    };
    for (qsizetype i = 0; i < rows; ++i)
        at(i, 0) = i;
    for (qsizetype j = 0; j < columns; ++j)
        at(0, j) = j;
    for (qsizetype i = 1; i < rows; ++i) {
        for (qsizetype j = 1; j < columns; ++j) {
            const qsizetype change = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
            // For "ilst" and "list" plain edits cost 2, but the swapped pair takes cell (0, 0)
            // plus 1, so the distance is 1.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(rows - 1, columns - 1);
}

QStringList nearestNames(const QString& word, const QStringList& candidates) {
    constexpr qsizetype mostEdits = 2;
    const QString folded = word.toCaseFolded();
    // Starts one above the limit, so the first accepted candidate becomes the best; later ties are
    // added in candidate order.
    qsizetype best = mostEdits + 1;
    QStringList nearest;
    for (const QString& candidate : candidates) {
        const qsizetype distance = editDistance(folded, candidate.toCaseFolded());
        // Short words allow fewer edits: with three letters, two edits give 4 > 3 and are refused,
        // while one gives 2 and passes.
        if (distance > mostEdits || 2 * distance > std::max(word.size(), candidate.size()))
            continue;
        if (distance < best) {
            best = distance;
            nearest.clear();
        }
        if (distance == best)
            nearest.append(candidate);
    }
    return nearest;
}

} // namespace

QString suggestion(const QString& word, const QStringList& candidates, const QString& prefix) {
    QStringList nearest = nearestNames(word, candidates);
    if (nearest.isEmpty())
        return QString();
    QString names = prefix + nearest.first();
    for (qsizetype i = 1; i < nearest.size(); ++i)
        names = CommandLine::tr("%1 或 %2").arg(names, prefix + nearest.at(i));
    return CommandLine::tr("您是不是要输入 %1？").arg(names);
}

} // namespace tendrilo::cli
