#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AboutTab;
}

namespace tendrilo {

// The last tab: the program's picture, name, version and what it is for.
class AboutTab final : public QWidget {
    Q_OBJECT

public:
    explicit AboutTab(QWidget* parent = nullptr);
    ~AboutTab() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::AboutTab> m_ui;
};

} // namespace tendrilo
