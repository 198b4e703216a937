#include "widgets/WidgetDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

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

bool WidgetDialogs::confirm(const QString& text) {
    return QMessageBox::warning(m_parent, QStringLiteral("Warning"), text,
                                QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Cancel) == QMessageBox::Ok;
}

QString WidgetDialogs::saveFileName(const QString& caption, const QString& directory,
                                    const QString& filter, QString& selectedFilter) {
    return QFileDialog::getSaveFileName(m_parent, caption, directory, filter, &selectedFilter);
}

QString WidgetDialogs::openFileName(const QString& caption, const QString& directory,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, caption, directory, filter);
}

} // namespace tendrilo
