// The "dialogue" kind: the dialogue box's frame, click mark and name bar,
// and the hundred portraits its speakers show.
#include "battle/dialogue_layout.h"
#include "forge/dialogue/dialogue_pictures.h"
#include "forge/forge.h"
#include "forge/work_pool.h"

namespace kestrel::forge::dialogue {

namespace {

namespace L = dialogue_layout;

void run(Output& out) {
  out.writePicture(L::kBoxFile, boxFramePicture());
  out.writePicture(L::kClickFile, clickMarkPicture());
  out.writePicture(L::kNameBarFile, nameBarPicture());
  parallelFor(L::kPortraitCount, [&out](std::size_t n) {
    const int number = static_cast<int>(n);
    out.writePicture(L::portraitFile(number), portraitPicture(number));
  });
}

int files() { return 3 + L::kPortraitCount; }

const Registration reg{
    {"dialogue", "the dialogue box's frame, click mark, name bar and the speakers' portraits", &run, &files}};

}  // namespace

}  // namespace kestrel::forge::dialogue
