/*
 * Turns a picked kind and a planting moment into up to eight rows of harvest texts. The
 * constructor binds the form's widgets and connects the buttons; both ways of asking for a
 * forecast end in forecast(), which reads the pickers, fills the rows and keeps the result for
 * whoever handles addToListRequested. The mode chooses the wording, the kinds on offer and the
 * schedule used. Clearing the rows resets only what is on screen, while the kept forecast and the
 * add button's readiness stay.
 */
#include "growth/ForecastTab.h"

#include "common/Clock.h"
#include "common/DateTimeText.h"
#include "common/Dialogs.h"
#include "common/Guarded.h"
#include "common/Messages.h"
#include "growth/KindPicker.h"
#include "ui_ForecastTab.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/EnterKey.h"
#include "widgets/TextColour.h"

namespace tendrilo {

namespace {

// Rows 1 to 5 are the seasons every kind can have; rows 6 to 8 only animals fill.
constexpr std::size_t firstRows = 5;

} // namespace

ForecastTab::ForecastTab(const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_dialogs(dialogs) {
    Ui::ForecastTab ui;
    ui.setupUi(this);
    keepDesignFloors(*this);
    m_kindPrompt = ui.Label1;
    m_kindBox = ui.ComboBox1;
    m_plantingPrompt = ui.Label2;
    m_plantingDate = ui.DateTimePicker1;
    m_plantingTime = ui.DateTimePicker2;
    m_forecastGroup = ui.GroupBox1;
    // Captions and values are paired by index, so both arrays must keep the same order: index 5 is
    // Label4 beside Label18, the first of the rows for animals.
    m_captions = {ui.Label7,  ui.Label8, ui.Label9, ui.Label10,
                  ui.Label11, ui.Label4, ui.Label5, ui.Label6};
    m_adding = HeldButton(ui.Button2);
    m_values = {ui.Label12, ui.Label13, ui.Label14, ui.Label15,
                ui.Label16, ui.Label18, ui.Label19, ui.Label20};
    for (QLabel* value : m_values)
        setTextColour(*value, layoutPurple, QPalette::Window);
    // Needs the widget pointers and both label arrays set above, since it writes through them.
    setDataMode(DataMode::Farm);
    // The picker reads as the forecast's dates below it do (in English not "12/15/26").
    m_plantingDate->setDisplayFormat(dateFormat());

    // One reading of the clock serves both pickers; two readings around midnight could pair the
    // old date with the new time.
    const QDateTime now = m_clock.now();
    m_plantingDate->setDate(now.date());
    m_plantingTime->setTime(now.time());

    connect(ui.Button4, &QPushButton::clicked, this, &ForecastTab::computeForecast);
    clickOnEnter(this, ui.Button4);
    connect(ui.Button1, &QPushButton::clicked, this, &ForecastTab::useCurrentTime);
    connect(ui.Button3, &QPushButton::clicked, this, &ForecastTab::clearFirstRows);
    connect(ui.Button2, &QPushButton::clicked, this, &ForecastTab::addToListRequested);
    // Only a pick by the user clears the rows; refilling the list does not.
    connect(m_kindBox, &QComboBox::activated, this, &ForecastTab::clearAllRows);
}

QString ForecastTab::caption(DataMode mode) {
    return mode == DataMode::Farm ? tr("果实成熟预算") : tr("动物收获预算");
}

void ForecastTab::setDataMode(DataMode mode) {
    const bool farm = mode == DataMode::Farm;
    m_mode = mode;
    m_kindPrompt->setText(farm ? tr("选择种植作物：") : tr("选择饲养动物："));
    m_plantingPrompt->setText(farm ? tr("输入种植时间：") : tr("输入饲养时间："));
    m_forecastGroup->setTitle(farm ? tr("作物成熟表") : tr("动物收获表"));
    // The pickers' meaning sits in the labels beside them, which a screen reader cannot tie to
    // them; a value label keeps its own text as its name and says what it is in its description.
    m_kindBox->setAccessibleName(farm ? tr("种植作物") : tr("饲养动物"));
    m_plantingDate->setAccessibleName(farm ? tr("种植日期") : tr("饲养日期"));
    m_plantingTime->setAccessibleName(farm ? tr("种植时间") : tr("饲养时间"));
    const QStringList captions = forecastCaptions(mode);
    // value() gives an empty string past the end of the list, so a shorter list of captions leaves
    // the remaining rows blank.
    for (std::size_t row = 0; row < m_captions.size(); ++row) {
        m_captions[row]->setText(captions.value(qsizetype(row)));
        m_values[row]->setAccessibleDescription(captions.value(qsizetype(row)));
    }
    fillKindPicker(*m_kindBox, farm ? FarmKinds() : PastureKinds());
}

void ForecastTab::computeForecast() {
    runGuarded(m_dialogs, [this] { forecast(); });
}

void ForecastTab::useCurrentTime() {
    // Calls forecast() itself, so one guard covers both setting the pickers and computing.
    runGuarded(m_dialogs, [this] {
        const QDateTime now = toWholeSeconds(m_clock.now());
        m_plantingDate->setDate(now.date());
        m_plantingTime->setTime(now.time());
        forecast();
    });
}

void ForecastTab::forecast() {
    const QString kind = pickedKind(*m_kindBox);
    const QTime time = m_plantingTime->time();
    // Rebuilding the time drops its milliseconds, which the constructor's clock reading may have
    // left in the picker: 10:20:30.456 counts as 10:20:30.
    const QDateTime planting =
        localDateTime(m_plantingDate->date(), QTime(time.hour(), time.minute(), time.second()));
    std::optional<Forecast> forecast = forecastHarvests(m_mode, kind, planting);
    // Without a result the rows, the kept forecast and the button stay as they were.
    if (!forecast) {
        if (kind.isEmpty()) {
            m_dialogs.information(messages::noticeTitle(), m_mode == DataMode::Farm
                                                               ? tr("请正确选择种植植物！")
                                                               : tr("请正确选择饲养动物！"));
        }
        return;
    }
    QStringList heard;
    for (std::size_t row = 0; row < m_values.size(); ++row) {
        // A row without a text is skipped: its label keeps what it showed, and it is left out of
        // the announcement.
        if (const std::optional<QString>& shown = forecast->rows[row].shown) {
            m_values[row]->setText(*shown);
            heard.append(tr("%1%2", "a forecast row read out: its caption, then its text")
                             .arg(m_captions[row]->text(), *shown));
        }
    }
    announce(m_forecastGroup, heard.join(QLatin1Char('\n')));
    // Moved only after the loop, which still reads the rows from the local result.
    m_lastForecast = std::move(forecast);
    m_forecastShown = true;
    m_adding.setReady(true);
}

void ForecastTab::markForecastAdded() {
    m_adding.setReady(false);
}

void ForecastTab::clearFirstRows() {
    // Covers indexes 0 to 4; the last three rows keep their text.
    for (std::size_t row = 0; row < firstRows; ++row)
        m_values[row]->clear();
    m_forecastShown = false;
}

void ForecastTab::clearAllRows() {
    for (QLabel* value : m_values)
        value->clear();
    m_forecastShown = false;
}

} // namespace tendrilo
