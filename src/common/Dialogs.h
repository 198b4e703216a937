#pragma once

#include <QString>

namespace tendrilo {

// Everything that waits for a person: message boxes, the warning confirmation and the file
// dialogs. Windows receive a Dialogs and never open a modal box themselves, so tests can
// pre-answer every question.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A notice with the information icon and an OK button.
    virtual void information(const QString& title, const QString& text) = 0;
    // An error text (a database failure, an unwritable file) with the critical icon, titled
    // with the program's name or with `title`.
    virtual void error(const QString& text) = 0;
    virtual void error(const QString& title, const QString& text) = 0;
    // The warning asked before something that cannot be undone: titled with what happens, with
    // a button named for it (`action`, "删除") and Cancel, the default. True only for `action`.
    virtual bool confirm(const QString& title, const QString& text, const QString& action) = 0;
    // The chosen file, or an empty text when the user cancelled. `selectedFilter` names the
    // filter (one of `filter`'s, separated by ";;") selected at first; on return, the one the
    // user left selected.
    virtual QString saveFileName(const QString& caption, const QString& directory,
                                 const QString& filter, QString& selectedFilter) = 0;
    virtual QString openFileName(const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
};

} // namespace tendrilo
