#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>

namespace kestrel {

namespace {

void showMessageBox(std::string_view text, std::string_view caption) {
  const std::string t(text), c(caption);
  std::fprintf(stderr, "[%s] %s\n", c.c_str(), t.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c.c_str(), t.c_str(), nullptr);
}

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {}

Platform SdlBackend::platform() {
  Platform p;
  p.video = &video_;
  p.input = &input_;
  p.clock = &clock_;
  p.window = &window_;
  p.cdAudio = &cdAudio_;
  p.sound = &sound_;
  p.messageBox = &showMessageBox;
  return p;
}

}  // namespace kestrel
