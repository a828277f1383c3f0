/*
 * Paints each frame of a story figure into its own rectangle of one transparent sheet, sized for
 * the figure's last animation, then converts the sheet to a keyed picture.
 */
#include "forge/actors/actor_picture.h"

#include "battle/actor_frames.h"
#include "forge/actors/actor_figure.h"
#include "forge/common/picture.h"

namespace kestrel::forge::actors {

PxrPicture actorPicture(int character, bool late) {
  const int last = actorPictureLastAnim(character, late);
  Canvas sheet = Canvas::transparent(actorPictureWidth(character, last), actorPictureHeight(character, last));
  const int frames = actorPictureFrames(character, last);
  for (int n = 0; n < frames; ++n) {
    const Rect r = actorFrameRect(character, n);
    sheet.draw(actorFrame(character, late, n), r.left, r.top);
  }
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  // Set after the conversion, so the corner holds 0 whatever frame 0 painted there.
  out.at(0, 0) = 0;  // the key
  return out;
}

}  // namespace kestrel::forge::actors
