#pragma once

#include "forge/forge.h"

namespace kestrel::forge::ending {

// Writes every picture of the ending: the story screen's background, six
// photographs, the two lines, the two scrolling texts, the closing picture
// and mark, and the 32 credit pictures. None is colour-keyed.
void writeEndingPictures(Output& out);

}  // namespace kestrel::forge::ending
