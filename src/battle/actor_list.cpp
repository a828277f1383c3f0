// The story figures' list: building it, adding a figure with its picture,
// removing figures and finding the one a command means.
#include "battle/actor_list.h"

#include <string>

#include "battle/actor_frames.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "platform/fatal_error.h"
#include "rules/random.h"

namespace kestrel {

std::array<int, 100> actorPictureLoaded{};

ActorList::ActorList(BattleScene& scene) : scene_(scene) {
  actors_.next = actors_.prev = &actors_;
  actorPictureLoaded.fill(0);
  chooseAnimRows();
}

// The late story's figures move as they do then; in the stages after 22
// two of them already have their later looks.
void ActorList::chooseAnimRows() {
  for (int c = 0; c < kActorCharacters; ++c)
    animRows_[static_cast<std::size_t>(c)] = &actorAnimRow(c, story.lateStory, battleHost.stage);
}

ActorList::~ActorList() {
  removeAll();
  for (std::size_t c = 0; c < pictures.size(); ++c) {
    if (actorPictureLoaded[c]) pictures[c].reset();
    actorPictureLoaded[c] = 0;
  }
}

// The character's picture, loaded by the first of its figures. A picture
// that cannot be read ends the game: the script names a figure the data
// does not have.
Sprite* ActorList::pictureOf(int character) {
  const auto c = static_cast<std::size_t>(character);
  if (!actorPictureLoaded[c]) {
    auto sprite =
        std::make_unique<Sprite>(actorPictureName(character, story.lateStory, battleHost.stage), 0, 0, 0, 0, 0, 1);
    const int last = lastAnimFrame(*animRows_[c]);
    sprite->requireAtLeast(actorPictureWidth(character, last), actorPictureHeight(character, last));
    if (!sprite->sp_surface) FatalError("Actor Surface creat faild.", sprite->failure);
    pictures[c] = std::move(sprite);
    actorPictureLoaded[c] = 1;
  }
  return pictures[c].get();
}

void ActorList::addActor(int column, int row, int character, int facing) {
  // The script's character byte names a row of the figure tables.
  if (character < 0 || character >= kActorCharacters) {
    FatalError("script Reading ERROR!!!", "a story figure of character " + std::to_string(character) +
                                              ", the figures are 0 to " + std::to_string(kActorCharacters - 1));
  }
  auto a = std::make_unique<Actor>();
  a->character = static_cast<int8_t>(character);
  a->cellX = column;
  a->cellY = row;
  a->facing = static_cast<int8_t>(facing == 0 || facing > 4 ? 1 + rand() % 4 : facing);
  a->idleDelay = 1000 + rand() % 1000;
  const ActorFrameSize size = actorFrameSize(character);
  a->width = size.width;
  a->height = size.height;
  a->offsetX = size.offsetX;
  a->offsetY = size.offsetY;
  a->picture = pictureOf(character);
  a->posX = 56.0 * column - a->offsetX;
  a->posY = 48.0 * row - a->offsetY;
  a->centreX = static_cast<int>(a->posX) + a->width / 2;
  // The newest figure comes first.
  Actor* actor = a.release();
  actor->prev = &actors_;
  actor->next = actors_.next;
  actors_.next->prev = actor;
  actors_.next = actor;
}

void ActorList::removeActor(Actor* actor) {
  if (!actor || actor == &actors_) return;
  actor->prev->next = actor->next;
  actor->next->prev = actor->prev;
  if (found == actor) found = nullptr;
  const int character = actor->character;
  delete actor;
  for (Actor* a = actors_.next; a != &actors_; a = a->next)
    if (a->character == character) return;
  // The last figure of the character takes its picture with it.
  const auto c = static_cast<std::size_t>(character);
  actorPictureLoaded[c] = 0;
  pictures[c].reset();
}

void ActorList::removeAll() {
  while (actors_.next != &actors_) removeActor(actors_.next);
}

Actor* ActorList::findActor(int column, int row, int character, bool anyState) const {
  for (Actor* a = actors_.next; a != &actors_; a = a->next) {
    if (a->character != character) continue;
    if (column == 0 && row == 0) {
      if (anyState || a->state == 0) return a;
    } else if (a->cellX == column && a->cellY == row) {
      return a;
    }
  }
  return nullptr;
}

void ActorList::actorAction(int column, int row, int character, int action, int value) {
  found = findActor(column, row, character, action < 10);
  if (!found) return;
  Actor& a = *found;
  a.animClock = 0;
  if (action >= 1 && action <= 4) {
    a.state = 0;
    a.facing = static_cast<int8_t>(action);
    a.mark = static_cast<int8_t>(value);
  } else if (action >= 10 && action - 9 <= kActorAnimations) {
    const ActorAnim& anim = (*animRows_[static_cast<std::size_t>(a.character)])[static_cast<std::size_t>(action - 10)];
    a.state = 10;
    a.animClock = anim.first;
    a.animEnd = anim.last;
    a.animParam = static_cast<int8_t>(value);
  }
}

bool ActorList::actorsIdle() const {
  for (const Actor* a = actors_.next; a != &actors_; a = a->next)
    if (a->state != 0) return false;
  return scene_.state == 0;
}

}  // namespace kestrel
