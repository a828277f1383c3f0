#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "media/track_lengths.h"
#include "platform/sdl/sdl_cd_audio.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

using testing::TempFolder;

void touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// Ripped tracks come in any case and any of three kinds; the Ogg file wins
// over the others of the same track.
TEST(MusicTrackFile, FindsTheTrackFileRegardlessOfCase) {
  TempFolder root;
  for (const char* name : {"track02.ogg", "TRACK03.flac", "Track04.Wav", "track05.wav", "track05.ogg", "track6.ogg",
                           "track07.mp3"}) {
    touch(root / "Music" / name);
  }
  struct Case {
    int track;
    const char* file;  // null: no file
  };
  for (const Case& c : {Case{2, "track02.ogg"}, Case{3, "TRACK03.flac"}, Case{4, "Track04.Wav"}, Case{5, "track05.ogg"},
                        Case{6, nullptr}, Case{7, nullptr}, Case{0, nullptr}, Case{100, nullptr}}) {
    const auto found = musicTrackFile(root.path(), c.track);
    if (c.file) {
      ASSERT_TRUE(found) << c.track;
      EXPECT_EQ(found->filename(), c.file);
    } else {
      EXPECT_FALSE(found) << c.track;
    }
  }
  EXPECT_FALSE(musicTrackFile(root / "nowhere", 2));
}

// A mixer the test plays by hand: it notes what was started and plays
// until the test says the piece is over.
class HandMixer final : public MusicMixer {
 public:
  bool open() override { return opens; }
  void close() override {}
  bool start(const std::filesystem::path& file) override {
    started.push_back(file.filename().string());
    sounding = true;
    return true;
  }
  bool playing() override { return sounding; }
  void halt() override {
    sounding = false;
    ++halts;
  }

  bool opens = true;
  bool sounding = false;
  int halts = 0;
  std::vector<std::string> started;
};

struct Drive {
  Drive() {
    for (int t : {2, 3, 4, 5, 9}) touch(root / "music" / ("track0" + std::to_string(t) + ".ogg"));
    auto m = std::make_unique<HandMixer>();
    mixer = m.get();
    cd = std::make_unique<SdlCdAudio>(root.path(), std::move(m));
  }
  void endPiece() {
    mixer->sounding = false;
    cd->poll();
  }
  TempFolder root;
  HandMixer* mixer;
  std::unique_ptr<SdlCdAudio> cd;
};

// Like a disc, a track runs on into the next when it ends; the gap after
// track 5 (no track 6) is the end of the music.
TEST(SdlCdAudio, RunsOnIntoTheNextTrackUntilOneIsMissing) {
  Drive d;
  ASSERT_TRUE(d.cd->open());
  d.cd->play(3);
  d.cd->poll();
  d.cd->poll();
  EXPECT_EQ(d.mixer->started, (std::vector<std::string>{"track03.ogg"}));
  d.endPiece();
  EXPECT_EQ(d.cd->track(), 4);
  d.endPiece();
  EXPECT_EQ(d.cd->track(), 5);
  d.endPiece();
  EXPECT_EQ(d.cd->track(), 0);
  d.cd->poll();
  EXPECT_EQ(d.mixer->started, (std::vector<std::string>{"track03.ogg", "track04.ogg", "track05.ogg"}));
}

TEST(SdlCdAudio, StopAndMissingTracksAreSilence) {
  Drive d;
  ASSERT_TRUE(d.cd->open());
  d.cd->play(2);
  d.cd->stop();
  EXPECT_FALSE(d.mixer->sounding);
  d.endPiece();
  EXPECT_EQ(d.cd->track(), 0) << "a stopped drive does not run on";

  d.cd->play(4);
  d.cd->play(7);  // no such file: what played stops
  EXPECT_FALSE(d.mixer->sounding);
  EXPECT_EQ(d.cd->track(), 0);
  d.cd->poll();
  EXPECT_EQ(d.mixer->started, (std::vector<std::string>{"track02.ogg", "track04.ogg"}));
}

TEST(SdlCdAudio, ADriveThatDoesNotOpenStaysSilent) {
  Drive d;
  d.mixer->opens = false;
  EXPECT_FALSE(d.cd->open());
  d.cd->play(2);
  d.cd->poll();
  EXPECT_TRUE(d.mixer->started.empty());
  EXPECT_EQ(d.cd->track(), 0);
}

// ---------------------------------------------------------------------------
// The forge's tracks: Ogg Vorbis, each exactly as long as the track-length
// table says, each its own piece.

class ForgedMusic : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    const std::string command =
        std::string(KESTREL_BIN_DIR) + "/kestrel-forge " + folder_->path().string() + " --only music > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static TempFolder* folder_;
};
TempFolder* ForgedMusic::folder_ = nullptr;

TEST_F(ForgedMusic, EveryTrackIsExactlyItsTableLength) {
  std::vector<std::string> titles;
  for (int track = 2; track <= 22; ++track) {
    SCOPED_TRACE(track);
    const auto file = musicTrackFile(folder_->path(), track);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->extension(), ".ogg");
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(file->c_str(), &vf), 0);
    const vorbis_info* info = ov_info(&vf, -1);
    ASSERT_NE(info, nullptr);
    const int64_t expected = int64_t{trackLengthMs(track)} * info->rate / 1000;
    EXPECT_EQ(ov_pcm_total(&vf, -1), expected);
    EXPECT_EQ(info->channels, 2);
    vorbis_comment* comment = ov_comment(&vf, -1);
    const char* title = comment ? vorbis_comment_query(comment, "TITLE", 0) : nullptr;
    titles.push_back(title ? title : "");
    ov_clear(&vf);
  }
  ASSERT_EQ(titles.size(), 21u);
  EXPECT_EQ(titles[0], "title");
  EXPECT_EQ(titles[1], "camp");
  EXPECT_EQ(titles[2], "ending");
  EXPECT_EQ(titles[3], "game over");
}

// The real SDL2_mixer (on SDL's silent audio driver) reads the forge's
// tracks, and a short track runs on into the next one.
TEST_F(ForgedMusic, SdlMixerPlaysTheTracksAndRunsOn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Two short wave tracks after the forge's own.
  auto wave = [](const std::filesystem::path& file) {
    const uint32_t samples = 22050 / 5;
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v, int n) {
      for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put(36 + samples * 2, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(22050, 4);
    put(44100, 4);
    put(2, 2);
    put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(samples * 2, 4);
    b.resize(b.size() + samples * 2, 0);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  };
  wave(folder_->path() / "music" / "track23.wav");
  wave(folder_->path() / "music" / "track24.wav");

  SdlCdAudio cd(folder_->path());
  ASSERT_TRUE(cd.open());
  cd.play(2);
  EXPECT_EQ(cd.track(), 2);
  cd.poll();
  EXPECT_EQ(cd.track(), 2) << "the forge's title music plays";

  cd.play(23);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::vector<int> heard{cd.track()};
  while (cd.track() != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cd.poll();
    if (cd.track() != heard.back()) heard.push_back(cd.track());
  }
  EXPECT_EQ(heard, (std::vector<int>{23, 24, 0}));
  cd.close();
}

}  // namespace
}  // namespace kestrel
