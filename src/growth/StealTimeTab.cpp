#include "growth/StealTimeTab.h"

#include "common/Clock.h"
#include "common/Guarded.h"
#include "growth/GrowthStage.h"
#include "growth/StealTime.h"
#include "ui_StealTimeTab.h"
#include "widgets/EnterKey.h"

#include <QKeyEvent>

namespace tendrilo {

namespace {

// Stages 1 to 3 lie before a crop's first ripening only; later seasons start at stage 4.
constexpr std::size_t earlyStages = 3;
constexpr std::size_t laterSeasonStage = 3;
constexpr std::size_t animalStages = 4;

// A key that types a character. Keys that type none (arrows, Delete, shortcuts with Ctrl)
// pass the filter unseen.
bool typesCharacter(const QString& text) {
    return !text.isEmpty() && (text.front() == QLatin1Char('\b') || text.front().isPrint());
}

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
    return 0;
}

} // namespace

StealTimeTab::StealTimeTab(const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::StealTimeTab>())
    , m_clock(clock)
    , m_dialogs(dialogs) {
    m_ui->setupUi(this);
    m_seasons = {m_ui->RadioButton1, m_ui->RadioButton2, m_ui->RadioButton3, m_ui->RadioButton4,
                 m_ui->RadioButton5};
    m_stages = {m_ui->RadioButton6, m_ui->RadioButton7, m_ui->RadioButton8, m_ui->RadioButton9,
                m_ui->RadioButton10};
    setDataMode(DataMode::Farm);

    for (QLineEdit* box : {m_ui->Edit7, m_ui->Edit8}) {
        box->installEventFilter(this);
        // Composed text would bypass the key filter.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    // Only a pick by the user applies a kind; refilling the list does not.
    connect(m_ui->ComboBox2, &QComboBox::activated, this, &StealTimeTab::applyKind);
    connect(m_ui->RadioButton1, &QRadioButton::clicked, this, &StealTimeTab::openEarlyStages);
    for (std::size_t season = 1; season < m_seasons.size(); ++season)
        connect(m_seasons[season], &QRadioButton::clicked, this, &StealTimeTab::closeEarlyStages);
    connect(m_ui->Button5, &QPushButton::clicked, this, &StealTimeTab::computeResult);
    clickOnEnter(this, m_ui->Button5);
    connect(m_ui->Button8, &QPushButton::clicked, this, &StealTimeTab::addToListRequested);
}

StealTimeTab::~StealTimeTab() = default;

QString StealTimeTab::caption() {
    return QStringLiteral("偷取时间计算");
}

void StealTimeTab::setDataMode(DataMode mode) {
    const bool farm = mode == DataMode::Farm;
    m_ui->Label21->setText(farm ? QStringLiteral("选择好友（或自己）种植的种类：")
                                : QStringLiteral("选择好友（或自己）饲养的种类："));
    m_ui->ComboBox2->setAccessibleName(farm ? QStringLiteral("好友种植的种类")
                                            : QStringLiteral("好友饲养的种类"));
    m_ui->GroupBox2->setTitle(farm ? QStringLiteral("季别选择：") : QString());
    m_ui->GroupBox4->setTitle(farm ? QStringLiteral("阶段选择：")
                                   : QStringLiteral("所处阶段选择："));
    for (QRadioButton* season : m_seasons)
        season->setEnabled(farm);
    const QStringList captions = stageCaptions(farm ? CaptionSet::Standard : CaptionSet::Animal);
    // Animals have four stages; the last choice keeps the caption the last crop gave it.
    for (std::size_t stage = 0; stage < animalStages; ++stage) {
        m_stages[stage]->setEnabled(true);
        m_stages[stage]->setText(captions.at(qsizetype(stage)));
    }
    m_stages[animalStages]->setEnabled(farm);
    m_ui->Label24->setText(farm ? QStringLiteral("到达该阶段剩余时间：")
                                : QStringLiteral("    该阶段剩余时间："));
    m_ui->ComboBox2->clear();
    m_ui->ComboBox2->addItems(farm ? StealTimeFarmKinds() : PastureKinds());
    m_ui->ComboBox2->setCurrentIndex(-1);
}

void StealTimeTab::applyKind() {
    runGuarded(m_dialogs, [this] {
        const GrowthStageKind* kind = findGrowthStageKind(m_ui->ComboBox2->currentText());
        // An animal keeps the choices and captions the switch to the pasture gave it.
        if (kind && kind->mode == DataMode::Farm) {
            for (std::size_t season = 0; season < m_seasons.size(); ++season)
                m_seasons[season]->setEnabled(int(season) < kind->seasons);
            const QStringList captions = stageCaptions(kind->captions);
            for (std::size_t stage = 0; stage < m_stages.size(); ++stage) {
                m_stages[stage]->setEnabled(kind->offersPosition(1, int(stage) + 1));
                m_stages[stage]->setText(captions.at(qsizetype(stage)));
            }
        }
        m_seasons[0]->setChecked(true);
        m_stages[0]->setChecked(true);
        m_ui->Edit7->setText(QStringLiteral("0"));
        m_ui->Edit8->setText(QStringLiteral("0"));
        m_ui->Label22->clear();
        m_ui->Label23->clear();
        m_result.reset();
        m_ui->Button8->setEnabled(false);
    });
}

void StealTimeTab::openEarlyStages() {
    for (std::size_t stage = 0; stage < earlyStages; ++stage)
        m_stages[stage]->setEnabled(true);
    m_stages[0]->setChecked(true);
}

void StealTimeTab::closeEarlyStages() {
    for (std::size_t stage = 0; stage < earlyStages; ++stage)
        m_stages[stage]->setEnabled(false);
    m_stages[laterSeasonStage]->setChecked(true);
}

void StealTimeTab::computeResult() {
    runGuarded(m_dialogs, [this] {
        const QString kind = m_ui->ComboBox2->currentText();
        const StealOutcome outcome = computeStealTime(
            {kind, checkedNumber(m_seasons), checkedNumber(m_stages), m_ui->Edit7->text(),
             m_ui->Edit8->text(), m_ui->ComboBox3->currentText(), m_clock.now()});
        if (!outcome.result) {
            m_ui->Label27->setText(outcome.message);
            return;
        }
        const StealResult& result = *outcome.result;
        m_ui->Label22->setText(result.line1);
        // An animal has no second line; picking it left the label empty.
        if (!result.line2.isEmpty())
            m_ui->Label23->setText(result.line2);
        m_result = Result{kind, result.ripening, result.ripeningText};
        m_ui->Button8->setEnabled(true);
    });
}

QString StealTimeTab::tagText() const {
    return m_ui->ComboBox3->currentText();
}

void StealTimeTab::markResultAdded() {
    m_ui->Button8->setEnabled(false);
}

void StealTimeTab::showMessage(const QString& message) {
    m_ui->Label27->setText(message);
}

bool StealTimeTab::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_ui->Edit7 || watched == m_ui->Edit8) && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (typesCharacter(text)) {
            m_ui->Label27->clear();
            return !keptInTimeBox(text);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tendrilo
