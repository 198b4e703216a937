#pragma once

#include "growth/HarvestSchedule.h"
#include "growth/StealTime.h"
#include "widgets/HeldButton.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tendrilo {

class Clock;
class Dialogs;
struct GrowthStageKind;

// The second tab: when a friend's crop ripens or animal next produces, from the stage the game
// shows and the time it says is left.
class StealTimeTab final : public QWidget {
    Q_OBJECT

public:
    StealTimeTab(const Clock& clock, Dialogs& dialogs, QWidget* parent = nullptr);

    static QString caption();

    // Relabels the prompts and stage choices, enables the choices that fit the mode and
    // refills the kind picker (nothing chosen). The checked choices, the time boxes, the
    // result lines and the last result stay as they are.
    void setDataMode(DataMode mode);

    // The last result, as "加入列表" stores it: from the calculation until another kind is
    // picked.
    const std::optional<StealResult>& lastResult() const { return m_result; }
    // The player tag as the box shows it now; it may have been edited since the calculation.
    QString tagText() const;
    // The result went into the list: "加入列表" waits for the next calculation, so one result
    // is added once.
    void markResultAdded();
    // While held, "加入列表" stays disabled: the list is being written elsewhere.
    void holdAdding(bool held) { m_adding.hold(held); }
    // An input message in the tab's status line, read out; one about the tag takes the user
    // to the tag field.
    void showMessage(const QString& message, StealField field);
    // The editable box of the player tag, for the window to attach the tag picker to.
    QComboBox* tagBox() const { return m_tagBox; }

signals:
    // "加入列表" was clicked.
    void addToListRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void applyKind();
    void computeResult();

private:
    // Enables the stage choices that `kind` offers in `season`; the first of them.
    QRadioButton* enableStages(const GrowthStageKind& kind, int season);
    void offerStagesOfSeason(int season);

    const Clock& m_clock;
    Dialogs& m_dialogs;
    QLabel* m_kindPrompt = nullptr;
    QComboBox* m_kindBox = nullptr;
    QGroupBox* m_seasonGroup = nullptr;
    QGroupBox* m_stageGroup = nullptr;
    std::array<QRadioButton*, 5> m_seasons{};
    std::array<QRadioButton*, 5> m_stages{};
    QLabel* m_timePrompt = nullptr;
    QLineEdit* m_hours = nullptr;
    QLineEdit* m_minutes = nullptr;
    QComboBox* m_tagBox = nullptr;
    QPushButton* m_computeButton = nullptr;
    QLabel* m_ripeningLine = nullptr;
    QLabel* m_remainingLine = nullptr;
    QPushButton* m_addButton = nullptr;
    HeldButton m_adding; // the same button
    QLabel* m_status = nullptr;
    std::optional<StealResult> m_result;
};

} // namespace tendrilo
