#pragma once

#include "store/StealList.h"

#include <QAbstractTableModel>

#include <list>
#include <optional>
#include <vector>

namespace tendrilo {

// The steal order list as a read-only table for a view: it keeps only the ids of its rows, in
// the order of the view, and reads the rows a view asks for from the store, a page at a time,
// keeping the last few pages. So its cost follows what is on screen, not the length of the list.
// A row that vanished since the ids were read shows empty cells until the next show().
// The last column shows the time left until each row ripens, as of the moment given to setNow(),
// not the minutes stored: those are only as fresh as the last refresh.
class ListModel final : public QAbstractTableModel {
public:
    // What RowStateRole gives for a row (as an int), for a view to draw it apart.
    enum class RowState { Waiting, Next, Overdue };
    static constexpr int RowStateRole = Qt::UserRole + 1;

    explicit ListModel(const StealList& list, QObject* parent = nullptr);

    ListOrder order() const { return m_order; }
    // The moment the times left are measured from; finds the row that ripens next and tells the
    // views that the last column changed (they repaint only the rows they show). Throws Error.
    void setNow(const QDateTime& now);
    // How long from the moment of setNow() until the text or state of one of the rows from
    // `first` to `last` changes, or the next row ripens (which moves the mark); nullopt when
    // none will.
    std::optional<qint64> msecsToNextChange(int first, int last) const;
    // Reads the ids of the list in `order` (Closed: none) and resets. Throws Error.
    void show(ListOrder order);
    // The same with the ids at hand, read nothing.
    void show(ListOrder order, std::vector<qint64> ids);
    // Takes out one row without reading anything; the rest keep their order.
    void removeListRow(int row);

    qint64 idAt(int row) const { return m_ids[size_t(row)]; }
    // The position of the row with `id`; nullopt when it is not shown.
    std::optional<int> rowOf(qint64 id) const;
    // The row at `row` as read from the store; nullopt when it vanished. Throws Error.
    std::optional<ListRow> listRow(int row) const;
    // The ids of the rows shown, in the order shown.
    const std::vector<qint64>& ids() const { return m_ids; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    using Page = std::vector<std::optional<ListRow>>;
    const Page& page(int number) const;
    Page readPage(size_t first, size_t end) const;

    std::optional<ListRow> shownRow(int row) const;

    const StealList& m_list;
    QDateTime m_now;
    // The row that ripens first after m_now, and when.
    std::optional<ListRow> m_next;
    ListOrder m_order = ListOrder::Closed;
    std::vector<qint64> m_ids;
    // The pages read, the most recently used first.
    mutable std::list<std::pair<int, Page>> m_pages;
};

} // namespace tendrilo
