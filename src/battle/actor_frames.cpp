// The story figures' frame sizes, pictures and frame numbers.
#include "battle/actor_frames.h"

#include <algorithm>
#include <cstdio>

#include "battle/actor_list.h"
#include "battle/battle_picture_layout.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {
// Drops the fraction, so a clock at 1.9 still shows frame 1.
int trunc(double v) { return static_cast<int>(v); }
bool inOneRow(int character) { return character == kActorGiant || character == kActorColossus; }
// Guards the UnitTypeTable lookups below, since story figures may carry numbers past the table's
// end.
bool isUnitType(int character) { return character >= 0 && character < kUnitTypeCount; }
}  // namespace

bool actorFlies(int character) {
  return isUnitType(character) && UnitTypeTable[static_cast<std::size_t>(character)].flying != 0;
}

int actorStepSound(int character) {
  return isUnitType(character) ? UnitTypeTable[static_cast<std::size_t>(character)].stepSound : 0;
}

// ActorList subtracts the offsets from the cell's corner, so a flyer in column 3 is placed at x 3
// * 56 - 14 = 154.
ActorFrameSize actorFrameSize(int character) {
  if (actorFlies(character)) return {84, 60, 14, 29};
  if (character == kActorGiant) return {164, 154, 54, 123};
  if (character == kActorColossus) return {242, 335, 59, 287};
  return {};
}

bool actorLatePicture(int character, bool lateStory, int stage) {
  if (lateStory && character >= 0 && character < 10 && character != 7) return true;
  return stage > 22 && (character == 2 || character == 11);
}

std::string actorPictureName(int character, bool lateStory, int stage) {
  char name[32];
  std::snprintf(name, sizeof name, ".\\script\\bmp\\vs%02d%s.pxr", character,
                actorLatePicture(character, lateStory, stage) ? "b" : "");
  return name;
}

// ActorList keeps the address of the returned row, so it must refer to a table entry and not to a
// copy. Only the late rows are range-checked; the caller keeps the character below
// kActorCharacters.
const ActorAnimRow& actorAnimRow(int character, bool lateStory, int stage) {
  const auto c = static_cast<std::size_t>(character);
  if (character >= 0 && character < kActorLateRows) {
    if (lateStory || (stage > 22 && (character == 2 || character == 11))) return LateActorAnimTable[c];
  }
  return ActorAnimTable[c];
}

// The late rows can be in force while the early picture is loaded: in the late story characters 7
// and 10 get no late picture but do play late rows. The early picture therefore has to hold the
// longer of the two.
int actorPictureLastAnim(int character, bool latePicture) {
  const auto c = static_cast<std::size_t>(character);
  const bool hasLateRow = character >= 0 && character < kActorLateRows;
  if (latePicture && hasLateRow) return lastAnimFrame(LateActorAnimTable[c]);
  const int early = lastAnimFrame(ActorAnimTable[c]);
  return hasLateRow ? std::max(early, lastAnimFrame(LateActorAnimTable[c])) : early;
}

int actorPictureFrames(int character, int lastAnim) {
  // The colossus counts its animation frames from 0, the others after the
  // fifteen poses.
  if (character == kActorColossus) return std::max(kActorFramesPerRow, lastAnim + 1);
  // A last animation frame of 5 gives 14 + 5 + 1 = 20 frames, numbered 0 to 19.
  return kActorAnimFrameBase + lastAnim + 1;
}

int actorPictureWidth(int character, int lastAnim) {
  const int frames = actorPictureFrames(character, lastAnim);
  return actorFrameSize(character).width * (inOneRow(character) ? frames : kActorFramesPerRow);
}

int actorPictureHeight(int character, int lastAnim) {
  const int frames = actorPictureFrames(character, lastAnim);
  // Rounds up to whole rows: 15 frames fill one row, 20 need (20 + 14) / 15 = 2.
  const int rows = inOneRow(character) ? 1 : (frames + kActorFramesPerRow - 1) / kActorFramesPerRow;
  return actorFrameSize(character).height * rows;
}

int actorFrameNumber(const Actor& a) {
  if (a.state == 4) return -1;
  if (inOneRow(a.character) && a.state == 0) return trunc(a.animClock);
  // The colossus has no base added, matching actorPictureFrames; the giant's animations fall
  // through to the switch and start from kActorAnimFrameBase.
  if (a.character == kActorColossus && a.state == 10) return trunc(a.animClock);
  switch (a.state) {
    // Facing 1 has the single frame 0. Facings 2 to 4 own a pair each, 1-2, 3-4 and 5-6, and
    // idleClock, kept below 2 by updateIdle, picks within the pair.
    case 0: return a.facing >= 2 && a.facing <= 4 ? 2 * a.facing - 3 + trunc(a.idleClock) : 0;
    case 1:
    case 2:
    // Walking pairs follow the idle frames: facing 1 shows 7 and 8, facing 4 shows 13 and 14. The
    // clock must stay below 2, or the next facing's frames would appear.
    case 3: return 2 * a.facing + 5 + trunc(a.animClock);
    case 10: return kActorAnimFrameBase + trunc(a.animClock);
    default: return -1;
  }
}

// The frame must not be negative, so a -1 from actorFrameNumber has to be caught first. Frame 17
// of an ordinary figure is column 2, row 1: {112, 56, 168, 112}.
Rect actorFrameRect(int character, int frame) {
  const ActorFrameSize s = actorFrameSize(character);
  const int column = inOneRow(character) ? frame : frame % kActorFramesPerRow;
  const int row = inOneRow(character) ? 0 : frame / kActorFramesPerRow;
  return {column * s.width, row * s.height, (column + 1) * s.width, (row + 1) * s.height};
}

bool isOverheadMark(int mark) { return mark >= 20 && mark <= 39; }

Rect markStripFrame(int frame) {
  const int x = kMarkWidth * (frame % battle_layout::kStatusIconsPerRow);
  const int y = battle_layout::kStatusIconTop + kMarkHeight * (frame / battle_layout::kStatusIconsPerRow);
  return {x, y, x + kMarkWidth, y + kMarkHeight};
}

}  // namespace kestrel
