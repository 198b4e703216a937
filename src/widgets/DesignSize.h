#pragma once

class QSize;
class QWidget;

namespace tendrilo {

// Whether the window system may give a top-level window a size the program did not ask for
// and then insists on it: a Wayland compositor configures a maximised or full-screen window at
// its own size and disconnects a client that answers with another one.
bool compositorSetsWindowSize();

// Keeps `content`, whose controls are placed at fixed positions, at `size`. Where the program
// may refuse other sizes, `content` has that size alone (a top-level window then offers no
// maximise control). Where the compositor sets the size, `content` takes any size from `size`
// upwards and keeps its controls, at their size, centred in it.
void keepDesignSize(QWidget* content, const QSize& size);

} // namespace tendrilo
