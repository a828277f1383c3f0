// The "magic" kind: the spells' animation pictures, one strip per picture
// of the magic picture table, light on black for the additive blend.
#include <cstddef>

#include "forge/forge.h"
#include "forge/magic/magic_pictures.h"
#include "forge/work_pool.h"
#include "rules/magic_picture_table.h"

namespace kestrel::forge::magic {

namespace {
// One piece of work per picture: the pool paints them side by side.
void run(Output& out) {
  parallelFor(kMagicPictureCount, [&](std::size_t i) {
    const int n = static_cast<int>(i) + 1;
    out.writePicture(magicFileName(n), magicStrip(n));
  });
}

int files() { return kMagicPictureCount; }

const Registration reg{{"magic", "the spells' animation pictures, light on black", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::magic
