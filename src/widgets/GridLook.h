#pragma once

class QTableView;

namespace tendrilo {

// The look the program's grids share: no row numbers, rows one text line high, bold column
// titles that do not light up with the selection.
void applyGridLook(QTableView& grid);

} // namespace tendrilo
