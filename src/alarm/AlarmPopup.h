#pragma once

#include "alarm/AlarmNotifier.h"

#include <QDialog>

class QLabel;

namespace tendrilo {

// The small frameless window that announces the alarm, kept above every other window in the
// bottom-right corner of the screen.
class AlarmPopup : public QDialog {
    Q_OBJECT

public:
    explicit AlarmPopup(const QString& text, QWidget* parent = nullptr);

    QString text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_message = nullptr;
};

// Every alarm gets a new pop-up, shown modally: the main window waits until it is closed.
class PopupNotifier final : public AlarmNotifier {
public:
    void showAlarm(const QString& text) override;
};

} // namespace tendrilo
