#include "store/StealListTab.h"

#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Guarded.h"
#include "common/Messages.h"
#include "store/ListExport.h"
#include "ui_StealListTab.h"
#include "widgets/Accessibility.h"
#include "widgets/GridLook.h"
#include "widgets/RowGrid.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFileInfo>
#include <QShowEvent>

#include <array>

namespace tendrilo {

namespace {

struct Column {
    const char16_t* title;
    int width;
};

const std::array<Column, 4> columns = {
    {{u"玩家标记", 100}, {u"果实种类", 80}, {u"成熟时间", 150}, {u"剩余时间（分钟）", 120}}};

QString exportTitle() {
    return QStringLiteral("提示");
}

} // namespace

// The rows of the last list operation, read-only: tags, kinds and times change only through
// the list's own operations.
class ListTableModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const ListView& view() const { return m_view; }
    void setView(ListView view) {
        beginResetModel();
        m_view = std::move(view);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_view.rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const ListRow& row = m_view.rows[size_t(index.row())];
        if (role == Qt::TextAlignmentRole && index.column() == 3)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return row.playerid;
        case 1:
            return row.gsname;
        case 2:
            return ripeningText(row);
        default:
            return row.alltime;
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QString::fromUtf16(columns[size_t(section)].title);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    ListView m_view;
};

StealListTab::StealListTab(const Database& database, const Clock& clock, Dialogs& dialogs,
                           QWidget* parent)
    : QWidget(parent)
    , m_list(database)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , m_model(new ListTableModel(this)) {
    Ui::StealListTab ui;
    ui.setupUi(this);
    m_grid = ui.DBGrid1;
    m_status = ui.Label29;

    m_grid->setModel(m_model);
    applyGridLook(*m_grid);
    useAsRowPicker(*m_grid, [this] { deleteHighlighted(); });
    for (size_t i = 0; i < columns.size(); ++i)
        m_grid->setColumnWidth(int(i), columns[i].width);

    connect(ui.Button6, &QPushButton::clicked, this, &StealListTab::refreshList);
    connect(ui.Button14, &QPushButton::clicked, this, &StealListTab::pruneExpired);
    connect(ui.Button10, &QPushButton::clicked, this, &StealListTab::deleteHighlighted);
    connect(ui.Button7, &QPushButton::clicked, this, &StealListTab::clearList);
    connect(ui.Button9, &QPushButton::clicked, this, &StealListTab::exportToWorkbook);
}

void StealListTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restored minimised window shows its tabs again without anything having changed.
    if (!event->spontaneous())
        showList();
}

void StealListTab::showList() {
    run([this] { return m_list.show(); });
}

void StealListTab::apply(const ListResult& result) {
    if (!result.status.isEmpty())
        showAndAnnounce(m_status, result.status);
    if (result.view)
        m_model->setView(*result.view);
}

template <typename Operation> void StealListTab::run(Operation&& operation) {
    runGuarded(m_dialogs, [&] { apply(operation()); });
}

void StealListTab::refreshList() {
    const QDateTime now = m_clock.now();
    run([&] { return m_list.refresh(now); });
}

void StealListTab::pruneExpired() {
    // The moment is the click, not the answer to the question.
    const QDateTime now = m_clock.now();
    if (!m_dialogs.confirm(messages::deleteRowQuestion()))
        return;
    run([&] { return m_list.prune(now); });
}

void StealListTab::deleteHighlighted() {
    const std::optional<int> row = highlightedRow(*m_grid);
    if (!row) {
        run([this] { return m_list.deleteRow(std::nullopt); });
        return;
    }
    const qint64 id = m_model->view().rows[size_t(*row)].id;
    // The row is looked up before the question, so the question names what is stored and a
    // row that is gone is reported without asking.
    runGuarded(m_dialogs, [&] {
        const std::optional<ListRow> stored = m_list.find(id);
        if (!stored) {
            apply(m_list.missingRow());
            return;
        }
        if (m_dialogs.confirm(StealList::deleteQuestion(*stored)))
            apply(m_list.deleteRow(id));
    });
}

void StealListTab::clearList() {
    if (!m_dialogs.confirm(messages::deleteAllQuestion()))
        return;
    run([this] { return m_list.clear(); });
}

void StealListTab::exportToWorkbook() {
    const ListView& view = m_model->view();
    if (view.order == ListOrder::Closed)
        return;
    if (view.rows.empty()) {
        showAndAnnounce(m_status, nothingToExportText());
        return;
    }
    // A broken install is told before the user picks a name for nothing.
    if (const std::optional<QString> missing = missingWriters()) {
        m_dialogs.error(exportTitle(), *missing);
        return;
    }
    const QString xlsFilter = QStringLiteral("Excel 97-2003 工作簿 (*.xls)");
    const QString xlsxFilter = QStringLiteral("Excel 工作簿 (*.xlsx)");
    // A list longer than a .xls sheet holds opens the dialog on .xlsx, its title saying why.
    const std::optional<QString> tooLongForXls =
        rowCountProblem(qsizetype(view.rows.size()), WorkbookFormat::Xls);
    QString selectedFilter = tooLongForXls ? xlsxFilter : xlsFilter;
    const QString chosen =
        m_dialogs.saveFileName(tooLongForXls.value_or(QString()), QString(),
                               xlsFilter + QStringLiteral(";;") + xlsxFilter, selectedFilter);
    if (chosen.isEmpty())
        return;
    // A name without an extension gets that of the format chosen in the dialog. The dialog
    // asked about the name as chosen; the appended extension may name another file that is
    // already there.
    const QString target = workbookFileName(
        chosen, selectedFilter == xlsxFilter ? WorkbookFormat::Xlsx : WorkbookFormat::Xls);
    if (target != chosen && QFileInfo::exists(target) &&
        !m_dialogs.confirm(
            QStringLiteral("%1 已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(target))))
        return;
    const std::optional<QString> failure = exportList(target, view.rows);
    highlightLastRow();
    if (failure)
        m_dialogs.error(exportTitle(), *failure);
    else
        m_dialogs.information(exportTitle(), exportedMessage());
}

void StealListTab::highlightLastRow() {
    const QModelIndex last = m_model->index(m_model->rowCount() - 1, 0);
    m_grid->setCurrentIndex(last);
    m_grid->scrollTo(last);
}

} // namespace tendrilo
