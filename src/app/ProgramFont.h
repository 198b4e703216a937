#pragma once

#include <QString>

namespace tendrilo {

// The family of the UI faces built into the program (regular and bold).
inline constexpr char16_t programFontFamily[] = u"Tendrilo Sans";

// Registers the built-in UI faces and makes them the application's font, so every window
// draws its captions without opening the system's large CJK fonts, and reads the same on a
// desktop that has none. Characters the faces lack, as in a typed player tag, come from the
// system's fonts. Also stands the faces in for "微软雅黑", the sans face the layouts name.
// Safe to call more than once; if the faces cannot be registered, the system font stays.
void useProgramFont();

} // namespace tendrilo
