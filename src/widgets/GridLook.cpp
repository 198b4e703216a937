/*
 * Styles a table view through its two headers, which hold the row height and the title font.
 */
#include "widgets/GridLook.h"

#include <QHeaderView>
#include <QTableView>

namespace tendrilo {

void applyGridLook(QTableView& grid) {
    grid.verticalHeader()->hide();
    // Measured once, from the font the grid has now.
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 6);
    QHeaderView* titles = grid.horizontalHeader();
    QFont titleFont = titles->font();
    titleFont.setBold(true);
    titles->setFont(titleFont);
    titles->setHighlightSections(false);
}

} // namespace tendrilo
