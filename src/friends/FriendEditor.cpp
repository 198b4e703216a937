#include "friends/FriendEditor.h"

#include "app/Settings.h"
#include "common/DesignSize.h"
#include "common/Dialogs.h"
#include "common/Guarded.h"
#include "common/Picture.h"
#include "ui_FriendEditor.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QUrl>

namespace tendrilo {

namespace {

// The picture is drawn at its own size in the top left corner of its frame.
constexpr QSize pictureSize(208, 162);

QPixmap farmPicture(const QColor& background) {
    return svgPicture(QStringLiteral(":/pictures/farm.svg"), pictureSize, background);
}

} // namespace

FriendEditor::FriendEditor(const Database& database, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::FriendEditor>())
    , m_friends(database)
    , m_dialogs(dialogs) {
    m_ui->setupUi(this);
    setModal(true);
    QFont base = font();
    base.setPixelSize(11);
    setFont(base);
    keepDesignSize(this, size());
    move(514, 272);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::ToolTipBase));
    setPalette(background);
    setAutoFillBackground(true);

    QTableWidget* grid = m_ui->DBGrid1;
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setHighlightSections(false);
    QFont titleFont = grid->horizontalHeader()->font();
    titleFont.setBold(true);
    grid->horizontalHeader()->setFont(titleFont);

    m_ui->Image1->setPixmap(farmPicture(background.color(QPalette::Window)));
    m_ui->Image1->installEventFilter(this);
    m_ui->Edit1->installEventFilter(this);

    connect(m_ui->Button1, &QPushButton::clicked, this, &FriendEditor::addTag);
    connect(m_ui->Button2, &QPushButton::clicked, this, &FriendEditor::deleteSelected);
    connect(m_ui->Button4, &QPushButton::clicked, this, &FriendEditor::deleteAll);
    connect(grid, &QTableWidget::cellClicked, this, &FriendEditor::selectRow);
    connect(grid, &QTableWidget::itemChanged, this, &FriendEditor::renameTag);

    run([this] { return m_friends.open(); });
}

FriendEditor::~FriendEditor() = default;

QUrl FriendEditor::boardAddress() {
    return QUrl(QString(settings::ForumHost))
        .resolved(QUrl(QStringLiteral("thread.php?fid-107.html")));
}

bool FriendEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Edit1) {
        // Touching the entry means a new tag is on its way: the clicked row no longer
        // stands for it. Coming back from another window is not touching it.
        const bool entered =
            event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
        if (entered || event->type() == QEvent::KeyPress)
            m_selectedId.reset();
    } else if (watched == m_ui->Image1 && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QDesktopServices::openUrl(boardAddress());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

template <typename Action> void FriendEditor::run(Action&& action) {
    runGuarded(m_dialogs, [&] { apply(action()); });
}

void FriendEditor::apply(const FriendResult& result) {
    if (!result.status.isEmpty())
        m_ui->Label3->setText(result.status);
    if (!result.count.isEmpty())
        m_ui->Label4->setText(result.count);
    if (result.rows)
        showRows(*result.rows);
    if (result.forgetSelection)
        m_selectedId.reset();
    if (result.clearEntry)
        m_ui->Edit1->clear();
}

void FriendEditor::showRows(const std::vector<Friend>& rows) {
    m_rows = rows;
    QTableWidget* grid = m_ui->DBGrid1;
    const QSignalBlocker filling(grid);
    grid->clearContents();
    grid->setRowCount(int(m_rows.size()));
    for (size_t row = 0; row < m_rows.size(); ++row)
        grid->setItem(int(row), 0, new QTableWidgetItem(m_rows[row].player));
}

void FriendEditor::addTag() {
    run([this] { return m_friends.add(m_ui->Edit1->text()); });
}

void FriendEditor::deleteSelected() {
    if (m_selectedId && !m_dialogs.confirm(QStringLiteral("确定要删除该记录吗？")))
        return;
    run([this] { return m_friends.remove(m_selectedId); });
}

void FriendEditor::deleteAll() {
    if (!m_dialogs.confirm(QStringLiteral("确定要删除所有记录吗？")))
        return;
    run([this] { return m_friends.removeAll(); });
}

void FriendEditor::selectRow(int row) {
    m_selectedId = m_rows[size_t(row)].id;
    m_ui->Edit1->setText(m_rows[size_t(row)].player);
}

void FriendEditor::renameTag(QTableWidgetItem* item) {
    const qint64 id = m_rows[size_t(item->row())].id;
    const QString tag = item->text();
    // The grid is rebuilt from the table afterwards, once the edit in place has finished
    // writing the item that is being replaced.
    QMetaObject::invokeMethod(
        this, [this, id, tag] { run([&] { return m_friends.rename(id, tag); }); },
        Qt::QueuedConnection);
}

} // namespace tendrilo
