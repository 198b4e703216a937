#include "growth/ForecastTab.h"

#include "common/Clock.h"
#include "common/DateTimeText.h"
#include "common/Dialogs.h"
#include "common/Guarded.h"
#include "ui_ForecastTab.h"
#include "widgets/EnterKey.h"

namespace tendrilo {

namespace {

// Rows 1 to 5 are the seasons every kind can have; rows 6 to 8 only animals fill.
constexpr std::size_t firstRows = 5;

} // namespace

ForecastTab::ForecastTab(const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ForecastTab>())
    , m_clock(clock)
    , m_dialogs(dialogs) {
    m_ui->setupUi(this);
    m_captions = {m_ui->Label7,  m_ui->Label8, m_ui->Label9, m_ui->Label10,
                  m_ui->Label11, m_ui->Label4, m_ui->Label5, m_ui->Label6};
    m_values = {m_ui->Label12, m_ui->Label13, m_ui->Label14, m_ui->Label15,
                m_ui->Label16, m_ui->Label18, m_ui->Label19, m_ui->Label20};
    setDataMode(DataMode::Farm);

    const QDateTime now = m_clock.now();
    m_ui->DateTimePicker1->setDate(now.date());
    m_ui->DateTimePicker2->setTime(now.time());

    connect(m_ui->Button4, &QPushButton::clicked, this, &ForecastTab::computeForecast);
    clickOnEnter(this, m_ui->Button4);
    connect(m_ui->Button1, &QPushButton::clicked, this, &ForecastTab::useCurrentTime);
    connect(m_ui->Button3, &QPushButton::clicked, this, &ForecastTab::clearFirstRows);
    connect(m_ui->Button2, &QPushButton::clicked, this, &ForecastTab::addToListRequested);
    // Only a pick by the user clears the rows; refilling the list does not.
    connect(m_ui->ComboBox1, &QComboBox::activated, this, &ForecastTab::clearAllRows);
}

ForecastTab::~ForecastTab() = default;

QString ForecastTab::caption(DataMode mode) {
    return mode == DataMode::Farm ? QStringLiteral("果实成熟预算") : QStringLiteral("动物收获预算");
}

void ForecastTab::setDataMode(DataMode mode) {
    const bool farm = mode == DataMode::Farm;
    m_mode = mode;
    m_ui->Label1->setText(farm ? QStringLiteral("选择种植作物：")
                               : QStringLiteral("选择饲养动物："));
    m_ui->Label2->setText(farm ? QStringLiteral("输入种植时间：")
                               : QStringLiteral("输入饲养时间："));
    m_ui->GroupBox1->setTitle(farm ? QStringLiteral("作物成熟表") : QStringLiteral("动物收获表"));
    // The pickers' meaning sits in the labels beside them, which a screen reader cannot tie to
    // them; a value label keeps its own text as its name and says what it is in its description.
    m_ui->ComboBox1->setAccessibleName(farm ? QStringLiteral("种植作物")
                                            : QStringLiteral("饲养动物"));
    m_ui->DateTimePicker1->setAccessibleName(farm ? QStringLiteral("种植日期")
                                                  : QStringLiteral("饲养日期"));
    m_ui->DateTimePicker2->setAccessibleName(farm ? QStringLiteral("种植时间")
                                                  : QStringLiteral("饲养时间"));
    const QStringList captions = forecastCaptions(mode);
    for (std::size_t row = 0; row < m_captions.size(); ++row) {
        m_captions[row]->setText(captions.value(qsizetype(row)));
        m_values[row]->setAccessibleDescription(captions.value(qsizetype(row)));
    }
    m_ui->ComboBox1->clear();
    m_ui->ComboBox1->addItems(farm ? FarmKinds() : PastureKinds());
    m_ui->ComboBox1->setCurrentIndex(-1);
}

void ForecastTab::computeForecast() {
    runGuarded(m_dialogs, [this] { forecast(); });
}

void ForecastTab::useCurrentTime() {
    runGuarded(m_dialogs, [this] {
        const QDateTime now = toWholeSeconds(m_clock.now());
        m_ui->DateTimePicker1->setDate(now.date());
        m_ui->DateTimePicker2->setTime(now.time());
        forecast();
    });
}

void ForecastTab::forecast() {
    const QString kind = m_ui->ComboBox1->currentText();
    const QTime time = m_ui->DateTimePicker2->time();
    const QDateTime planting(m_ui->DateTimePicker1->date(),
                             QTime(time.hour(), time.minute(), time.second()));
    std::optional<Forecast> forecast = forecastHarvests(m_mode, kind, planting);
    if (!forecast) {
        if (kind.isEmpty()) {
            m_dialogs.information(QStringLiteral("友情提示"),
                                  m_mode == DataMode::Farm
                                      ? QStringLiteral("请正确选择种植植物！")
                                      : QStringLiteral("请正确选择饲养动物！"));
        }
        return;
    }
    for (std::size_t row = 0; row < m_values.size(); ++row) {
        if (const std::optional<QString>& shown = forecast->rows[row].shown)
            m_values[row]->setText(*shown);
    }
    m_lastForecast = std::move(forecast);
    m_forecastShown = true;
}

void ForecastTab::clearFirstRows() {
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
