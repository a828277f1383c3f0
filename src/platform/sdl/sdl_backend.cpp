/*
 * Runs the game's display, input and window on SDL2. The display steps build window, renderer and
 * texture in that order, and present then copies each finished surface through the texture to the
 * screen. SDL events enter through peekMessage or waitMessage, where handle turns them into queued
 * messages, summed mouse motion and button states; readMouse and readKeyboard report what has come
 * in by then. beginFrame counts the frames that stamp recorded input. release takes the display
 * down and may run more than once.
 */
#include "platform/sdl/sdl_backend.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/png_image.h"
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

uint32_t textureFormat(Layout layout) {
  switch (layout) {
    case Layout::Rgb565: return SDL_PIXELFORMAT_RGB565;
    case Layout::Rgb555: return SDL_PIXELFORMAT_RGB555;
    case Layout::Bgr565: return SDL_PIXELFORMAT_BGR565;
  }
  return SDL_PIXELFORMAT_RGB565;
}

void showMessageBox(std::string_view text, std::string_view caption) {
  // SDL and fprintf need terminated strings, which a string_view does not promise.
  const std::string t(text), c(caption);
  std::fprintf(stderr, "[%s] %s\n", c.c_str(), t.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c.c_str(), t.c_str(), nullptr);
}

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
  if (!options_.recordFile.empty()) recording_.open(options_.recordFile);
}

SdlBackend::~SdlBackend() {
  release();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The services point into this object, so it must outlive the returned Platform and stay at the
// same address.
Platform SdlBackend::platform() {
  Platform p;
  p.video = this;
  p.input = this;
  p.clock = this;
  p.window = this;
  p.cdAudio = &cdAudio_;
  p.sound = &sound_;
  p.messageBox = &showMessageBox;
  return p;
}

// Steps must come in the order device, window, mode, since each uses what the one before made. A
// step without work for SDL succeeds.
bool SdlBackend::perform(DisplayStep step) {
  switch (step) {
    case DisplayStep::CreateDevice: return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    case DisplayStep::CheckVersion: return SDL_GetNumRenderDrivers() > 0;
    case DisplayStep::TakeWindow: {
      uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
      if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options_.width * options_.scale, options_.height * options_.scale, flags);
      if (window_ && options_.iconRgba) {
        // The surface only wraps the caller's 32 by 32 pixels, at 32 x 4 = 128 bytes a row; the
        // cast is there because SDL takes a non-const pointer. SDL keeps its own copy for the
        // window, so the surface can be freed at once.
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(options_.iconRgba), 32, 32,
                                                                   32, 128, SDL_PIXELFORMAT_RGBA32)) {
          SDL_SetWindowIcon(window_, icon);
          SDL_FreeSurface(icon);
        }
      }
      if (!window_) return false;
      // A new window comes up in the foreground, as the game's did.
      messages_.push_back({WindowMessage::Kind::Activate, true});
      return true;
    }
    case DisplayStep::SetMode: {
      // SDL reads this hint when a texture is made, so it is set before SDL_CreateTexture; 0 picks
      // nearest-pixel scaling, which keeps pixel edges sharp.
      SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
      const uint32_t vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer_) return false;
      SDL_RendererInfo info;
      // The renderer may come without the vsync asked for, so present goes by what it reports.
      hasVsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      SDL_DisplayMode mode;
      if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0) {
        // 60 Hz gives 1000 / 60 = 16 ms, rounded down. SDL reports 0 for an unknown rate, and
        // refreshMs_ then keeps its value.
        refreshMs_ = static_cast<uint32_t>(1000 / mode.refresh_rate);
      }
      // SDL scales the picture to the window and also maps mouse positions in events back to
      // picture coordinates, so handle can pass those on unchanged.
      SDL_RenderSetLogicalSize(renderer_, options_.width, options_.height);
      SDL_RenderSetIntegerScale(renderer_, options_.integerScale ? SDL_TRUE : SDL_FALSE);
      texture_ = SDL_CreateTexture(renderer_, textureFormat(options_.layout), SDL_TEXTUREACCESS_STREAMING,
                                   options_.width, options_.height);
      return texture_ != nullptr;
    }
    default: return true;
  }
}

void SdlBackend::present(const Surface& front) {
  // screenshot reads this surface later, so it must live until the next present or release.
  lastFront_ = &front;
  // Copies the texture's full height in rows of front.pitch() bytes: front must have at least the
  // options' size, and its pixels the options' layout.
  SDL_UpdateTexture(texture_, nullptr, front.rowPtr(0), front.pitch());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The clear also blackens the bars beside a picture that does not fill the window.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  if (!hasVsync_) capFrameRate();
}

// Without vsync a present returns at once; wait out the rest of the display's
// refresh so the game never spins a whole core.
void SdlBackend::capFrameRate() {
  const uint64_t now = SDL_GetTicks64();
  // With a last present at 1000 and refreshMs_ 16, a call at 1010 waits 6 ms and one at 1030 not
  // at all. The time is then read anew, so a late frame does not shorten the waits after it.
  const uint64_t due = lastPresent_ + refreshMs_;
  if (now < due) SDL_Delay(static_cast<uint32_t>(due - now));
  lastPresent_ = SDL_GetTicks64();
}

// Gives the mouse back, then destroys each object before the one it was made from. The pointers
// are cleared so that a second call, such as the destructor's, finds nothing to destroy.
void SdlBackend::release() {
  setCaptured(false);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  lastFront_ = nullptr;
}

bool SdlBackend::perform(InputStep) { return true; }

// SDL's key array changes only as events are pumped, so peekMessage or waitMessage must run
// between reads for new presses to show.
bool SdlBackend::readKeyboard(uint8_t keys[256]) {
  int count = 0;
  const uint8_t* state = SDL_GetKeyboardState(&count);
  std::fill(keys, keys + 256, uint8_t{0});
  for (const auto& [sdl, di] : kScanMap) {
    if (sdl < count && state[sdl]) keys[di] = 0x80;
  }
  if (recording_) {
    for (int i = 0; i < 256; ++i) {
      // Only changes are written: a key held over several reads gives one press and one release
      // event.
      if (keys[i] != recordedKeys_[static_cast<size_t>(i)]) {
        ScriptEvent e;
        e.frame = frame_;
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

MouseRead SdlBackend::readMouse(MouseState& state) {
  // The fraction stays for the next read, so slow motion is not lost: a sum of 1.5 reports 1 and
  // keeps 0.5, and another 1.5 then gives 2. trunc rounds toward zero, so both directions act
  // alike.
  state.dx = static_cast<int32_t>(std::trunc(mouseDx_));
  state.dy = static_cast<int32_t>(std::trunc(mouseDy_));
  mouseDx_ -= state.dx;
  mouseDy_ -= state.dy;
  state.left = left_;
  state.right = right_;
  if (state.dx != 0 || state.dy != 0) {
    ScriptEvent e;
    e.frame = frame_;
    e.kind = ScriptEvent::Kind::Mouse;
    e.dx = state.dx;
    e.dy = state.dy;
    record(e);
  }
  return MouseRead::Ok;
}

void SdlBackend::acquireMouse() {
  if (options_.captureMouse) setCaptured(true);
}

void SdlBackend::setCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

// Empties SDL's queue before it gives out one message, oldest first, since handle may also change
// mouse state without queuing any. On false, message is untouched.
bool SdlBackend::peekMessage(WindowMessage& message) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  if (messages_.empty()) return false;
  message = messages_.front();
  messages_.pop_front();
  return true;
}

void SdlBackend::waitMessage() {
  SDL_Event e;
  // The event may queue no message, so the caller has to peek again and may have to wait again.
  if (SDL_WaitEvent(&e)) handle(e);
}

void SdlBackend::showCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlBackend::beginFrame() {
  // A negative frames means no limit. With frames 3, the call that finds frame_ at 3 queues Close,
  // and so does each later call.
  if (options_.frames >= 0 && frame_ >= options_.frames) {
    messages_.push_back({WindowMessage::Kind::Close});
    return;
  }
  ++frame_;
}

void SdlBackend::record(const ScriptEvent& e) {
  // The flush hands over each line at once, so a run that ends abruptly keeps what it recorded.
  if (recording_) recording_ << formatScriptEvent(e) << '\n' << std::flush;
}

void SdlBackend::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: messages_.push_back({WindowMessage::Kind::Close}); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        const bool active = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // The mouse is the game's only while the window has the focus.
        if (options_.captureMouse) setCaptured(active);
        messages_.push_back({WindowMessage::Kind::Activate, active});
      }
      break;
    case SDL_MOUSEMOTION:
      mouseDx_ += e.motion.xrel * options_.mouseSpeed;
      mouseDy_ += e.motion.yrel * options_.mouseSpeed;
      if (!captured_) messages_.push_back({WindowMessage::Kind::MouseMove, true, true, e.motion.x, e.motion.y});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
      const bool left = e.button.button == SDL_BUTTON_LEFT;
      (left ? left_ : right_) = down ? 0x80 : 0;
      messages_.push_back({down ? WindowMessage::Kind::ButtonDown : WindowMessage::Kind::ButtonUp, true, left,
                           e.button.x, e.button.y});
      ScriptEvent s;
      s.frame = frame_;
      s.kind = down ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Up;
      s.left = left;
      record(s);
      break;
    }
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, or Alt+Enter would flip the screen mode again and
      // again. Both shortcuts still show in readKeyboard, which reads SDL's key state itself.
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) toggleFullscreen();
      if (e.key.keysym.scancode == SDL_SCANCODE_F12) screenshot();
      break;
    default: break;
  }
}

void SdlBackend::toggleFullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::screenshot() {
  if (!lastFront_) return;
  std::filesystem::path file;
  do {
    // Numbers already taken are passed over, so older pictures stay: with shots_ at 0 and
    // kestrel-1.png and kestrel-2.png present, the shot becomes kestrel-3.png.
    file = options_.screenshotDir / ("kestrel-" + std::to_string(++shots_) + ".png");
  } while (std::filesystem::exists(file));
  if (const auto written = writePng(file, *lastFront_); !written) {
    std::fprintf(stderr, "screenshot: %s\n", written.error().reason.c_str());
  }
}

}  // namespace kestrel
