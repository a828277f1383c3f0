// The PXR reader on arbitrary bytes, from memory: whole pictures and
// rectangles, through the picture loader and the header read alone.
#include <cstdint>
#include <span>

#include "media/pxr.h"
#include "media/sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  using kestrel::Layout;
  using kestrel::MemoryKind;
  using kestrel::PictureKind;
  (void)kestrel::parsePxrSize(bytes);
  (void)kestrel::decodePicture(bytes, PictureKind::Pxr, 0, 0, 0, 0, Layout::Rgb565, MemoryKind::System);
  (void)kestrel::decodePicture(bytes, PictureKind::Pxr, 3, 1, 5, 2, Layout::Bgr565, MemoryKind::System);
  return 0;
}
