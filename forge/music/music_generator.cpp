// The disc's music tracks 2 to 22 as Ogg Vorbis files, each exactly as long
// as the track-length table says, so the shell's repeat rule and the files agree.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "forge/forge.h"
#include "forge/music/compose.h"
#include "forge/music/ogg_vorbis.h"
#include "forge/music/pieces.h"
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

// The tracks are made side by side (each on its own is deterministic) and
// written in track order.
void run(Output& out) {
  std::vector<std::vector<uint8_t>> files(kPieces.size());
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto worker = [&] {
    for (size_t i = next++; i < kPieces.size(); i = next++) {
      try {
        files[i] = forgeTrack(kPieces[i]);
      } catch (...) {
        std::lock_guard lock(failureLock);
        failure = std::current_exception();
      }
    }
  };
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::thread> pool;
  for (size_t t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  for (size_t i = 0; i < kPieces.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "music\\track%02d.ogg", kPieces[i].track);
    out.write(name, files[i]);
  }
}

const Registration reg{{"music", "music/track02.ogg .. track22.ogg: the disc's music tracks", &run}};

}  // namespace

}  // namespace kestrel::forge::music
