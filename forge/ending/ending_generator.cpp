// The "ending" kind: every picture the ending shows.
#include "forge/ending/ending_generator.h"

#include "forge/common/authored_text.h"
#include "forge/common/picture.h"
#include "forge/ending/closing_pictures.h"
#include "forge/ending/credit_pictures.h"
#include "forge/ending/photographs.h"
#include "forge/ending/story_pictures.h"
#include "shell/ending_layout.h"

namespace kestrel::forge::ending {

namespace {
using namespace kestrel::ending;

// The dither follows the screen: each picture is quantised where the
// ending draws it, so its grain lines up with what surrounds it. The
// pictures drawn on the story's panels and on the black closing screen keep
// black as 0: a fade ends on that black and the screen round them is that
// black, so neither leaves a band or a box. The photographs and credits
// have no black ground and keep the forge's opaque black.
void write(Output& out, std::string_view file, const Canvas& canvas, int screenX, int screenY,
           Keying keying = Keying::Opaque) {
  out.writePicture(file, toPxr(canvas, keying, screenX, screenY));
}

void run(Output& out) { writeEndingPictures(out); }

// The story background, the photographs, the two lines, the two epilogues,
// the closing picture and mark, the credits.
int files() { return 1 + kPhotoCount + 1 + 2 + 2 + kCreditCount; }

const Registration reg{
    {"ending", "the ending: story screen, photographs, epilogues, closing picture, credits", &run, &files}};
}  // namespace

void writeEndingPictures(Output& out) {
  const AuthoredText texts = AuthoredText::load("ending.txt");
  constexpr Keying kOnBlack = Keying::Unkeyed;
  write(out, kBackground.file, paintStoryBackground(), 0, 0, kOnBlack);
  for (int n = 1; n <= kPhotoCount; ++n) write(out, photoFile(n), paintPhotograph(n), kPhotoRect.left, kPhotoRect.top);
  write(out, kLines.file, paintStoryLines(), kLineRect.left, kLineRect.top, kOnBlack);
  write(out, kScrollText[0].file, paintScrollText(texts.lines("epilogue.castle")), kScrollX, 0, kOnBlack);
  write(out, kScrollText[1].file, paintScrollText(texts.lines("epilogue.dawn")), kScrollX, 0, kOnBlack);
  write(out, kClosingBack.file, paintClosingBack(), kClosingBackRect.left, kClosingBackRect.top, kOnBlack);
  write(out, kClosingMark.file, paintClosingMark(), kClosingMarkRect.left, kClosingMarkRect.top, kOnBlack);
  for (int n = 1; n <= kCreditCount; ++n) write(out, creditFile(n), paintCredit(n), 0, 0);
}

}  // namespace kestrel::forge::ending
