// The texts the forge letters into its pictures, read from data/ files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "forge/common/authored_text.h"
#include "forge/menu/gameover_picture.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

// The message a call throws, or "" when it throws nothing.
template <typename F>
std::string errorOf(F&& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(AuthoredText, ReadsLinesBlocksAndComments) {
  const AuthoredText t = AuthoredText::parse(
      "\xEF\xBB\xBF# a comment\r\n"
      "title = 황혼의 날개  \r\n"
      "\n"
      "  sum = 1 + 1 = 2\n"
      "none =\n"
      "epilogue:\n"
      "   첫 문단.\n"
      "\n"
      "# 이 줄도 글이다\n"
      "끝.\n"
      ".\n"
      "after = 다음\n",
      "t.txt");
  EXPECT_EQ(t.text("title"), "황혼의 날개");
  EXPECT_EQ(t.text("sum"), "1 + 1 = 2");
  EXPECT_EQ(t.text("none"), "");
  EXPECT_EQ(t.lines("epilogue"), (std::vector<std::string>{"첫 문단.", "", "# 이 줄도 글이다", "끝."}));
  EXPECT_EQ(t.text("after"), "다음");
  EXPECT_EQ(t.lines("title"), std::vector<std::string>{"황혼의 날개"});
}

TEST(AuthoredText, MalformedFilesNameTheFileAndLine) {
  const struct {
    const char* content;
    const char* error;
  } cases[] = {
      {"a = 1\njust words\n", "t.txt:2: expected 'key = text' or 'key:'"},
      {"bad key = x\n", "t.txt:1: 'bad key' is not a key"},
      {"= x\n", "t.txt:1: '' is not a key"},
      {"# c\nstory:\nline\n", "t.txt:2: the block 'story' has no closing line '.'"},
      {"a = 1\n\na = 2\n", "t.txt:3: 'a' is given again (first on line 1)"},
      {"a = ok\nb = \xFF\n", "t.txt:2: not UTF-8"},
      {"a = \x80\n", "t.txt:1: not UTF-8"},                // a stray continuation byte
      {"a = \xEA\xB0\n", "t.txt:1: not UTF-8"},            // a letter cut short
      {"a = \xC0\xAF\n", "t.txt:1: not UTF-8"},            // an overlong '/'
      {"a = \xED\xA0\x80\n", "t.txt:1: not UTF-8"},        // a surrogate
      {"a = \xF4\x90\x80\x80\n", "t.txt:1: not UTF-8"},    // beyond U+10FFFF
      {"s:\n가\n\xEA\xB0\n.\n", "t.txt:3: not UTF-8"},     // inside a block too
  };
  for (const auto& c : cases) {
    const std::string error = errorOf([&] { AuthoredText::parse(c.content, "t.txt"); });
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "content: " << c.content << "\nerror: " << error;
  }
}

TEST(AuthoredText, MissingKeysAndTheWrongFormNameTheFile) {
  const AuthoredText t = AuthoredText::parse("one = 1\nmany:\n1\n2\n.\n", "t.txt");
  EXPECT_EQ(errorOf([&] { t.text("two"); }), "t.txt: no text for 'two'");
  EXPECT_EQ(errorOf([&] { t.lines("two"); }), "t.txt: no text for 'two'");
  EXPECT_EQ(errorOf([&] { t.text("many"); }).rfind("t.txt:2: 'many' should be one line", 0), 0u);
  EXPECT_EQ(AuthoredText::number(1), "01");
  EXPECT_EQ(AuthoredText::number(38), "38");
}

// Points the forge at another texts folder for one test.
class TextsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = textsRoot();
    std::filesystem::copy(saved_, folder_.path(), std::filesystem::copy_options::recursive);
    setTextsRoot(folder_.path());
  }
  void TearDown() override { setTextsRoot(saved_); }
  void write(const std::string& file, const std::string& content) { std::ofstream(folder_ / file, std::ios::binary) << content; }

  testing::TempFolder folder_;
  std::filesystem::path saved_;
};

TEST_F(TextsFolder, ReadsFilesFromTheChosenFolder) {
  write("menu.txt", "a = 1\n");
  EXPECT_EQ(AuthoredText::load("menu.txt").text("a"), "1");
  const std::string missing = (folder_.path() / "absent.txt").string();
  EXPECT_EQ(errorOf([] { AuthoredText::load("absent.txt"); }), missing + ": cannot read the texts");
  write("menu.txt", "a = 1\nb\n");
  EXPECT_EQ(errorOf([] { AuthoredText::load("menu.txt"); }).rfind((folder_.path() / "menu.txt").string() + ":2: ", 0), 0u);
}

TEST_F(TextsFolder, PicturesLetterWhatTheFileSays) {
  // The game-over choices as the source's data words them, then with the
  // first choice reworded to one short letter: its letters shrink to it.
  Canvas plain(640, 480, rgb(0));
  const auto before = menu::paintGameOverChoices(plain);
  write("menu.txt",
        "title.name = K\ntitle.subtitle = K\ngameover.heading = K\ngameover.line = K\n"
        "gameover.choice.1 = I\ngameover.choice.2 = 불러오기\ngameover.choice.3 = 게임 종료\n");
  Canvas modded(640, 480, rgb(0));
  const auto after = menu::paintGameOverChoices(modded);
  EXPECT_LT(after[0].width() * 3, before[0].width());
  EXPECT_EQ(after[1], before[1]);
  // A text the picture needs that the file lacks stops the painting.
  write("menu.txt", "gameover.choice.1 = I\n");
  EXPECT_EQ(errorOf([] { menu::gameOverLabel(1); }), (folder_.path() / "menu.txt").string() + ": no text for 'gameover.choice.2'");
}

}  // namespace
}  // namespace kestrel::forge
