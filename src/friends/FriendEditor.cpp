#include "friends/FriendEditor.h"

#include "common/Dialogs.h"
#include "common/Guarded.h"
#include "common/Links.h"
#include "common/Messages.h"
#include "store/ChangeWatcher.h"
#include "ui_FriendEditor.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/GridLook.h"
#include "widgets/Picture.h"
#include "widgets/RowGrid.h"
#include "widgets/TextColour.h"
#include "widgets/UndoStep.h"
#include "widgets/WebPage.h"

#include <QAbstractItemDelegate>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QUrl>

#include <memory>

namespace tendrilo {

namespace {

// The picture is drawn at its own size in the top left corner of its frame.
constexpr QSize pictureSize(208, 162);

// The captions the picture file holds, in Chinese; the picture shows them in the current language.
constexpr const char* farmCaptions[] = {
    QT_TRANSLATE_NOOP("tendrilo::FriendEditor", "技术支持：Fenwold 农场论坛"),
    QT_TRANSLATE_NOOP("tendrilo::FriendEditor", "农场"),
    QT_TRANSLATE_NOOP("tendrilo::FriendEditor", "牧场"),
    QT_TRANSLATE_NOOP("tendrilo::FriendEditor", "论坛"),
};

QPixmap farmPicture(const QColor& background) {
    QFile file(QStringLiteral(":/pictures/farm.svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // Whole texts only: "农场" is also part of the credit line.
    for (const char* caption : farmCaptions) {
        svg.replace(QByteArray('>' + QByteArray(caption) + '<'),
                    '>' + FriendEditor::tr(caption).toHtmlEscaped().toUtf8() + '<');
    }
    return svgPicture(svg, pictureSize, background);
}

bool isNavigationKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

FriendEditor::FriendEditor(Database& database, Dialogs& dialogs, QWidget* parent,
                           FriendEdits* edits)
    : QDialog(parent)
    , m_friends(database)
    , m_dialogs(dialogs)
    , m_edits(edits ? *edits : m_ownEdits) {
    m_edits.m_shown = this;
    Ui::FriendEditor ui;
    ui.setupUi(this);
    keepDesignFloors(*this);
    m_grid = ui.DBGrid1;
    m_picture = ui.Image1;
    m_tagEntry = ui.Edit1;
    m_status = ui.Label3;
    m_count = ui.Label4;
    setModal(true);
    move(514, 272);
    QPalette background = palette();
    // The note colours of a tooltip, both of them: a style with dark tooltips (GNOME's) would
    // leave the window's own dark text on them.
    background.setColor(QPalette::Window, background.color(QPalette::ToolTipBase));
    background.setColor(QPalette::WindowText, background.color(QPalette::ToolTipText));
    setPalette(background);
    setAutoFillBackground(true);
    setTextColour(*m_tagEntry, layoutPurple, QPalette::Base);
    setTextColour(*m_count, layoutPurple, QPalette::Window);

    applyGridLook(*m_grid);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    useAsRowPicker(*m_grid, [this] { deleteHighlighted(); });
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    setRowChosen(false);

    m_picture->setPixmap(farmPicture(background.color(QPalette::Window)));
    exposeAsLink(m_picture, [this] {
        if (const QString failure = openWebPage(this, boardAddress()); !failure.isEmpty())
            m_status->setText(failure);
    });
    m_tagEntry->installEventFilter(this);

    connect(ui.Button1, &QPushButton::clicked, this, &FriendEditor::addTag);
    connect(ui.Button2, &QPushButton::clicked, this, &FriendEditor::deleteHighlighted);
    connect(ui.Button4, &QPushButton::clicked, this, &FriendEditor::deleteAll);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &FriendEditor::showHighlightedTag);
    // A typed tag is a new one: the highlighted row no longer stands for the entry.
    connect(m_tagEntry, &QLineEdit::textEdited, this, &FriendEditor::dropHighlight);
    connect(m_grid, &QTableWidget::itemChanged, this, &FriendEditor::renameTag);
    // Another program's change to the friend list shows while the editor is open.
    connect(new ChangeWatcher(database, *this), &ChangeWatcher::changedElsewhere, this,
            &FriendEditor::followDatabase);
    // Queued, so that an edit that ends by writing its tag is renamed first.
    connect(
        m_grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this] {
            if (std::exchange(m_reloadAfterEdit, false))
                followDatabase();
        },
        Qt::QueuedConnection);
    addUndoActions(*this, m_edits.m_steps);

    run([this] { return m_friends.all(); });
    // Every opening starts at the empty entry with no row highlighted, so the first keys typed
    // make a new tag and never land in a stored one.
    m_tagEntry->setFocus(Qt::OtherFocusReason);
}

FriendEditor::~FriendEditor() {
    m_edits.m_shown = nullptr;
}

QUrl FriendEditor::boardAddress() {
    return QUrl(QString(links::ForumHost))
        .resolved(QUrl(QStringLiteral("thread.php?fid-107.html")));
}

bool FriendEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isNavigationKey(*key))
            setRowChosen(true);
        // Return would go on to the window's default button, "添加", and add the highlighted
        // tag a second time.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    } else if (watched == m_grid->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                                 event->type() == QEvent::MouseButtonDblClick)) {
        setRowChosen(true);
    } else if (watched == m_tagEntry) {
        // Clicking into the entry means a new tag is on its way. Tab only passes through it
        // on the way from the grid to the buttons.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            dropHighlight();
        // The entry undoes its own typing first; with none to undo, Ctrl+Z undoes the last
        // change to the list.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->matches(QKeySequence::Undo) && !m_tagEntry->isUndoAvailable()) ||
                (key->matches(QKeySequence::Redo) && !m_tagEntry->isRedoAvailable()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

template <typename Action> void FriendEditor::run(Action&& action) {
    runGuarded(m_dialogs, [&] { apply(action()); });
}

void FriendEditor::apply(const FriendResult& result) {
    if (!result.status.isEmpty())
        showAndAnnounce(m_status, result.status);
    if (!result.count.isEmpty())
        m_count->setText(result.count);
    if (result.rows)
        showRows(*result.rows);
    if (result.clearEntry)
        m_tagEntry->clear();
}

void FriendEditor::showRows(const std::vector<Friend>& rows) {
    const std::optional<qint64> highlighted = highlightedId();
    const std::optional<int> shownRow = highlightedRow(*m_grid);
    // The entry shows the highlighted tag until the user types: a rename carries it along.
    const bool entryFollows =
        shownRow && highlighted && m_tagEntry->text() == m_rows[size_t(*shownRow)].player;
    m_rows = rows;
    // The entry keeps its text: the highlight, if its row is still there, stays on it.
    const QSignalBlocker filling(m_grid);
    m_grid->clearContents();
    m_grid->setRowCount(int(m_rows.size()));
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_grid->setItem(int(row), 0, new QTableWidgetItem(m_rows[row].player));
        if (highlighted == m_rows[row].id) {
            m_grid->setCurrentCell(int(row), 0);
            if (entryFollows)
                m_tagEntry->setText(m_rows[row].player);
        }
    }
}

std::optional<qint64> FriendEditor::highlightedId() const {
    const std::optional<int> row = highlightedRow(*m_grid);
    if (!row || size_t(*row) >= m_rows.size())
        return std::nullopt;
    return m_rows[size_t(*row)].id;
}

void FriendEditor::dropHighlight() {
    m_grid->setCurrentIndex(QModelIndex());
    m_grid->clearSelection();
    setRowChosen(false);
}

// Typing over a tag in place is for a row the user went to; a row that came highlighted by
// itself (entering the grid with Tab, the neighbour of a deleted row) takes F2 or a double
// click first.
void FriendEditor::setRowChosen(bool chosen) {
    QAbstractItemView::EditTriggers triggers =
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed;
    if (chosen)
        triggers |= QAbstractItemView::AnyKeyPressed;
    m_grid->setEditTriggers(triggers);
}

void FriendEditor::followDatabase() {
    // Reloading would end an edit in place and throw its text away.
    if (m_grid->indexWidget(m_grid->currentIndex())) {
        m_reloadAfterEdit = true;
        return;
    }
    run([this] { return m_friends.all(); });
}

void FriendEditor::keepForUndo(const QString& text, Work undo, Work redo) {
    FriendEdits* edits = &m_edits;
    const auto step = [edits](const Work& work) {
        return edits->m_shown && edits->m_shown->runStep(work);
    };
    m_edits.m_steps.push(new UndoStep(
        text, [step, undo] { return step(undo); }, [step, redo] { return step(redo); }));
}

bool FriendEditor::runStep(const Work& work) {
    bool done = false;
    run([&] {
        FriendResult result = work();
        done = true;
        return result;
    });
    return done;
}

void FriendEditor::addTag() {
    run([this] {
        FriendResult result = m_friends.add(m_tagEntry->text());
        if (!result.refused) {
            const auto added = std::make_shared<std::vector<Friend>>(result.changed);
            const QString text = tr("添加 %1").arg(result.changed.front().player);
            FriendList friends = m_friends;
            keepForUndo(
                text,
                [friends, added, text]() mutable {
                    FriendResult undone = friends.removeRows(*added);
                    undone.status = messages::undoneMessage(text);
                    return undone;
                },
                [friends, added, text]() mutable {
                    FriendResult redone = friends.restore(*added);
                    redone.status = messages::redoneMessage(text);
                    return redone;
                });
        }
        return result;
    });
}

void FriendEditor::keepDeletion(const FriendResult& result, const QString& text) {
    if (result.refused || result.changed.empty())
        return;
    const auto removed = std::make_shared<std::vector<Friend>>(result.changed);
    FriendList friends = m_friends;
    keepForUndo(
        text, [friends, removed]() mutable { return friends.restore(*removed); },
        [friends, removed, text]() mutable {
            FriendResult redone = friends.removeRows(*removed);
            redone.status = messages::redoneMessage(text);
            return redone;
        });
}

void FriendEditor::deleteHighlighted() {
    const std::optional<qint64> id = highlightedId();
    if (!id) {
        run([this] { return m_friends.remove(std::nullopt); });
        return;
    }
    const int row = m_grid->currentRow();
    bool deleted = false;
    // Looked up before the question, so the question names the stored tag and a row that is
    // gone is reported without asking.
    run([&] {
        const std::optional<Friend> stored = m_friends.find(*id);
        if (!stored)
            return m_friends.missingRow();
        if (!m_dialogs.confirm(tr("删除好友"), FriendList::deleteQuestion(*stored),
                               messages::deleteAction()))
            return FriendResult{};
        FriendResult result = m_friends.remove(id);
        deleted = !result.refused;
        keepDeletion(result, tr("删除 %1").arg(stored->player));
        return result;
    });
    // The highlight goes on to the row that took the deleted one's place, or the one before
    // it at the end, so Delete can go on down the list.
    if (deleted && m_grid->rowCount() > 0) {
        m_grid->setCurrentCell(std::min(row, m_grid->rowCount() - 1), 0);
        setRowChosen(false);
    }
}

void FriendEditor::deleteAll() {
    if (!m_dialogs.confirm(messages::deleteAllTitle(), messages::deleteAllQuestion(),
                           messages::deleteAllTitle()))
        return;
    run([this] {
        FriendResult result = m_friends.removeAll();
        keepDeletion(result, tr("清空玩家记录"));
        return result;
    });
}

void FriendEditor::showHighlightedTag(int row) {
    if (row >= 0 && size_t(row) < m_rows.size())
        m_tagEntry->setText(m_rows[size_t(row)].player);
}

void FriendEditor::renameTag(QTableWidgetItem* item) {
    const qint64 id = m_rows[size_t(item->row())].id;
    const QString tag = item->text();
    // The grid is rebuilt from the table afterwards, once the edit in place has finished
    // writing the item that is being replaced.
    QMetaObject::invokeMethod(
        this,
        [this, id, tag] {
            run([&] {
                FriendResult result = m_friends.rename(id, tag);
                if (!result.refused && result.changed.front().player != tag)
                    keepRename(result.changed.front(), tag);
                return result;
            });
        },
        Qt::QueuedConnection);
}

void FriendEditor::keepRename(const Friend& before, const QString& tag) {
    const QString text = tr("把 %1 改为 %2").arg(before.player, tag);
    FriendList friends = m_friends;
    auto renamed = [friends, id = before.id](const QString& name, const QString& status) mutable {
        FriendResult result = friends.rename(id, name);
        if (!result.refused)
            result.status = status;
        return result;
    };
    keepForUndo(
        text,
        [renamed, before, text]() mutable {
            return renamed(before.player, messages::undoneMessage(text));
        },
        [renamed, tag, text]() mutable { return renamed(tag, messages::redoneMessage(text)); });
}

} // namespace tendrilo
