#pragma once

#include <QDialog>

namespace tendrilo {

// "使用说明": the help page that comes with the program, in a window of its own that stays
// open beside the main window. The page names the files this run uses.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    HelpWindow(const QString& databasePath, QWidget* parent = nullptr);

    // The page in the current language, with the places of the database, the settings and the
    // autostart entry filled in.
    static QString page(const QString& databasePath);
};

} // namespace tendrilo
