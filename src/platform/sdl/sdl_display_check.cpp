/*
 * Refuses a video driver only when it is one of those that show nothing and its name is missing
 * from the asked list, and words the refusal for the user.
 */
#include "platform/sdl/sdl_display_check.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kestrel {

namespace {

constexpr std::array<std::string_view, 2> kShowNothing{"offscreen", "dummy"};

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char may hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool named(std::string_view driver, std::string_view list) {
  while (!list.empty()) {
    // For "x11,dummy" the comma is at 3: "x11" is compared, four characters are dropped, and
    // "dummy" is compared last, with no comma left.
    const size_t comma = list.find(',');
    if (sameName(driver, list.substr(0, comma))) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

std::optional<std::string> refusedVideoDriver(std::string_view chosen, std::string_view asked) {
  const bool showsNothing =
      std::any_of(kShowNothing.begin(), kShowNothing.end(), [&](std::string_view d) { return sameName(d, chosen); });
  if (!showsNothing || named(chosen, asked)) return std::nullopt;
  return "no display was found (SDL could only start its \"" + std::string(chosen) +
         "\" video driver, which shows nothing): start it on a desktop, where DISPLAY or WAYLAND_DISPLAY is set, "
         "or run it with --headless";
}

}  // namespace kestrel
