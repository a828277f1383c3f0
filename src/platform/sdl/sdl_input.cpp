/*
 * Turns SDL's key state and mouse events into what the game polls for. Motion and button events
 * add to running totals and latches, which readMouse then drains, while readKeyboard samples SDL's
 * own key table, so SDL's events must be pumped before a read for either to be current. Recorded
 * lines follow the same split: keys and motion are written when a read sees them, buttons as their
 * events arrive. Pointer capture goes through one setter, whether the game or a focus change asks
 * for it.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scan_codes.h"

namespace kestrel {

namespace {

// SDL's scancodes (USB usage codes) to the DirectInput codes the game reads.
constexpr std::pair<SDL_Scancode, uint8_t> kScanMap[] = {
    {SDL_SCANCODE_ESCAPE, dik::Escape}, {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_2, 0x03}, {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05}, {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_6, 0x07}, {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09}, {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, dik::D0}, {SDL_SCANCODE_MINUS, dik::Minus},
    {SDL_SCANCODE_EQUALS, dik::Equals}, {SDL_SCANCODE_BACKSPACE, dik::Back}, {SDL_SCANCODE_TAB, dik::Tab},
    {SDL_SCANCODE_Q, dik::Q}, {SDL_SCANCODE_W, dik::W}, {SDL_SCANCODE_E, dik::E}, {SDL_SCANCODE_R, dik::R},
    {SDL_SCANCODE_T, dik::T}, {SDL_SCANCODE_Y, dik::Y}, {SDL_SCANCODE_U, dik::U}, {SDL_SCANCODE_I, dik::I},
    {SDL_SCANCODE_O, dik::O}, {SDL_SCANCODE_P, dik::P}, {SDL_SCANCODE_LEFTBRACKET, dik::LBracket},
    {SDL_SCANCODE_RIGHTBRACKET, dik::RBracket}, {SDL_SCANCODE_RETURN, dik::Return},
    {SDL_SCANCODE_LCTRL, dik::LControl}, {SDL_SCANCODE_A, dik::A}, {SDL_SCANCODE_S, dik::S},
    {SDL_SCANCODE_D, dik::D}, {SDL_SCANCODE_F, dik::F}, {SDL_SCANCODE_G, dik::G}, {SDL_SCANCODE_H, dik::H},
    {SDL_SCANCODE_J, dik::J}, {SDL_SCANCODE_K, dik::K}, {SDL_SCANCODE_L, dik::L},
    {SDL_SCANCODE_SEMICOLON, dik::Semicolon}, {SDL_SCANCODE_APOSTROPHE, dik::Apostrophe},
    {SDL_SCANCODE_GRAVE, dik::Grave}, {SDL_SCANCODE_LSHIFT, dik::LShift}, {SDL_SCANCODE_BACKSLASH, dik::Backslash},
    {SDL_SCANCODE_Z, dik::Z}, {SDL_SCANCODE_X, dik::X}, {SDL_SCANCODE_C, dik::C}, {SDL_SCANCODE_V, dik::V},
    {SDL_SCANCODE_B, dik::B}, {SDL_SCANCODE_N, dik::N}, {SDL_SCANCODE_M, dik::M}, {SDL_SCANCODE_COMMA, dik::Comma},
    {SDL_SCANCODE_PERIOD, dik::Period}, {SDL_SCANCODE_SLASH, dik::Slash}, {SDL_SCANCODE_RSHIFT, dik::RShift},
    {SDL_SCANCODE_KP_MULTIPLY, dik::Multiply}, {SDL_SCANCODE_LALT, dik::LMenu}, {SDL_SCANCODE_SPACE, dik::Space},
    {SDL_SCANCODE_CAPSLOCK, dik::Capital}, {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D}, {SDL_SCANCODE_F4, 0x3E}, {SDL_SCANCODE_F5, 0x3F}, {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41}, {SDL_SCANCODE_F8, 0x42}, {SDL_SCANCODE_F9, 0x43}, {SDL_SCANCODE_F10, dik::F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, dik::NumLock}, {SDL_SCANCODE_SCROLLLOCK, dik::Scroll},
    {SDL_SCANCODE_KP_7, dik::Numpad7}, {SDL_SCANCODE_KP_8, dik::Numpad8}, {SDL_SCANCODE_KP_9, dik::Numpad9},
    {SDL_SCANCODE_KP_MINUS, dik::Subtract}, {SDL_SCANCODE_KP_4, dik::Numpad4}, {SDL_SCANCODE_KP_5, dik::Numpad5},
    {SDL_SCANCODE_KP_6, dik::Numpad6}, {SDL_SCANCODE_KP_PLUS, dik::Add}, {SDL_SCANCODE_KP_1, dik::Numpad1},
    {SDL_SCANCODE_KP_2, dik::Numpad2}, {SDL_SCANCODE_KP_3, dik::Numpad3}, {SDL_SCANCODE_KP_0, dik::Numpad0},
    {SDL_SCANCODE_KP_PERIOD, dik::Decimal}, {SDL_SCANCODE_F11, dik::F11}, {SDL_SCANCODE_F12, dik::F12},
    {SDL_SCANCODE_KP_ENTER, dik::NumpadEnter}, {SDL_SCANCODE_RCTRL, dik::RControl},
    {SDL_SCANCODE_KP_DIVIDE, dik::Divide}, {SDL_SCANCODE_PRINTSCREEN, dik::SysRq}, {SDL_SCANCODE_RALT, dik::RMenu},
    {SDL_SCANCODE_PAUSE, dik::Pause}, {SDL_SCANCODE_HOME, dik::Home}, {SDL_SCANCODE_UP, dik::Up},
    {SDL_SCANCODE_PAGEUP, dik::Prior}, {SDL_SCANCODE_LEFT, dik::Left}, {SDL_SCANCODE_RIGHT, dik::Right},
    {SDL_SCANCODE_END, dik::End}, {SDL_SCANCODE_DOWN, dik::Down}, {SDL_SCANCODE_PAGEDOWN, dik::Next},
    {SDL_SCANCODE_INSERT, dik::Insert}, {SDL_SCANCODE_DELETE, dik::Delete}, {SDL_SCANCODE_LGUI, dik::LWin},
    {SDL_SCANCODE_RGUI, dik::RWin}, {SDL_SCANCODE_APPLICATION, dik::Apps},
};

// Motion waiting to be read, held within the read's limit; a product that
// is no number (an infinite mouse speed times no motion) adds nothing.
double addMotion(double waiting, int rel, double speed) {
  // Infinity times 0 is NaN, which std::clamp would pass through and which would then spoil every
  // later sum. Infinity times real motion stays infinite and is clamped to the limit.
  const double moved = rel * speed;
  const double limit = kMouseMotionLimit;
  return std::isnan(moved) ? waiting : std::clamp(waiting + moved, -limit, limit);
}

}  // namespace

uint8_t SdlInput::Button::read() {
  // A press and release that both come between two reads leave held false but the latch set, so
  // this read gives 0x80 and the next gives 0.
  const bool down = held || pressedSinceRead;
  pressedSinceRead = false;
  return down ? 0x80 : 0;
}

SdlInput::SdlInput(SdlSession& session, SdlOptions options) : session_(session), options_(std::move(options)) {
  if (!options_.recordFile.empty()) recording_.open(options_.recordFile);
}

// Relative mouse mode is SDL's global state, so it would outlast this object if it were not
// switched off here.
SdlInput::~SdlInput() { release(); }

bool SdlInput::perform(InputStep) { return true; }

bool SdlInput::readKeyboard(uint8_t keys[256]) {
  int count = 0;
  const uint8_t* state = SDL_GetKeyboardState(&count);
  // The loop below only sets keys, so released keys and codes outside the map read as 0 because of
  // this fill.
  std::fill(keys, keys + 256, uint8_t{0});
  for (const auto& [sdl, di] : kScanMap) {
    // SDL's array has count entries; the check keeps a scancode beyond them from being read.
    if (sdl < count && state[sdl]) keys[di] = 0x80;
  }
  if (recording_) {
    for (int i = 0; i < 256; ++i) {
      // Only differences from the last recorded state are written: a key held over three reads
      // gives one press line, and its release one more. The recorded state starts all zero, so a
      // key already down at the first read counts as a press.
      if (keys[i] != recordedKeys_[static_cast<size_t>(i)]) {
        ScriptEvent e;
        e.frame = session_.frame();
        e.kind = ScriptEvent::Kind::Key;
        e.scanCode = i;
        e.pressed = keys[i] != 0;
        record(e);
        recordedKeys_[static_cast<size_t>(i)] = keys[i];
      }
    }
  }
  return true;
}

MouseRead SdlInput::readMouse(MouseState& state) {
  // Only whole steps are handed out and the fraction waits for the next read, so slow motion is
  // not lost. At speed 0.5, a motion of 3 makes 1.5: this read gives 1 and keeps 0.5, and a
  // further motion of 1 brings the total to 1.0. Truncation works toward zero, so -1.5 likewise
  // gives -1 and keeps -0.5.
  state.dx = static_cast<int32_t>(std::trunc(mouseDx_));
  state.dy = static_cast<int32_t>(std::trunc(mouseDy_));
  mouseDx_ -= state.dx;
  mouseDy_ -= state.dy;
  state.left = left_.read();
  state.right = right_.read();
  // The recorded motion is what the game received, already scaled and truncated; a read without
  // whole steps writes nothing.
  if (state.dx != 0 || state.dy != 0) {
    ScriptEvent e;
    e.frame = session_.frame();
    e.kind = ScriptEvent::Kind::Mouse;
    e.dx = state.dx;
    e.dy = state.dy;
    record(e);
  }
  return MouseRead::Ok;
}

void SdlInput::acquireMouse() {
  if (options_.captureMouse) setCaptured(true);
}

void SdlInput::release() { setCaptured(false); }

void SdlInput::focusChanged(bool active) {
  // The mouse is the game's only while the window has the focus.
  if (options_.captureMouse) setCaptured(active);
}

void SdlInput::moved(int xrel, int yrel) {
  mouseDx_ = addMotion(mouseDx_, xrel, options_.mouseSpeed);
  mouseDy_ = addMotion(mouseDy_, yrel, options_.mouseSpeed);
}

void SdlInput::button(bool left, bool down) {
  Button& b = left ? left_ : right_;
  b.held = down;
  // A release leaves the latch alone, since only a read may clear it; otherwise a quick click
  // would vanish.
  if (down) b.pressedSinceRead = true;
  ScriptEvent s;
  s.frame = session_.frame();
  s.kind = down ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Up;
  s.left = left;
  record(s);
}

void SdlInput::setCaptured(bool captured) {
  // Repeated requests, such as a release when nothing is held, stop here without touching SDL's
  // mouse mode.
  if (captured == captured_) return;
  captured_ = captured;
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void SdlInput::record(const ScriptEvent& e) {
  // Each line is flushed at once, so a run that ends abruptly keeps the input written so far.
  if (recording_) recording_ << formatScriptEvent(e) << '\n' << std::flush;
}

}  // namespace kestrel
