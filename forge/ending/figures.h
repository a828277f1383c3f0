#pragma once

// Silhouettes for the ending's photographs: people with their gear, tents
// and a sailing ship, each added to a mask so a scene paints them in one
// colour against its light.

#include "forge/common/mask.h"

namespace kestrel::forge::ending {

enum class Gear { None, Sword, RaisedSword, Staff, Spear, Banner, Bow };
enum class Headwear { Bare, Hood, PointedHat, Helmet };

// A person standing (or sitting) on the ground at (x, foot), `height` pixels
// tall when standing. `facing` 1 looks right, -1 left; the gear is held in
// the hand on the facing side.
struct Figure {
  float x = 0;
  float foot = 0;
  float height = 40;
  float facing = 1;
  Gear gear = Gear::None;
  Headwear head = Headwear::Bare;
  bool cape = false;
  bool robe = false;
  bool waving = false;   // the other arm raised high
  bool sitting = false;  // sits on the ground, knees drawn up
  float stride = 0;      // how far the feet stand apart, in heights
};

void addFigure(Mask& mask, const Figure& figure);

// A ridge tent with its door towards the viewer: (x, ground) the middle of
// its foot.
void addTent(Mask& mask, float x, float ground, float width, float height);

// A two-masted ship under square sails, its waterline at `waterline`, bow
// towards `facing`. The hull, masts and rigging go into `hull`, the sails
// into `sails`, so the sails can catch the light.
void addShip(Mask& hull, Mask& sails, float x, float waterline, float length, float facing);

}  // namespace kestrel::forge::ending
