/*
 * Cuts an animation's object list into consecutive runs that share a drawing method, keeping their
 * order.
 */
#include "forge/maps/anim_scenery.h"

namespace kestrel::forge::maps {

std::vector<AnimGroup> animGroups(const BackgroundAnimation& a) {
  std::vector<AnimGroup> groups;
  if (a.routine == AnimRoutine::Sparkles && !a.sparkles.empty())
    groups.push_back({AnimMethod::Keyed, *sceneryOf(a.number, AnimMethod::Keyed), {sparkleGlint(a.sparkles.front(), 0, 0)}});
  for (const AnimObject& o : a.objects) {
    // The dereference relies on the header's static_assert, which checks scenery for each pair.
    if (groups.empty() || groups.back().method != o.method) groups.push_back({o.method, *sceneryOf(a.number, o.method), {}});
    groups.back().objects.push_back(o);
  }
  return groups;
}

}  // namespace kestrel::forge::maps
