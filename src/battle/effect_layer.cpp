// Work in progress: the effect layer's body replaces this file.
#include "battle/effect_layer.h"

namespace kestrel {

EffectLayer::EffectLayer(BattleScene& scene)
    : slashPicture(".\\spr\\sp-attack.pxr", 0, 0, 988, 682, 0, 1),
      numberPicture(".\\spr\\number-spr.pxr", 0, 0, 396, 364, 0, 1),
      snowPicture(".\\spr\\snow.pxr", 0, 0, 20, 15, 1, 1),
      starPicture(".\\spr\\star.pxr", 0, 0, 2280, 678, 0, 1),
      scene_(scene) {}
EffectLayer::~EffectLayer() = default;
void EffectLayer::spawn(double, double, int, int) {}
void EffectLayer::castCircle(double, double, int) { circleState = kCircleEnded; }
void EffectLayer::update() {}
void EffectLayer::draw() {}

}  // namespace kestrel
