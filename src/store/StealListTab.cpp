#include "store/StealListTab.h"

#include "common/Clock.h"
#include "common/DateTimeText.h"
#include "common/Dialogs.h"
#include "common/Guarded.h"
#include "common/Log.h"
#include "common/Messages.h"
#include "common/UserSettings.h"
#include "growth/HarvestSchedule.h"
#include "growth/KindNames.h"
#include "store/ChangeWatcher.h"
#include "store/ListExport.h"
#include "store/ListModel.h"
#include "ui_StealListTab.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/GridLook.h"
#include "widgets/RowGrid.h"
#include "widgets/UndoStep.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

namespace tendrilo {

namespace {

constexpr std::array<int, 4> gridColumnWidths = {100, 80, 150, 120};

// What the longest of `texts` needs in a cell, measured as the grid measures a cell for its
// own column fitting, in the bold of the row that ripens next.
int cellWidth(const QTableView& grid, const QStringList& texts) {
    QStyleOptionViewItem cell;
    cell.initFrom(&grid);
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.font = grid.font();
    cell.font.setBold(true);
    cell.fontMetrics = QFontMetrics(cell.font);
    int width = 0;
    for (const QString& text : texts) {
        cell.text = text;
        width = std::max(
            width,
            grid.style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, &grid).width());
    }
    // A cell's grid line takes the last pixel of its column.
    return width + (grid.showGrid() ? 1 : 0);
}

// The design's column widths, or what a column's title and the longest text it can show need
// under the running style and font where that is more: English kind names are longer than the
// Chinese ones the widths were made for. A tag is the user's own and may be of any length.
std::array<int, 4> columnWidths(const QTableView& grid) {
    QStringList kinds;
    for (const QString& name : AllKinds())
        kinds.append(kindDisplayName(name));
    const QDateTime late(QDate(2024, 12, 28), QTime(23, 59, 58));
    const qint64 longestDay = (23 * 60 + 59) * 60;
    const std::array<QStringList, 4> longest = {
        QStringList(), kinds, QStringList{dateTimeText(late)},
        QStringList{timeLeftText(late, late.addSecs(-longestDay)),
                    timeLeftText(late, late.addSecs(longestDay))}};
    const QHeaderView& titles = *grid.horizontalHeader();
    const int titleMargin = titles.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &titles);
    std::array<int, 4> widths = gridColumnWidths;
    for (size_t column = 0; column < widths.size(); ++column) {
        const QString title = grid.model()->headerData(int(column), Qt::Horizontal).toString();
        widths[column] =
            std::max({widths[column], cellWidth(grid, longest[column]),
                      titles.fontMetrics().horizontalAdvance(title) + 2 * titleMargin});
    }
    return widths;
}

QString exportTitle() {
    return StealListTab::tr("提示");
}

const QString exportFolderKey = QStringLiteral("export/folder");

// Where the save dialog opens: the folder of the last export while it is there, else the user's
// documents, else home. Never the working directory, which for a start from the desktop is
// wherever the launcher happened to be.
QString exportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString& folder : {UserSettings().value(exportFolderKey).toString(), documents}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

// The row that ripens next in bold, overdue rows greyed.
class RowStateLook final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        switch (ListModel::RowState(index.data(ListModel::RowStateRole).toInt())) {
        case ListModel::RowState::Next:
            option->font.setBold(true);
            break;
        case ListModel::RowState::Overdue:
            option->palette.setColor(QPalette::Text,
                                     option->palette.color(QPalette::Disabled, QPalette::Text));
            break;
        case ListModel::RowState::Waiting:
            break;
        }
    }
};

} // namespace

StealListTab::StealListTab(Database& database, const Clock& clock, Dialogs& dialogs,
                           QWidget* parent)
    : QWidget(parent)
    , m_list(database, ViewRows::IdsOnly, RemovedRowsKept::Yes)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , m_model(new ListModel(m_list, this))
    , m_watcher(new ChangeWatcher(database, *this))
    , m_worker(new ListWorker(database.path(),
                              {[this](int percent) {
                                   m_percent = percent;
                                   if (!m_progressDelay->isActive())
                                       showProgress();
                               },
                               [this](const QString& message) {
                                   endLongOperation();
                                   m_dialogs.error(message);
                               }},
                              this))
    , m_progressDelay(new QTimer(this)) {
    Ui::StealListTab ui;
    ui.setupUi(this);
    keepDesignFloors(*this);
    m_grid = ui.DBGrid1;
    m_status = ui.Label29;
    m_conflicting = {ui.Button6, ui.Button14, ui.Button10, ui.Button7, ui.Button9};
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(500);
    connect(m_progressDelay, &QTimer::timeout, this, &StealListTab::showProgress);

    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new RowStateLook(m_grid));
    applyGridLook(*m_grid);
    useAsRowPicker(*m_grid, [this] { deleteHighlighted(); });
    const std::array<int, 4> widths = columnWidths(*m_grid);
    for (size_t i = 0; i < widths.size(); ++i)
        m_grid->setColumnWidth(int(i), widths[i]);
    // The grid grows with the window; at its least it shows every column whole.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setMinimumWidth(
        std::max(m_grid->minimumWidth(),
                 std::accumulate(widths.begin(), widths.end(), 0) + 2 * m_grid->frameWidth() +
                     m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid)));

    connect(ui.Button6, &QPushButton::clicked, this, &StealListTab::refreshList);
    connect(ui.Button14, &QPushButton::clicked, this, &StealListTab::pruneExpired);
    connect(ui.Button10, &QPushButton::clicked, this, &StealListTab::deleteHighlighted);
    connect(ui.Button7, &QPushButton::clicked, this, &StealListTab::clearList);
    connect(ui.Button9, &QPushButton::clicked, this, &StealListTab::exportToWorkbook);
    connect(m_watcher, &ChangeWatcher::changedElsewhere, this, &StealListTab::followDatabase);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &StealListTab::rememberHighlightedRow);

    m_undoActions = addUndoActions(*this, m_undoStack);
    m_grid->addAction(m_undoActions.first);
    m_grid->addAction(m_undoActions.second);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Woken when the first text of a row shown changes, so the time left is never stale.
    m_timeMover.setSingleShot(true);
    m_timeMover.setTimerType(Qt::PreciseTimer);
    connect(&m_timeMover, &QTimer::timeout, this, &StealListTab::moveTimeOn);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &StealListTab::planTimeMove);
}

void StealListTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restored minimised window shows its tabs again without anything having changed.
    if (!event->spontaneous())
        showList();
    else
        moveTimeOn();
}

void StealListTab::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timeMover.stop();
}

void StealListTab::moveTimeOn() {
    try {
        m_model->setNow(m_clock.now());
    } catch (const Error& error) {
        // Nobody asked for this; the next list operation reports the failure.
        qCWarning(lcTendrilo).noquote() << error.message();
    }
    planTimeMove();
}

// Within a minute at the latest, so a suspend or a change of the clock is caught.
void StealListTab::planTimeMove() {
    if (!isVisible())
        return;
    const int last = m_grid->rowAt(m_grid->viewport()->height() - 1);
    const std::optional<qint64> wait = m_model->msecsToNextChange(
        std::max(0, m_grid->rowAt(0)), last < 0 ? m_model->rowCount() - 1 : last);
    m_timeMover.start(int(std::min<qint64>(wait.value_or(60000), 60000)));
}

void StealListTab::showList() {
    reload(ListOrder::Store);
}

// The grid shows the list as stored now, in its view order, with the highlight on the row it
// was on when that row is still there.
void StealListTab::followDatabase() {
    reload(m_model->order() == ListOrder::Sorted ? ListOrder::Sorted : ListOrder::Store);
}

void StealListTab::reload(ListOrder order) {
    const std::optional<ListRow> highlighted =
        highlightedRow(*m_grid) ? m_highlighted : std::nullopt;
    runGuarded(m_dialogs, [&] {
        m_model->show(order);
        if (highlighted) {
            if (const std::optional<int> row = rowLike(*highlighted))
                highlight(*row);
        }
    });
    moveTimeOn();
}

std::optional<int> StealListTab::rowLike(const ListRow& row) const {
    if (const std::optional<int> same = m_model->rowOf(row.id))
        return same;
    for (const qint64 id : m_list.idsOfRowsLike(row)) {
        if (const std::optional<int> like = m_model->rowOf(id))
            return like;
    }
    return std::nullopt;
}

void StealListTab::highlight(int row) {
    const QModelIndex index = m_model->index(row, 0);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void StealListTab::rememberHighlightedRow() {
    m_highlighted.reset();
    if (const std::optional<int> row = highlightedRow(*m_grid)) {
        try {
            m_highlighted = m_model->listRow(*row);
        } catch (const Error&) {
            // Not found again after another program's rebuild; nothing else depends on it.
        }
    }
}

void StealListTab::apply(ListResult result) {
    if (!result.status.isEmpty())
        showAndAnnounce(m_status, result.status);
    if (result.view) {
        if (result.view->ids.empty())
            m_model->show(result.view->order);
        else
            m_model->show(result.view->order, std::move(result.view->ids));
        // A new view starts at its top, where a refresh puts the most overdue rows.
        m_grid->scrollToTop();
        moveTimeOn();
    }
}

void StealListTab::keepForUndo(ListResult& result, const QString& text,
                               std::optional<ListOrder> redoneOrder) {
    if (result.removed.rows.empty())
        return;
    // Shared by the two directions: each puts the ids the rows have now in it. A pruning of a
    // long list took out many rows: they are moved, not copied.
    const auto removed = std::make_shared<RemovedRows>(std::move(result.removed));
    const auto step = [this](auto&& work) {
        bool done = false;
        runGuarded(m_dialogs, [&] {
            apply(work());
            done = true;
        });
        return done;
    };
    m_undoStack.push(new UndoStep(
        text,
        [this, removed, step] {
            return step([&] { return m_list.restore(*removed, m_model->order()); });
        },
        [this, removed, step, text, redoneOrder] {
            return step([&] {
                ListResult redone =
                    m_list.removeAgain(*removed, redoneOrder.value_or(m_model->order()));
                redone.status = messages::redoneMessage(text);
                return redone;
            });
        }));
}

template <typename Operation> void StealListTab::run(Operation&& operation) {
    runGuarded(m_dialogs, [&] { apply(operation()); });
}

template <typename Job, typename Done>
void StealListTab::runOnWorker(const QString& busyText, Job job, Done done) {
    if (!m_worker->start(std::move(job), [this, done = std::move(done)](auto result) {
            endLongOperation();
            done(std::move(result));
        }))
        return;
    m_busyText = busyText;
    m_statusBefore = m_status->text();
    m_percent.reset();
    // A control that is disabled with the focus hands it on to the next one, which may be the
    // grid, and a grid that gets the focus highlights its first row: the focus waits instead,
    // and comes back at the end.
    QWidget* focused = QApplication::focusWidget();
    m_refocus =
        std::find(m_conflicting.begin(), m_conflicting.end(), focused) != m_conflicting.end()
            ? focused
            : nullptr;
    if (m_refocus)
        m_refocus->clearFocus();
    enableConflicting(false);
    // An undo writes on the window's connection, which would wait for the worker's.
    m_undoActions.first->setEnabled(false);
    m_undoActions.second->setEnabled(false);
    m_watcher->hold(true);
    m_progressDelay->start();
    emit workerBusy(true);
}

template <typename Job>
void StealListTab::changeOnWorker(const QString& busyText, Job job,
                                  std::function<void(ListResult&)> finished) {
    struct Changed {
        ListResult result;
        // The id the highlighted row has now.
        std::optional<qint64> highlight;
    };
    const std::optional<ListRow> highlighted =
        highlightedRow(*m_grid) ? m_highlighted : std::nullopt;
    runOnWorker(
        busyText,
        [job = std::move(job), highlighted](StealList& list, const Progress& progress) {
            Changed changed{job(list, progress), std::nullopt};
            // The rebuild gave every row a new id: the highlighted one is found again by what
            // it holds, here, where reading the list keeps no one waiting.
            if (highlighted) {
                const std::vector<qint64> ids = list.idsOfRowsLike(*highlighted);
                if (!ids.empty())
                    changed.highlight = ids.front();
            }
            return changed;
        },
        [this, finished = std::move(finished)](Changed changed) {
            if (finished)
                finished(changed.result);
            runGuarded(m_dialogs, [&] {
                apply(std::move(changed.result));
                if (changed.highlight) {
                    if (const std::optional<int> row = m_model->rowOf(*changed.highlight))
                        highlight(*row);
                }
            });
        });
}

void StealListTab::showProgress() {
    if (!m_worker->busy())
        return;
    m_status->setText(m_percent ? QStringLiteral("%1 %2%").arg(m_busyText).arg(*m_percent)
                                : m_busyText);
}

void StealListTab::endLongOperation() {
    // The busy text gives way to what was there before, unless the result brings its own.
    if (!m_progressDelay->isActive())
        m_status->setText(m_statusBefore);
    m_progressDelay->stop();
    enableConflicting(true);
    if (m_refocus && !QApplication::focusWidget())
        m_refocus->setFocus();
    m_undoActions.first->setEnabled(m_undoStack.canUndo());
    m_undoActions.second->setEnabled(m_undoStack.canRedo());
    // What the worker's own connection committed is no change made elsewhere.
    m_watcher->hold(false);
    m_watcher->acknowledge();
    emit workerBusy(false);
}

void StealListTab::enableConflicting(bool enabled) {
    for (QWidget* control : m_conflicting)
        control->setEnabled(enabled);
}

void StealListTab::refreshList() {
    const QDateTime now = m_clock.now();
    changeOnWorker(tr("正在刷新…"), [now](StealList& list, const Progress& progress) {
        return list.refresh(now, progress);
    });
}

void StealListTab::pruneExpired() {
    // The moment is the click, not the answer to the question.
    const QDateTime now = m_clock.now();
    // Counting reads every row of the list: on the worker thread too.
    runOnWorker(
        tr("正在查找过期记录…"),
        [now](StealList& list, const Progress&) { return list.expiredCount(now); },
        [this, now](int expired) {
            // With nothing to delete, the pruning only writes fresh minutes: nothing to ask. The
            // buttons stay off while the question is open, as they are while the worker runs.
            if (expired > 0) {
                enableConflicting(false);
                const bool confirmed =
                    m_dialogs.confirm(tr("删除过期记录"), StealList::pruneQuestion(expired),
                                      messages::deleteAction());
                enableConflicting(true);
                if (!confirmed)
                    return;
            }
            changeOnWorker(
                tr("正在删除过期记录…"),
                [now](StealList& list, const Progress& progress) {
                    return list.prune(now, progress);
                },
                [this](ListResult& result) {
                    keepForUndo(result,
                                tr("删除 %n 条过期记录", nullptr, int(result.removed.rows.size())),
                                ListOrder::Store);
                });
        });
}

void StealListTab::deleteHighlighted() {
    // The Delete key stays live while the worker writes; the window's delete would wait for it.
    if (m_worker->busy())
        return;
    // Another program may have renumbered the rows within the last second.
    m_watcher->check();
    const std::optional<int> row = highlightedRow(*m_grid);
    if (!row) {
        run([this] { return m_list.deleteRow(std::nullopt); });
        return;
    }
    const qint64 id = m_model->idAt(*row);
    const ListOrder order = m_model->order();
    // The row is looked up before the question, so the question names what is stored and a
    // row that is gone is reported without asking.
    runGuarded(m_dialogs, [&] {
        const std::optional<ListRow> stored = m_list.find(id);
        if (!stored) {
            showAndAnnounce(m_status, m_list.missingRow().status);
            reload(order);
            return;
        }
        if (!m_dialogs.confirm(messages::deleteRowTitle(), StealList::deleteQuestion(*stored),
                               messages::deleteAction()))
            return;
        // Another program may have rebuilt the list while the question was open, giving the
        // row a new id: it is the one with the same tag, kind and ripening.
        const std::vector<qint64> like = m_list.idsOfRowsLike(*stored);
        const qint64 target = like.empty() || std::find(like.begin(), like.end(), id) != like.end()
                                  ? id
                                  : like.front();
        ListResult result = m_list.deleteRow(target);
        const std::optional<int> shown = m_model->rowOf(target);
        showAndAnnounce(m_status, result.status);
        if (result.refused || !shown) {
            reload(order);
        } else {
            // One row less, and the highlight on its neighbour: the next row, or the one
            // before at the end.
            m_model->removeListRow(*shown);
            if (m_model->rowCount() > 0)
                highlight(std::min(*shown, m_model->rowCount() - 1));
            moveTimeOn();
        }
        keepForUndo(result, tr("删除 %1").arg(rowLine(*stored, ripeningText(*stored))),
                    std::nullopt);
    });
}

void StealListTab::clearList() {
    if (!m_dialogs.confirm(messages::deleteAllTitle(), messages::deleteAllQuestion(),
                           messages::deleteAllTitle()))
        return;
    changeOnWorker(
        tr("正在清空…"), [](StealList& list, const Progress&) { return list.clear(); },
        [this](ListResult& result) { keepForUndo(result, tr("清空列表"), ListOrder::Closed); });
}

void StealListTab::exportToWorkbook() {
    if (m_model->rowCount() == 0) {
        showAndAnnounce(m_status, nothingToExportText());
        return;
    }
    // A broken install is told before the user picks a name for nothing.
    if (const std::optional<QString> missing = missingWriters()) {
        m_dialogs.error(exportTitle(), *missing);
        return;
    }
    const QString xlsFilter = tr("Excel 97-2003 工作簿 (*.xls)");
    const QString xlsxFilter = tr("Excel 工作簿 (*.xlsx)");
    // A list longer than a .xls sheet holds opens the dialog on .xlsx, its title saying why.
    const std::optional<QString> tooLongForXls =
        rowCountProblem(qsizetype(m_model->rowCount()), WorkbookFormat::Xls);
    QString selectedFilter = tooLongForXls ? xlsxFilter : xlsFilter;
    const QString chosen =
        m_dialogs.saveFileName(tooLongForXls.value_or(QString()), exportFolder(),
                               xlsFilter + QStringLiteral(";;") + xlsxFilter, selectedFilter);
    if (chosen.isEmpty())
        return;
    UserSettings().setValue(exportFolderKey, QFileInfo(chosen).absolutePath());
    // A name without an extension gets that of the format chosen in the dialog. The dialog
    // asked about the name as chosen; the appended extension may name another file that is
    // already there.
    const QString target = workbookFileName(
        chosen, selectedFilter == xlsxFilter ? WorkbookFormat::Xlsx : WorkbookFormat::Xls);
    if (target != chosen && QFileInfo::exists(target) &&
        !m_dialogs.confirm(tr("替换文件"),
                           tr("%1 已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(target)),
                           tr("替换")))
        return;
    // The rows shown, in the order shown; the highlight stays where the user left it, so the
    // next "删除" names that row.
    runOnWorker(
        tr("正在导出…"),
        [target, ids = m_model->ids()](StealList& list, const Progress& progress) {
            return exportList(target, list, ids, progress);
        },
        [this, rows = m_model->rowCount()](const std::optional<QString>& failure) {
            if (failure)
                m_dialogs.error(exportTitle(), *failure);
            else
                m_dialogs.information(exportTitle(), exportedMessage(rows));
        });
}

} // namespace tendrilo
