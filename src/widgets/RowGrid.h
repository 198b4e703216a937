#pragma once

#include <functional>
#include <optional>

class QAbstractItemView;

namespace tendrilo {

// Makes a grid whose rows the user picks to act on: Tab and Shift+Tab leave it instead of
// walking its cells, its current row is always the highlighted one, whatever moved it, and
// the Delete key runs `deleteRow`, as the window's "删除" button does. Call after the grid
// has its model.
void useAsRowPicker(QAbstractItemView& grid, const std::function<void()>& deleteRow);

// The row the user sees highlighted: the current row while it is selected; nullopt when
// nothing is highlighted.
std::optional<int> highlightedRow(const QAbstractItemView& grid);

} // namespace tendrilo
