#pragma once

// What the transition files share: the scene's pictures of a transition
// (the capture of the old screen, the new picture), the strip effect, the
// title card and the rows they draw.

#include <array>
#include <cstdint>

#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel {

class BattleScene;
class Sprite;

namespace transition_parts {

// Copies the draw target into the map's capture picture (the old screen).
void captureScreen(BattleScene& scene);
// Puts the captured old screen back on the draw target.
void restoreScreen(BattleScene& scene);
// Renders the scene and takes the picture as the new one, leaving the
// screen as it was.
void renderNewPicture(BattleScene& scene);
// The whole new picture onto the draw target.
void drawNewPicture(BattleScene& scene);

// The strips' start: row i at -8 - stagger * i.
void resetStrips(std::array<double, 30>& strips, double stagger);
// Advances every strip by the frame's time.
void advanceStrips(std::array<double, 30>& strips, int32_t frameDeltaMs);
// Draws the 30 rows: each shows the old picture, the old row squeezed
// towards its centre line, the new row growing from it, or the new row, by
// its position. The lines a row leaves uncovered are black.
void drawStrips(Surface& target, const Surface& oldPicture, const Surface& newPicture,
                const std::array<double, 30>& strips);

// Copies `source` of the picture to (x, y), keyed as the picture is. A
// released picture, an empty or upside-down rectangle, or one that leaves
// the picture draws nothing.
void drawRows(Surface& target, int x, int y, const Sprite& picture, const Rect& source);

// One frame of the title card after its strips.
void titleCardFrame(BattleScene& scene);

}  // namespace transition_parts
}  // namespace kestrel
