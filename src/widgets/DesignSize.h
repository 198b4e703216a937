#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace tendrilo {

// Whether the window system may give a top-level window a size the program did not ask for
// and then insists on it: a Wayland compositor configures a maximised or full-screen window at
// its own size and disconnects a client that answers with another one.
bool compositorSetsWindowSize();

// Keeps `window` at the size its layout asks for under the running style and font. Where the
// compositor sets the size, the window takes any size from there upwards instead.
void keepLaidOutSize(QWidget& window);

// Each control of `form` drawn with a size keeps that size as its least, unless the running
// style and font need more: then it takes its size hint (a box with a layout, what the layout
// needs; a wrapping label, the height its text needs at its width). It follows changes of
// text, font and style. Layouts alone would let a control drawn with a size shrink below
// what its text needs, since a widget's own minimum overrides its hint; scroll areas and
// pictures keep their drawn size as their only bound.
void keepDesignFloors(QWidget& form);

// The forms were drawn for 11-pixel text. A text drawn at `designPixels` there keeps that
// proportion to the size of the font it inherits, so it follows the desktop's font size.
void scaleFont(QWidget& widget, int designPixels);

// A box for a short number is as wide as its design, or as `widest` needs under the running
// style and font where that is more, and no wider: its row keeps its shape.
void fitWidthToText(QLineEdit& box, const QString& widest);

} // namespace tendrilo
