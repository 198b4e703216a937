#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tendrilo {

// The small frameless window that announces the alarm, kept above every other window in the
// bottom-right corner of the screen. Below the message it names what ripens, a line a row, and
// grows downwards for them. "关闭" accepts it; "5分钟后再提醒" ends it with Snoozed.
class AlarmPopup : public QDialog {
    Q_OBJECT

public:
    static constexpr int Snoozed = 2;

    explicit AlarmPopup(const QString& text, const QStringList& rows = {},
                        QWidget* parent = nullptr);

    QString text() const;
    void setRows(const QStringList& rows);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRows(const QStringList& rows);
    void placeInCorner();

    QLabel* m_message = nullptr;
    QLabel* m_rows = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_snooze = nullptr;
};

} // namespace tendrilo
