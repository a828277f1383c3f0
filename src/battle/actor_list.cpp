// The story figures: a stand-in until they are built.
#include "battle/actor_list.h"

namespace kestrel {

std::array<int, 100> actorPictureLoaded{};

ActorList::ActorList(BattleScene& scene) : scene_(scene) {
  actors_.next = actors_.prev = &actors_;
  actorPictureLoaded.fill(0);
}

ActorList::~ActorList() { removeAll(); }

void ActorList::addActor(int, int, int, int) {}
void ActorList::moveActor(int, int, int, int, int, int) {}
void ActorList::actorAction(int, int, int, int, int) {}
void ActorList::removeActor(Actor*) {}
void ActorList::removeAll() {}
bool ActorList::actorsIdle() const { return true; }
void ActorList::update() {}
void ActorList::draw() {}

}  // namespace kestrel
