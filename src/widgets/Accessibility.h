#pragma once

#include <QAccessible>

#include <functional>

class QLabel;
class QString;
class QTextBrowser;
class QWidget;

namespace tendrilo {

// Puts the program's own accessible interfaces ahead of Qt's: a picker keeps its name and
// offers its choice as its value, an empty label has no name (Qt would lend it the title of its
// group), a link label is a link. Qt asks the factory installed last first, so this comes after
// the QApplication is made and before any window is.
void installAccessibleInterfaces();

// Makes `label` a link: a left click on it runs `open`, and so do Return, Enter and Space once
// Tab has brought the focus to it; for screen readers it has the role link and a press action
// that runs `open`.
void exposeAsLink(QLabel* label, const std::function<void()>& open);

// Makes `page` a read-only document that a screen reader reads by line as the arrow keys move
// its cursor; Tab moves from link to link, naming each, and Return opens the link.
void exposeAsDocument(QTextBrowser* page);

// Tells a screen reader what the top-level `window` is: its role, a name in place of a window
// title it never shows, and its text.
void exposeWindow(QWidget* window, QAccessible::Role role, const QString& name,
                  const QString& text);

// Has a screen reader speak `text` now, in the window of `source`: a notification object of that
// window, named `text`, comes into view. Nothing is said while the window is hidden.
void announce(QWidget* source, const QString& text);

// `label` shows `text`, and a screen reader speaks it.
void showAndAnnounce(QLabel* label, const QString& text);

} // namespace tendrilo
