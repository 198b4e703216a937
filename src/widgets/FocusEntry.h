#pragma once

class QEvent;

namespace tendrilo {

// Whether `event` is the user entering a control anew. Coming back from another window or
// from the control's own pop-up list gives it the focus too, but is no new entry.
bool entersAnew(const QEvent& event);

} // namespace tendrilo
