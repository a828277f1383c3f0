// The disc's music tracks 2 to 22 as Ogg Vorbis files, each exactly as long
// as the track-length table says, so the shell's repeat rule and the files agree.
#include <cstdio>
#include <vector>

#include "forge/forge.h"
#include "forge/music/compose.h"
#include "forge/music/ogg_vorbis.h"
#include "forge/music/pieces.h"
#include "forge/work_pool.h"
#include "media/track_lengths.h"

namespace kestrel::forge::music {

namespace {

// Low but clean: the pieces are a few plain voices.
constexpr float kQuality = 0.2f;

std::vector<uint8_t> forgeTrack(const Piece& piece) {
  const int64_t samples = int64_t{trackLengthMs(piece.track)} * kSampleRate / 1000;
  const StereoMix mix = composePiece(piece, samples);
  return encodeOggVorbis(mix, kQuality, piece.track, piece.role);
}

// The tracks are made side by side on the forge's threads (each on its
// own is deterministic), each written as soon as it is encoded.
void run(Output& out) {
  parallelFor(kPieces.size(), [&](std::size_t i) {
    char name[32];
    std::snprintf(name, sizeof name, "music\\track%02d.ogg", kPieces[i].track);
    out.write(name, forgeTrack(kPieces[i]));
  });
}

int files() { return static_cast<int>(kPieces.size()); }

const Registration reg{{"music", "music/track02.ogg .. track22.ogg: the disc's music tracks", &run, &files}};

}  // namespace

}  // namespace kestrel::forge::music
