#pragma once

#include <QWidget>

class QLabel;

namespace tendrilo {

// The last tab: the program's picture, name, version and what it is for.
class AboutTab final : public QWidget {
    Q_OBJECT

public:
    explicit AboutTab(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_picture = nullptr;
};

} // namespace tendrilo
