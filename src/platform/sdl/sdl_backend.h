#pragma once

#include "platform/platform.h"
#include "platform/sdl/sdl_cd_audio.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_options.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"

namespace kestrel {

// The SDL2 front: one object per service, all of one run's session, handed
// to the program as its platform. Each service is released on its own; the
// session goes last, after every service that uses it.
class SdlBackend {
 public:
  explicit SdlBackend(SdlOptions options);
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  Platform platform();

  SdlSession& session() { return session_; }

 private:
  SdlOptions options_;
  SdlSession session_;
  SdlVideo video_{session_, options_};
  SdlInput input_{session_, options_};
  SdlClock clock_;
  SdlWindow window_{session_, video_, input_, options_};
  SdlSoundDevice sound_;
  SdlCdAudio cdAudio_{options_.mediaRoot};
};

}  // namespace kestrel
