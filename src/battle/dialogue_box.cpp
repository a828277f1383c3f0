// The dialogue box's pictures: the frame, the click mark and the name bar,
// loaded with the battle scene and kept for it; the portraits come one by
// one as speakers first appear.
#include "battle/dialogue_box.h"

#include <string_view>

#include "battle/dialogue_layout.h"
#include "platform/fatal_error.h"

namespace kestrel {

namespace {

namespace L = dialogue_layout;

// The game's message, then the real path tried and the cause.
std::unique_ptr<Sprite> loadPicture(const char* file, int width, int height, int colorKey, std::string_view message) {
  auto picture = std::make_unique<Sprite>(file, 0, 0, 0, 0, 0, colorKey);
  // The box cuts fixed rectangles from each: a smaller file is damaged.
  picture->requireAtLeast(width, height);
  if (!picture->sp_surface) FatalError(message, picture->failure);
  return picture;
}

}  // namespace

DialogueShared dialogueShared;

DialogueBox::DialogueBox(BattleScene& scene) : scene_(scene) {
  boxPicture = loadPicture(L::kBoxFile, L::kBoxWidth, L::kBoxHeight, 1, "Dialogue Surface creat faild.");
  clickPicture = loadPicture(L::kClickFile, L::kClickWidth, L::kClickFrameSize, 1, "Twin Surface creat faild.");
  nameBar = loadPicture(L::kNameBarFile, L::kNameBarWidth, L::kNameBarHeight, 0, "Nbar Surface creat faild.");
}

// The portraits first, then the name bar, the click mark and the frame.
DialogueBox::~DialogueBox() {
  for (PortraitSlot& slot : portraits) slot.picture.reset();
  nameBar.reset();
  clickPicture.reset();
  boxPicture.reset();
}

}  // namespace kestrel
