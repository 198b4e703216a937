#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace tendrilo {

// Opens `address` in the user's browser. When no browser opens it, a screen reader hears why, in
// the window of `source`, and the same text is returned for the window to show; otherwise the
// text is empty.
QString openWebPage(QWidget* source, const QUrl& address);

} // namespace tendrilo
