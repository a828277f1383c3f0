#include "launcher/launcher_view.h"

#include "launcher/hot_items.h"
#include "launcher/menu_hit_test.h"
#include "launcher/menu_picture.h"

namespace kestrel::launcher {

LauncherView::LauncherView(const LauncherResources& resources, Layout layout, ViewActions actions)
    : plain_(loadMenuPicture(resources.bitmap(kMenuPlainId), layout)),
      highlighted_(loadMenuPicture(resources.bitmap(kMenuHighlightedId), layout)),
      actions_(std::move(actions)) {
  hotItems.reset();
}

void LauncherView::onMouseMove(int x, int y) {
  hotItems.hot = itemAt(x, y);
  // Coming onto an entry from elsewhere chimes once; moving within it or off
  // every entry is silent.
  if (hotItems.hot != hotItems.previous && hotItems.hot != kNoItem && actions_.playWave) {
    actions_.playWave(kHoverSoundId);
  }
  hotItems.previous = hotItems.hot;
}

void LauncherView::onLButtonUp(int x, int y) {
  const MenuItem item = itemAt(x, y);
  if (item == kNoItem) return;
  const MenuEntry& entry = entryOf(item);
  if (!entry.program.empty() && actions_.startProgram) actions_.startProgram(entry.program);
  if (actions_.playWave) actions_.playWave(kClickSoundId);
  if (entry.quits) quitPosted_ = true;
}

void LauncherView::draw(Surface& window) const {
  // Each paint shows the plain picture, then the rectangle invalidated for
  // the hot item from the picture chosen by it: the highlighted one over the
  // entry under the mouse, the plain one over the whole menu when the mouse
  // is over none. So only the hovered entry ever shows highlighted.
  if (plain_) copyClipped(window, *plain_, window.bounds());
  if (const auto& picture = pictureFor(hotItems.hot)) copyClipped(window, *picture, repaintRect(hotItems.hot));
}

}  // namespace kestrel::launcher
