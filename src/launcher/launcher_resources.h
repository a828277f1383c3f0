#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrel::launcher {

// The resources the launcher carries, by the numbers its code asks for.
// A document-and-view framework would also carry document strings and a
// table of editing shortcuts acting on an empty document; they do nothing
// for a menu of four entries, so this launcher has neither.
inline constexpr int kIconId = 128;
inline constexpr int kMenuPlainId = 130;        // nothing highlighted
inline constexpr int kMenuHighlightedId = 131;  // every entry highlighted
inline constexpr int kHoverSoundId = 132;
inline constexpr int kClickSoundId = 134;
inline constexpr std::string_view kTitle = "Kestrel";  // the application title, string 57344

// The files the forge writes for them, under its output folder; the build
// compiles these into the program.
inline constexpr std::string_view kIconFile = "launcher\\128.ico";
inline constexpr std::string_view kMenuPlainFile = "launcher\\130.bmp";
inline constexpr std::string_view kMenuHighlightedFile = "launcher\\131.bmp";
inline constexpr std::string_view kHoverSoundFile = "launcher\\132.wav";
inline constexpr std::string_view kClickSoundFile = "launcher\\134.wav";

struct LauncherResources {
  std::span<const uint8_t> icon;             // a 32 x 32 icon file, resource kIconId
  std::span<const uint8_t> menuPlain;        // bitmap files
  std::span<const uint8_t> menuHighlighted;
  std::span<const uint8_t> hoverSound;       // WAVE files
  std::span<const uint8_t> clickSound;

  // The bitmap resource of that number; empty for another number.
  std::span<const uint8_t> bitmap(int id) const {
    if (id == kMenuPlainId) return menuPlain;
    if (id == kMenuHighlightedId) return menuHighlighted;
    return {};
  }
  // The WAVE resource of that number; empty for another number.
  std::span<const uint8_t> wave(int id) const {
    if (id == kHoverSoundId) return hoverSound;
    if (id == kClickSoundId) return clickSound;
    return {};
  }
};

// The resources compiled into the program. Defined by the program itself
// (from the forge's files at build time), not by the library.
LauncherResources embeddedResources();

}  // namespace kestrel::launcher
