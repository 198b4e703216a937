/*
 * Shows message boxes and file dialogs that each block until the user closes them. Every call
 * reads m_parent afresh; that pointer turns null when the window is destroyed, and the dialog then
 * opens without a parent.
 */
#include "widgets/WidgetDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tendrilo {

WidgetDialogs::WidgetDialogs(QWidget* parent)
    : m_parent(parent) {}

void WidgetDialogs::information(const QString& title, const QString& text) {
    QMessageBox::information(m_parent, title, text, QMessageBox::Ok);
}

void WidgetDialogs::error(const QString& text) {
    error(QStringLiteral("Tendrilo"), text);
}

void WidgetDialogs::error(const QString& title, const QString& text) {
    QMessageBox::critical(m_parent, title, text, QMessageBox::Ok);
}

// Built by hand because the button that goes ahead carries the caller's own wording.
bool WidgetDialogs::confirm(const QString& title, const QString& text, const QString& action) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, m_parent);
    const QPushButton* goAhead = box.addButton(action, QMessageBox::AcceptRole);
    // Cancel is the default, so a hasty Return does not confirm.
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // Compared by button, so closing the box with Escape counts as Cancel and gives false.
    return box.clickedButton() == goAhead;
}

QString WidgetDialogs::saveFileName(const QString& caption, const QString& directory,
                                    const QString& filter, QString& selectedFilter) {
    // `selectedFilter` works both ways: it preselects a filter and receives the user's choice.
    // Cancelling returns an empty name.
    return QFileDialog::getSaveFileName(m_parent, caption, directory, filter, &selectedFilter);
}

QString WidgetDialogs::openFileName(const QString& caption, const QString& directory,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, caption, directory, filter);
}

} // namespace tendrilo
