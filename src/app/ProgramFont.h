#pragma once

#include <QString>

namespace tendrilo {

// The family of the UI faces built into the program (regular and bold).
inline constexpr char16_t programFontFamily[] = u"Tendrilo Sans";

// The windows draw in the desktop's font, at its size. Where the system has no font for
// Chinese, the faces built into the program stand behind the desktop's family, so the
// captions still read; where it has one, the system's own fallback draws Chinese and the
// faces are never loaded. Call after every change of the application font (safe to repeat);
// if the faces cannot be registered, the desktop's font stays alone.
void useProgramFont();

} // namespace tendrilo
