#pragma once

#include <QWidget>

#include <chrono>

namespace tendrilo {

// The users' group notice of the help menu: a frameless green note that stays on top of
// every window and closes itself a while after it was created. Each one deletes itself when
// it closes; several can be open at once.
class NoticeWindow final : public QWidget {
    Q_OBJECT

public:
    explicit NoticeWindow(std::chrono::milliseconds lifetime = std::chrono::seconds(15));

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Its lines, as a screen reader reads them.
    QString m_text;
};

} // namespace tendrilo
