#pragma once

// How a story figure's picture is laid out and which of its frames shows:
// the frame size and placement of each character, the picture's name, the
// frame of each state, and the overhead marks cut from the effect layer's
// mark strip. The forge paints the pictures to the same rules.

#include <string>

#include "platform/rect.h"
#include "rules/actor_anim_table.h"

namespace kestrel {

struct Actor;

// A frame's size and its top-left corner's distance up and left of the
// cell's top-left corner.
struct ActorFrameSize {
  int width = 56;
  int height = 56;
  int offsetX = 0;
  int offsetY = 24;
};

// The two great figures whose frames lie in one row.
inline constexpr int kActorGiant = 40;
inline constexpr int kActorColossus = 41;
inline constexpr int kActorFramesPerRow = 15;
// The first frame of the animations: after the facing and walking poses.
inline constexpr int kActorAnimFrameBase = 14;
// Characters 40 and 41 stand with a six-frame loop.
inline constexpr int kActorIdleLoopFrames = 6;

// Only the unit types (0..90) can fly or sound their steps; the figures
// above them do neither.
bool actorFlies(int character);
int actorStepSound(int character);

// A flyer's frame wins over the two great figures' (none of them flies).
ActorFrameSize actorFrameSize(int character);

// ".\script\bmp\vsNN.pxr", or "vsNNb.pxr" for the late look: characters
// below 10 other than 7 in the late story, 2 and 11 in stages above 22.
bool actorLatePicture(int character, bool lateStory, int stage);
std::string actorPictureName(int character, bool lateStory, int stage);

// The rows in force for a battle: the late rows for characters 0..11 in the
// late story, else those of 2 and 11 in stages above 22.
const ActorAnimRow& actorAnimRow(int character, bool lateStory, int stage);

// The largest `last` a picture must hold: its own rows for the late look;
// for characters 0..11 the early picture serves both rows.
int actorPictureLastAnim(int character, bool latePicture);
// Frames and size of the picture that holds frames 0 to the last animation
// frame of `lastAnim`.
int actorPictureFrames(int character, int lastAnim);
int actorPictureWidth(int character, int lastAnim);
int actorPictureHeight(int character, int lastAnim);

// The frame the actor shows now; -1 when it is not drawn (to be removed).
int actorFrameNumber(const Actor& actor);
// Where frame n lies in the character's picture.
Rect actorFrameRect(int character, int frame);

// Marks 20..39: two frames each of the mark strip; others show nothing.
bool isOverheadMark(int mark);
inline constexpr int kMarkWidth = 48;
inline constexpr int kMarkHeight = 50;
// Frame f of the mark strip in the effect layer's sheet.
Rect markStripFrame(int frame);

}  // namespace kestrel
