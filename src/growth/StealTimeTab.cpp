/*
 * Turns the picked kind, season, stage and typed time into a ripening moment and keeps the last
 * one for the steal list. setDataMode fits captions and choices to crops or animals, applyKind
 * narrows them to the picked crop and resets the inputs, offerStagesOfSeason follows a clicked
 * season, and computeResult hands the lot to computeStealTime. A pick clears m_result and the
 * readiness of m_adding together, and a success sets both, so the previous kind's result cannot be
 * added after a new pick. eventFilter limits what can be typed in the two time boxes; pasted text
 * gets past it and is checked by computeStealTime.
 */
#include "growth/StealTimeTab.h"

#include "common/Clock.h"
#include "common/Guarded.h"
#include "growth/GrowthStage.h"
#include "growth/KindPicker.h"
#include "ui_StealTimeTab.h"
#include "widgets/Accessibility.h"
#include "widgets/ChoiceGroup.h"
#include "widgets/DesignSize.h"
#include "widgets/EnterKey.h"

#include <QKeyEvent>

namespace tendrilo {

namespace {

// Animals have four stages; the last choice keeps the caption the last crop gave it.
constexpr std::size_t animalStages = 4;

// What the choices offer before a kind is picked: a crop of every season with every growing
// stage, or any animal.
GrowthStageKind unpickedKind(DataMode mode) {
    // The zero hours never enter a calculation: enableStages only asks this entry which positions
    // it offers.
    if (mode == DataMode::Farm)
        return {QString(), mode, 5, CaptionSet::Standard, {0, 0, 0, 0}};
    return {QString(), mode, 1, CaptionSet::Animal, {0}};
}

// A key that types a character. Keys that type none (arrows, Delete, shortcuts with Ctrl)
// pass the filter unseen.
bool typesCharacter(const QString& text) {
    // Backspace arrives as '\b', which is not printable, so it is tested apart. Enter's text is a
    // control character as well and passes through.
    return !text.isEmpty() && (text.front() == QLatin1Char('\b') || text.front().isPrint());
}

// Compares with '0' to '9' because isDigit would also let in the digits of other scripts. '7' and
// Backspace are kept, '-' and '.' are not.
bool keptInTimeBox(const QString& text) {
    return text.size() == 1 &&
           (text.front() == QLatin1Char('\b') ||
            (text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9')));
}

template <std::size_t N> int checkedNumber(const std::array<QRadioButton*, N>& buttons) {
    for (std::size_t i = 0; i < N; ++i) {
        if (buttons[i]->isChecked())
            return int(i) + 1;
    }
    // No checked button gives 0, outside the 1 to 5 that seasons and stages use.
    return 0;
}

} // namespace

StealTimeTab::StealTimeTab(const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_dialogs(dialogs) {
    Ui::StealTimeTab ui;
    ui.setupUi(this);
    m_kindPrompt = ui.Label21;
    m_kindBox = ui.ComboBox2;
    m_seasonGroup = ui.GroupBox2;
    m_stageGroup = ui.GroupBox4;
    m_seasons = {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3, ui.RadioButton4,
                 ui.RadioButton5};
    m_stages = {ui.RadioButton6, ui.RadioButton7, ui.RadioButton8, ui.RadioButton9,
                ui.RadioButton10};
    m_timePrompt = ui.Label24;
    m_hours = ui.Edit7;
    m_minutes = ui.Edit8;
    m_tagBox = ui.ComboBox3;
    m_computeButton = ui.Button5;
    m_ripeningLine = ui.Label22;
    m_remainingLine = ui.Label23;
    m_addButton = ui.Button8;
    m_adding = HeldButton(m_addButton);
    m_status = ui.Label27;
    for (QLabel* line : {m_ripeningLine, m_remainingLine})
        scaleFont(*line, 16);
    for (QLineEdit* box : {m_hours, m_minutes})
        fitWidthToText(*box, QStringLiteral("999"));
    keepDesignFloors(*this);
    setDataMode(DataMode::Farm);
    keepTabStopOnChecked({m_seasons.begin(), m_seasons.end()});
    keepTabStopOnChecked({m_stages.begin(), m_stages.end()});

    for (QLineEdit* box : {m_hours, m_minutes}) {
        box->installEventFilter(this);
        // Composed text would bypass the key filter.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    // Only a pick by the user applies a kind; refilling the list does not.
    connect(m_kindBox, &QComboBox::activated, this, &StealTimeTab::applyKind);
    // setChecked does not emit clicked, so applyKind, which checks the first season in code, has
    // to enable that season's stages itself. The index counts from 0, seasons from 1.
    for (std::size_t season = 0; season < m_seasons.size(); ++season) {
        connect(m_seasons[season], &QRadioButton::clicked, this,
                [this, season] { offerStagesOfSeason(int(season) + 1); });
    }
    connect(m_computeButton, &QPushButton::clicked, this, &StealTimeTab::computeResult);
    clickOnEnter(this, m_computeButton);
    connect(m_addButton, &QPushButton::clicked, this, &StealTimeTab::addToListRequested);
}

QString StealTimeTab::caption() {
    return tr("偷取时间计算");
}

void StealTimeTab::setDataMode(DataMode mode) {
    const bool farm = mode == DataMode::Farm;
    m_kindPrompt->setText(farm ? tr("选择好友（或自己）种植的种类：")
                               : tr("选择好友（或自己）饲养的种类："));
    m_kindBox->setAccessibleName(farm ? tr("好友种植的种类") : tr("好友饲养的种类"));
    m_seasonGroup->setTitle(farm ? tr("季别选择：") : QString());
    m_stageGroup->setTitle(farm ? tr("阶段选择：") : tr("所处阶段选择："));
    for (QRadioButton* season : m_seasons)
        season->setEnabled(farm);
    // The returned first stage is dropped because a mode switch leaves the checked choices alone;
    // applyKind resets them at the next pick.
    enableStages(unpickedKind(mode), 1);
    const QStringList captions = stageCaptions(farm ? CaptionSet::Standard : CaptionSet::Animal);
    for (std::size_t stage = 0; stage < animalStages; ++stage)
        m_stages[stage]->setText(captions.at(qsizetype(stage)));
    m_timePrompt->setText(farm ? tr("到达该阶段剩余时间：") : tr("    该阶段剩余时间："));
    fillKindPicker(*m_kindBox, farm ? StealTimeFarmKinds() : PastureKinds());
}

QRadioButton* StealTimeTab::enableStages(const GrowthStageKind& kind, int season) {
    QRadioButton* first = nullptr;
    for (std::size_t stage = 0; stage < m_stages.size(); ++stage) {
        const bool offered = kind.offersPosition(season, int(stage) + 1);
        m_stages[stage]->setEnabled(offered);
        // The loop runs on after the first offered stage, as the later buttons still need their
        // state set. Null is returned when no stage is offered.
        if (offered && first == nullptr)
            first = m_stages[stage];
    }
    return first;
}

void StealTimeTab::offerStagesOfSeason(int season) {
    const GrowthStageKind* picked = findGrowthStageKind(pickedKind(*m_kindBox));
    const GrowthStageKind unpicked = unpickedKind(DataMode::Farm);
    // Moves the check to the first offered stage, so that a stage the new season lacks does not
    // stay checked while disabled.
    if (QRadioButton* first = enableStages(picked ? *picked : unpicked, season))
        first->setChecked(true);
}

void StealTimeTab::applyKind() {
    runGuarded(m_dialogs, [this] {
        const GrowthStageKind* kind = findGrowthStageKind(pickedKind(*m_kindBox));
        // An animal keeps the choices and captions the switch to the pasture gave it.
        if (kind && kind->mode == DataMode::Farm) {
            // A crop of 3 seasons enables indexes 0 to 2 and disables 3 and 4.
            for (std::size_t season = 0; season < m_seasons.size(); ++season)
                m_seasons[season]->setEnabled(int(season) < kind->seasons);
            enableStages(*kind, 1);
            const QStringList captions = stageCaptions(kind->captions);
            for (std::size_t stage = 0; stage < m_stages.size(); ++stage)
                m_stages[stage]->setText(captions.at(qsizetype(stage)));
        }
        // Done for an animal too, although its season buttons are disabled: computeResult reads
        // the season from whichever button is checked.
        m_seasons[0]->setChecked(true);
        m_stages[0]->setChecked(true);
        // computeStealTime refuses an empty box, so both start at 0.
        m_hours->setText(QStringLiteral("0"));
        m_minutes->setText(QStringLiteral("0"));
        m_ripeningLine->clear();
        m_remainingLine->clear();
        m_result.reset();
        m_adding.setReady(false);
    });
}

void StealTimeTab::computeResult() {
    runGuarded(m_dialogs, [this] {
        const StealOutcome outcome = computeStealTime(
            {pickedKind(*m_kindBox), checkedNumber(m_seasons), checkedNumber(m_stages),
             m_hours->text(), m_minutes->text(), m_tagBox->currentText(), m_clock.now()});
        // A refusal leaves the result lines, m_result and the add button as the last success or
        // pick left them.
        if (!outcome.result) {
            showMessage(outcome.message, outcome.field);
            return;
        }
        const StealResult& result = *outcome.result;
        m_status->clear();
        m_ripeningLine->setText(result.line1);
        // An animal has no second line; picking it left the label empty.
        if (!result.line2.isEmpty())
            m_remainingLine->setText(result.line2);
        // For an animal the join ends in a bare newline, which trimmed removes before the text is
        // announced.
        announce(m_ripeningLine,
                 QStringList{result.line1, result.line2}.join(QLatin1Char('\n')).trimmed());
        m_result = result;
        m_adding.setReady(true);
    });
}

QString StealTimeTab::tagText() const {
    return m_tagBox->currentText();
}

void StealTimeTab::markResultAdded() {
    m_adding.setReady(false);
}

void StealTimeTab::showMessage(const QString& message, StealField field) {
    if (field == StealField::Tag)
        m_tagBox->setFocus();
    showAndAnnounce(m_status, message);
}

bool StealTimeTab::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_hours || watched == m_minutes) && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (typesCharacter(text)) {
            // The old message goes even when the key is refused; returning true then keeps that
            // key from reaching the box.
            m_status->clear();
            return !keptInTimeBox(text);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tendrilo
