// The forge skips a kind whose stamp is current: the same forge, the same
// texts and typefaces, and its files as it left them. Anything else forges
// the kind again; --force forges every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/forge.h"
#include "forge/progress.h"
#include "forge/runner.h"
#include "forge/stamp.h"
#include "forge/work_pool.h"
#include "platform/game_files.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel::forge {
namespace {

namespace fs = std::filesystem;

// Runs the forge over temporary folders and checks which kinds it forged and which it skipped,
// going by the returned summary, the printed text and the stamps left on disk. The fixture's tests
// forge the real fonts and menu kinds from a copy of the texts, usually twice or more into one
// folder, since a skip can only follow an earlier run. The runner's own tests hand it small
// generators made here, which fail, clash or miscount on purpose. The last tests check the
// progress display by itself and then the built program from outside.
const Generator& generator(std::string_view name) {
  for (const Generator& g : generators())
    if (g.name == name) return g;
  throw std::logic_error("no generator " + std::string(name));
}

// What a run printed, caught in memory.
class CapturedProgress {
 public:
  explicit CapturedProgress(Progress::Style style)
      : stream_(open_memstream(&buffer_, &size_)), progress_(stream_, style) {}
  // Closing comes first because it still flushes into the buffer and may move it; open_memstream
  // leaves freeing the buffer to its caller.
  ~CapturedProgress() {
    std::fclose(stream_);
    std::free(buffer_);
  }
  Progress& progress() { return progress_; }
  // The buffer pointer and size are only brought up to date by a flush or a close, so reading them
  // without the flush could give old text or a null pointer.
  std::string text() {
    std::fflush(stream_);
    return {buffer_, size_};
  }

 private:
  // Members are initialised in this order: the buffer and size must be set before open_memstream
  // takes their addresses, or their initialisers would wipe what it stored, and the stream must be
  // open before the progress takes it.
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
  Progress progress_;
};

// A data set of the menu and fonts kinds (the quick ones) forged from a
// copy of the texts, so that a test may change them.
class IncrementalForge : public ::testing::Test {
 protected:
  // The old root is saved before it is replaced, so that TearDown can put it back; otherwise later
  // tests in the same process would go on reading this test's copy.
  void SetUp() override {
    savedTexts_ = textsRoot();
    fs::copy(savedTexts_, texts_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    setTextsRoot(texts_.path());
  }
  void TearDown() override { setTextsRoot(savedTexts_); }

  // Forges both kinds into the same folder on each call. With the default arguments a repeated
  // call is the same forge again, so only what a test changed in between can make a kind stale.
  ForgeSummary forge(bool force = false, std::string build = "test build 1") {
    CapturedProgress captured(Progress::Style::Lines);
    ForgeRun run;
    run.out = out_.path();
    run.kinds = {&generator("fonts"), &generator("menu")};
    run.force = force;
    run.build = std::move(build);
    run.progress = &captured.progress();
    ForgeSummary summary = runForge(run);
    // Taken before the capture is destroyed on return. Each call has a capture of its own, so this
    // holds the last run's output alone.
    said_ = captured.text();
    return summary;
  }
  // The result points into the summary passed in, so that summary must be kept in a variable for
  // as long as the result is used.
  const KindResult& kind(const ForgeSummary& s, std::string_view name) {
    for (const KindResult& k : s.kinds)
      if (k.name == name) return k;
    throw std::logic_error("no kind " + std::string(name));
  }
  fs::path file(const std::string& name) const { return out_.path() / name; }

  testing::TempFolder texts_, out_;
  fs::path savedTexts_;
  std::string said_;
};

TEST_F(IncrementalForge, ASecondRunForgesNothingAndSaysSo) {
  const ForgeSummary first = forge();
  // Twelve files of fonts and three of menu.
  EXPECT_EQ(first.written, 15);
  const auto before = fs::last_write_time(file("menu/sa.pxr"));
  const ForgeSummary second = forge();
  // The three counts keep apart files written, files forged again with the same bytes, and files
  // of skipped kinds that were left alone.
  EXPECT_EQ(second.written, 0);
  EXPECT_EQ(second.unchanged, 0) << "nothing was even forged in memory";
  EXPECT_EQ(second.current, 15);
  for (const KindResult& k : second.kinds) EXPECT_TRUE(k.skipped) << k.name;
  EXPECT_NE(said_.find("kestrel-forge: menu: up to date, 3 files"), std::string::npos) << said_;
  // A line for a finished file reads like "[ 1/12] fonts: name", so this fragment could only come
  // from a menu file being forged.
  EXPECT_EQ(said_.find("] menu:"), std::string::npos) << "no file was shown as done: " << said_;
  EXPECT_EQ(fs::last_write_time(file("menu/sa.pxr")), before);
}

TEST_F(IncrementalForge, AChangedTextForgesItsKindAgainAndOnlyIt) {
  forge();
  // The menu's stamp names the text and the typeface it letters with.
  const auto stamp = readStamp(stampFile(out_.path(), "menu"));
  ASSERT_TRUE(stamp.has_value());
  std::vector<std::string> inputs;
  // Only the file names are compared, as the folders differ from run to run and machine to
  // machine. After sorting, the capital N comes before the small m.
  for (const InputRecord& r : stamp->inputs) inputs.push_back(fs::path(r.path).filename().string());
  std::sort(inputs.begin(), inputs.end());
  EXPECT_EQ(inputs, (std::vector<std::string>{"NanumMyeongjoBold.ttf", "menu.txt"}));

  // The temporary stream closes at the end of this statement, so the added line is on disk before
  // the forge looks at the text.
  std::ofstream(texts_.path() / "menu.txt", std::ios::app) << "# a comment changes no picture\n";
  const ForgeSummary again = forge();
  EXPECT_FALSE(kind(again, "menu").skipped);
  EXPECT_NE(kind(again, "menu").why.find("menu.txt changed"), std::string::npos) << kind(again, "menu").why;
  EXPECT_EQ(again.unchanged, 3) << "forged again, the same bytes";
  EXPECT_TRUE(kind(again, "fonts").skipped);
  // Current again afterwards.
  EXPECT_EQ(forge().current, 15);
}

TEST_F(IncrementalForge, AMissingOrAlteredFileIsMadeAgain) {
  forge();
  const auto original = readWholeFile(file("menu/gameover.bmp")).value();
  struct Case {
    const char* what;
    void (*damage)(const fs::path&);
    const char* why;
  };
  // Each case starts from the file the case before it had repaired, which the last check in the
  // loop makes sure of.
  const Case cases[] = {
      {"deleted", [](const fs::path& f) { fs::remove(f); }, "is missing"},
      {"cut short", [](const fs::path& f) { fs::resize_file(f, 100); }, "was changed"},
      {"a byte changed in place",
       [](const fs::path& f) {
         // Opening for both reading and writing keeps the contents, where writing alone would
         // empty the file. The length stays the same, so a check of the size could not notice this
         // edit.
         std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
         s.seekp(500);
         s.put('\x7F');
       },
       "was changed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A later edit: the file system's clock moves in steps of a few
    // milliseconds, and the forge tells an edit by the time it leaves.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    c.damage(file("menu/gameover.bmp"));
    const ForgeSummary again = forge();
    EXPECT_FALSE(kind(again, "menu").skipped);
    EXPECT_NE(kind(again, "menu").why.find(c.why), std::string::npos) << kind(again, "menu").why;
    EXPECT_TRUE(kind(again, "fonts").skipped);
    EXPECT_EQ(readWholeFile(file("menu/gameover.bmp")).value(), original);
  }
}

TEST_F(IncrementalForge, ForceOrANewForgeBuildForgesEveryKind) {
  forge();
  const ForgeSummary forced = forge(true);
  // A forced run skips nothing, yet the files already hold the right bytes, so all fifteen count
  // as unchanged and none as written.
  EXPECT_EQ(forced.current, 0);
  EXPECT_EQ(forced.written, 0);
  EXPECT_EQ(forced.unchanged, 15);
  const ForgeSummary rebuilt = forge(false, "test build 2");
  for (const KindResult& k : rebuilt.kinds) {
    EXPECT_FALSE(k.skipped) << k.name;
    EXPECT_EQ(k.why, "the forge was rebuilt") << k.name;
  }
}

// Generators of the test's own, run by the runner without registering.
void writeTwo(Output& out) {
  out.write(".\\a.bin", std::vector<uint8_t>{1});
  out.write(".\\b.bin", std::vector<uint8_t>{2});
}
int two() { return 2; }
// Writes the one file it counts and then throws, so the run fails by the exception and not by a
// wrong count.
void failAfterOne(Output& out) {
  out.write(".\\c.bin", std::vector<uint8_t>{3});
  throw std::runtime_error("the generator failed");
}
int one() { return 1; }
// Used with a count of two, which matches its two writes, so that only the differing bytes can be
// at fault.
void clash(Output& out) {
  out.write(".\\d.bin", std::vector<uint8_t>{4});
  out.write(".\\d.bin", std::vector<uint8_t>{5});
}
// Sixty-four files written from the pool's threads at once, each name
// twice, as two maps sharing an animation picture do.
void manyAtOnce(Output& out) {
  // Indexes 5 and 69 both write f5.bin with a thousand bytes of 5: the same name must come with
  // the same bytes, or the run would fail as it does for clash.
  parallelFor(128, [&](std::size_t i) {
    out.write(".\\many\\f" + std::to_string(i % 64) + ".bin", std::vector<uint8_t>(1000, static_cast<uint8_t>(i % 64)));
  });
}
// Counts the writes, not the 64 different names.
int many() { return 128; }

TEST(ForgeRunner, AFailedKindKeepsNoStampSoTheNextRunForgesItAgain) {
  testing::TempFolder out;
  const Generator good{"good", "", &writeTwo, &two}, bad{"bad", "", &failAfterOne, &one};
  ForgeRun run;
  run.out = out.path();
  run.build = "b";
  run.kinds = {&good};
  runForge(run);
  ASSERT_TRUE(fs::exists(stampFile(out.path(), "good")));
  // The same run settings are used again, so the build is unchanged and the good kind's stamp
  // still fits.
  run.kinds = {&good, &bad};
  EXPECT_THROW(runForge(run), std::runtime_error);
  EXPECT_FALSE(fs::exists(stampFile(out.path(), "bad")));
  EXPECT_TRUE(readStamp(stampFile(out.path(), "good")).has_value()) << "the good kind's stamp stays";
}

TEST(ForgeRunner, FilesWrittenSideBySideAreAllThereAndCounted) {
  testing::TempFolder out;
  const Generator g{"many", "", &manyAtOnce, &many};
  ForgeRun run;
  run.out = out.path();
  run.kinds = {&g};
  const ForgeSummary s = runForge(run);
  // Of the 128 writes, whichever of a pair comes first writes the file and the other finds it
  // there: 64 and 64.
  EXPECT_EQ(s.written, 64);
  EXPECT_EQ(s.unchanged, 64) << "the second write of a name finds it written";
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(readWholeFile(out.path() / "many" / ("f" + std::to_string(i) + ".bin")).value(),
              std::vector<uint8_t>(1000, static_cast<uint8_t>(i)));
  // The stamp lists a name once, however often it was written.
  EXPECT_EQ(readStamp(stampFile(out.path(), "many"))->files.size(), 64u);
}

TEST(ForgeRunner, ANameWrittenTwiceWithDifferentBytesFails) {
  testing::TempFolder out;
  const Generator g{"clash", "", &clash, &two};
  ForgeRun run;
  run.out = out.path();
  run.kinds = {&g};
  EXPECT_THROW(runForge(run), std::logic_error);
}

TEST(ForgeRunner, AKindThatWritesOtherThanItCountsFails) {
  testing::TempFolder out;
  // Two files are written where one is counted. The logic_error tells this from the runtime_error
  // that failAfterOne throws.
  const Generator g{"miscounted", "", &writeTwo, &one};
  ForgeRun run;
  run.out = out.path();
  run.kinds = {&g};
  EXPECT_THROW(runForge(run), std::logic_error);
}

TEST(ForgeProgress, ABarOnATerminalAndPlainLinesElsewhere) {
  {
    CapturedProgress bar(Progress::Style::Bar);
    bar.progress().start(4);
    for (const char* f : {"a.pxr", "b.pxr", "c.pxr", "d.pxr"}) bar.progress().file("menu", f);
    bar.progress().finish();
    const std::string text = bar.text();
    // The carriage return takes the bar back to the start of its line to be drawn over; finish()
    // then ends that line.
    EXPECT_NE(text.find("\r"), std::string::npos);
    EXPECT_NE(text.find("[##############################] 4/4  menu: d.pxr"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
  }
  {
    CapturedProgress lines(Progress::Style::Lines);
    lines.progress().start(12);
    lines.progress().file("fonts", "spr/ef-1.pxr");
    // The number is padded to the width of the total, and the whole text is compared, so a stray
    // carriage return would fail here.
    EXPECT_EQ(lines.text(), "kestrel-forge: [ 1/12] fonts: spr/ef-1.pxr\n");
  }
}

// The program as the build runs it, its output going to a log.
TEST(ForgeProgram, ShowsEachFileInALogAndSaysWhenNothingIsToDo) {
  testing::TempFolder out;
  const auto forge = testing::builtProgram("kestrel-forge");
  const auto first = testing::runProgram(forge, {out.path().string(), "--only", "fonts"}, out.path());
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // The output is caught rather than shown on a terminal, so the program prints plain lines
  // without being asked to.
  EXPECT_NE(first.out.find("kestrel-forge: [ 1/12] fonts: spr/"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("kestrel-forge: [12/12] fonts: spr/"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("kestrel-forge: 12 files written, 0 unchanged, 0 up to date (0 of 1 kinds skipped)"),
            std::string::npos)
      << first.out;
  const auto second = testing::runProgram(forge, {out.path().string(), "--only", "fonts"}, out.path());
  ASSERT_EQ(second.exitCode, 0) << second.err;
  // The whole output is compared, which also proves that no line for a single file was printed.
  EXPECT_EQ(second.out,
            "kestrel-forge: fonts: up to date, 12 files\nkestrel-forge: 0 files written, 0 unchanged, 12 up to "
            "date (1 of 1 kinds skipped) in " +
                out.path().string() + "\n");
  const auto forced = testing::runProgram(forge, {out.path().string(), "--only", "fonts", "--force"}, out.path());
  EXPECT_NE(forced.out.find("0 files written, 12 unchanged, 0 up to date"), std::string::npos) << forced.out;
}

}  // namespace
}  // namespace kestrel::forge
