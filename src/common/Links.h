#pragma once

#include <QLatin1String>

// Where the program points its users: the pages the links open and the group the notice window
// names. Fixed in the build; nothing reads them from outside the program.
namespace tendrilo::links {

inline constexpr QLatin1String PersonalPageAddress("https://www.fenwold.example/space/tendrilo");
inline constexpr QLatin1String UpdatePageAddress("https://www.fenwold.example/tendrilo/update");
// The forum's host; its home page is what the menu opens, its boards lie below it.
inline constexpr QLatin1String ForumHost("https://bbs.fenwold.example/");
inline constexpr QLatin1String ForumAddress = ForumHost;
inline constexpr QLatin1String UserGroupNumber("80412276");

} // namespace tendrilo::links
