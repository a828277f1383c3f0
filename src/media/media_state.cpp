/*
 * Returns the media globals to their start values; pixelLayout.valid becomes false again, so the
 * blending tables hold nothing until SetUpBlending next succeeds.
 */
#include "media/media_state.h"

#include "media/fade_clocks.h"
#include "media/font_sheets.h"
#include "media/pixel_layout.h"
#include "media/sound_bank.h"
#include "media/sprite.h"
#include "platform/platform_state.h"

namespace kestrel {

void resetMediaState() {
  pixelLayout = PixelLayout{};
  filterLayout = FilterLayout{};
  fadeClocks.reset();
  fonts.reset();
  soundEffects.reset();
  pictureDefaults.reset();
  resetPlatformState();
}

}  // namespace kestrel
