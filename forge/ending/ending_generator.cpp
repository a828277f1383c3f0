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
// ending draws it, so its grain lines up with what surrounds it.
void write(Output& out, std::string_view file, const Canvas& canvas, int screenX, int screenY) {
  out.writePicture(file, toPxr(canvas, Keying::Opaque, screenX, screenY));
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
  write(out, kBackground.file, paintStoryBackground(), 0, 0);
  for (int n = 1; n <= kPhotoCount; ++n) write(out, photoFile(n), paintPhotograph(n), kPhotoRect.left, kPhotoRect.top);
  write(out, kLines.file, paintStoryLines(), kLineRect.left, kLineRect.top);
  write(out, kScrollText[0].file, paintScrollText(texts.lines("epilogue.castle")), kScrollX, 0);
  write(out, kScrollText[1].file, paintScrollText(texts.lines("epilogue.dawn")), kScrollX, 0);
  write(out, kClosingBack.file, paintClosingBack(), kClosingBackRect.left, kClosingBackRect.top);
  write(out, kClosingMark.file, paintClosingMark(), kClosingMarkRect.left, kClosingMarkRect.top);
  for (int n = 1; n <= kCreditCount; ++n) write(out, creditFile(n), paintCredit(n), 0, 0);
}

}  // namespace kestrel::forge::ending
