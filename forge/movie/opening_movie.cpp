// "opening.avi": the opening movie, 320 x 240 at 15 frames a second in
// motion JPEG, with a 22050 Hz 16-bit stereo PCM sound track and an index.
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "forge/forge.h"
#include "forge/movie/opening_scenes.h"
#include "forge/movie/opening_sound.h"
#include "platform/game_files.h"
#include "platform/movie_file_writer.h"

namespace kestrel::forge::movie {

namespace {

void run(Output& out) {
  const OpeningScenes scenes;
  const std::vector<int16_t> sound = openingSound(kMovieSeconds);
  constexpr size_t kSamplesPerFrame = kSoundRate / kMovieFps;

  // The muxer writes a file (it goes back to fill in the header); the bytes
  // then go through the forge's own writer, which leaves an unchanged movie alone.
  const auto temp = out.root() / "opening.avi.forging";
  std::filesystem::create_directories(out.root());
  MovieWriterOptions options;
  options.width = kMovieWidth;
  options.height = kMovieHeight;
  options.fps = kMovieFps;
  options.quality = 3;
  auto writer = MovieFileWriter::create(temp, options);
  if (!writer) throw std::runtime_error("opening.avi: " + writer.error().reason);
  for (int f = 0; f < kMovieFrames; ++f) {
    const auto* first = reinterpret_cast<const uint8_t*>(sound.data() + static_cast<size_t>(f) * kSamplesPerFrame * 2);
    if (const auto added = (*writer)->addFrame(scenes.frame(f), {first, kSamplesPerFrame * 4}); !added) {
      throw std::runtime_error("opening.avi: " + added.error().reason);
    }
  }
  if (const auto done = (*writer)->finish(); !done) throw std::runtime_error("opening.avi: " + done.error().reason);
  writer->reset();
  const auto bytes = readWholeFile(temp);
  std::filesystem::remove(temp);
  if (!bytes) throw std::runtime_error("opening.avi: cannot read back " + temp.string());
  out.write("opening.avi", *bytes);
}

int files() { return 1; }

const Registration reg{{"movie", "opening.avi: the opening movie with its sound track", &run, &files}};

}  // namespace

}  // namespace kestrel::forge::movie
