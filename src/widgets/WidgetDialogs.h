#pragma once

#include "common/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace tendrilo {

// The real dialogs, parented to a window so they are modal to it and centred on it.
class WidgetDialogs final : public Dialogs {
public:
    explicit WidgetDialogs(QWidget* parent);

    // For a window that is built after its dialogs: the boxes become modal to it from now on.
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    void information(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool confirm(const QString& title, const QString& text, const QString& action) override;
    QString saveFileName(const QString& caption, const QString& directory, const QString& filter,
                         QString& selectedFilter) override;
    QString openFileName(const QString& caption, const QString& directory,
                         const QString& filter) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace tendrilo
