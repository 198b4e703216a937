/*
 * Shows the steal list in a table view while holding only the ids of its rows; the rows themselves
 * are read from the store a page at a time when a cell is asked for. show() sets the ids and their
 * order, and the cached pages, which are keyed by position, are dropped whenever the ids change.
 * setNow() supplies the moment against which data() works out the time left and the state of a
 * row, so it has to be called again as time passes. msecsToNextChange() says how long the texts on
 * display remain right.
 */
#include "store/ListModel.h"

#include "common/Error.h"
#include "common/Log.h"
#include "growth/KindNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace tendrilo {

namespace {

// A page fills a screen of rows several times over; a few of them cover scrolling back and forth
// and the export's chunks.
constexpr size_t pageRows = 256;
// 8 pages of 256 rows keep at most 2048 rows cached between calls.
constexpr size_t keptPages = 8;

const std::array<const char*, 4> titles = {
    QT_TRANSLATE_NOOP("ListModel", "玩家标记"), QT_TRANSLATE_NOOP("ListModel", "果实种类"),
    QT_TRANSLATE_NOOP("ListModel", "成熟时间"), QT_TRANSLATE_NOOP("ListModel", "剩余时间")};

} // namespace

ListModel::ListModel(const StealList& list, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(list) {}

void ListModel::show(ListOrder order) {
    // The ids are read before the reset begins, so a failing read leaves the model as it was.
    show(order, m_list.viewIds(order));
}

// `m_now` and `m_next` are not touched here; they keep their values until the next setNow().
void ListModel::show(ListOrder order, std::vector<qint64> ids) {
    beginResetModel();
    m_order = order;
    m_ids = std::move(ids);
    m_pages.clear();
    endResetModel();
}

// `row` must be an existing row: neither the erase nor beginRemoveRows() checks it.
void ListModel::removeListRow(int row) {
    beginRemoveRows({}, row, row);
    m_ids.erase(m_ids.begin() + row);
    // The pages after it would be one row off.
    m_pages.clear();
    endRemoveRows();
}

void ListModel::setNow(const QDateTime& now) {
    // Read before `m_now` is set, so that if this throws, `m_now` and `m_next` still belong
    // together.
    std::vector<ListRow> next = m_list.ripeningRows(now, std::nullopt, 1);
    m_now = now;
    m_next = next.empty() ? std::nullopt : std::optional(std::move(next.front()));
    // Time left and row state both depend on the moment, so the whole table is announced as
    // changed. An empty list has no last row to name: the index would be row -1.
    if (!m_ids.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::optional<qint64> ListModel::msecsToNextChange(int first, int last) const {
    std::optional<qint64> soonest;
    const auto until = [&soonest](qint64 ms) { soonest = std::min(soonest.value_or(ms), ms); };
    // Counts even when that row is outside `first` to `last`. The floor of 1 keeps a ripening that
    // is due or past from giving a zero or negative wait.
    if (m_next)
        until(std::max<qint64>(1, m_now.msecsTo(m_next->tqtime)));
    for (int row = std::max(first, 0); row <= std::min(last, rowCount() - 1); ++row) {
        const std::optional<ListRow> shown = shownRow(row);
        // A row without a readable ripening shows its stored minutes, which do not change with
        // time.
        if (!shown || !shown->tqtime.isValid())
            continue;
        // Negative once overdue, hence the second addition and remainder below, as % keeps the
        // sign in C++. With 100000 ms left the wait is 70000 % 60000 + 1 = 10001, which brings the
        // time left to 89999, just past the one and a half minute mark.
        const qint64 left = m_now.msecsTo(shown->tqtime);
        // The rounded minutes change when the time left passes a half minute; the text becomes
        // "overdue" when it passes zero.
        until(((left - 30000) % 60000 + 60000) % 60000 + 1);
        // Zero can come before the next half minute: with 20000 ms left the step above gives
        // 50001, but the text turns overdue after 20000.
        if (left > 0)
            until(left);
    }
    return soonest;
}

std::optional<int> ListModel::rowOf(qint64 id) const {
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    if (found == m_ids.end())
        return std::nullopt;
    return int(found - m_ids.begin());
}

// Row 300 is slot 44 of page 1. The slot is nullopt when the row no longer exists in the store.
// `row` must be in range.
std::optional<ListRow> ListModel::listRow(int row) const {
    return page(row / int(pageRows))[size_t(row) % pageRows];
}

// Keeps the pages in order of use, the latest in front, so the one dropped from the back is the
// least recently used. The reference holds only until its page is dropped or the cache is cleared,
// so callers copy the row out.
const ListModel::Page& ListModel::page(int number) const {
    const auto cached = std::find_if(m_pages.begin(), m_pages.end(),
                                     [number](const auto& page) { return page.first == number; });
    if (cached != m_pages.end()) {
        m_pages.splice(m_pages.begin(), m_pages, cached);
    } else {
        const size_t first = size_t(number) * pageRows;
        // readPage() runs before the page is inserted, so a failed read leaves nothing in the
        // cache and the next request tries again.
        m_pages.emplace_front(number, readPage(first, first + pageRows));
        if (m_pages.size() > keptPages)
            m_pages.pop_back();
    }
    return m_pages.front().second;
}

ListModel::Page ListModel::readPage(size_t first, size_t end) const {
    // The last page may be short: with 300 ids, page 1 covers positions 256 to 299.
    end = std::min(end, m_ids.size());
    return m_list.rowsWithIds(
        std::vector<qint64>(m_ids.begin() + qsizetype(first), m_ids.begin() + qsizetype(end)));
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_ids.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(titles.size());
}

std::optional<ListRow> ListModel::shownRow(int row) const {
    try {
        return listRow(row);
    } catch (const Error& error) {
        // A view paints from here and cannot report; the next list operation will.
        qCWarning(lcTendrilo).noquote() << error.message();
        return std::nullopt;
    }
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // This and the role check below come before shownRow(), so roles that need no row cause no
    // read from the store.
    if (role == Qt::TextAlignmentRole && index.column() == 3)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != RowStateRole)
        return {};
    const std::optional<ListRow> row = shownRow(index.row());
    if (!row)
        return {};
    if (role == RowStateRole) {
        // Rows of one second ripen together: all of them are next.
        if (m_next && row->tqtime == m_next->tqtime)
            return int(RowState::Next);
        // A ripening exactly at `m_now` counts as overdue, unless it is the next one, which was
        // tested first. An unreadable ripening is reported as waiting.
        const bool overdue = row->tqtime.isValid() && m_now.isValid() && row->tqtime <= m_now;
        return int(overdue ? RowState::Overdue : RowState::Waiting);
    }
    switch (index.column()) {
    case 0:
        return tagDisplayName(row->playerid);
    case 1:
        return kindDisplayName(row->gsname);
    case 2:
        return ripeningText(*row);
    default:
        // A ripening that cannot be read has only the minutes it was stored with.
        if (!row->tqtime.isValid() || !m_now.isValid())
            return row->alltime;
        return timeLeftText(row->tqtime, m_now);
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Translated on each call, so the heads follow the language in use at that time.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QCoreApplication::translate("ListModel", titles[size_t(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace tendrilo
