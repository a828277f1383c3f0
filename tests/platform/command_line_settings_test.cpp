// The settings file's reader: what it takes from a file's text, what it
// refuses with its line, and the names it will not wait on or read whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "platform/diagnostics.h"
#include "platform/command_line.h"
#include "platform/command_line_settings.h"
#include "support/headless_rig.h"

namespace kestrel::cli {
namespace {

using testing::TempFolder;

// Drops the line numbers so that a whole parse can be compared at once. Order and repeated keys
// are kept, so a lost or doubled line shows.
std::vector<std::pair<std::string, std::string>> pairsOf(const std::vector<SettingLine>& lines) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const SettingLine& l : lines) pairs.emplace_back(l.key, l.value);
  return pairs;
}

TEST(SettingsText, LinesAreKeysAndValues) {
  // Covers a leading byte order mark, a CRLF ending, a comment after a value, an empty value and
  // an indented key. The space inside "/my disc" belongs to the value, while those around it are
  // dropped.
  const auto lines = parseSettings(
      "\xEF\xBB\xBF"
      "data = /my disc  # the copy\r\n"
      "\n"
      "   # only a comment\n"
      "fullscreen =\n"
      "\tscale=3",
      "f.cfg");
  ASSERT_TRUE(lines) << lines.error().reason;
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(pairsOf(*lines), (std::vector<P>{{"data", "/my disc"}, {"fullscreen", ""}, {"scale", "3"}}));
  EXPECT_EQ((*lines)[0].line, 1);
  EXPECT_EQ((*lines)[2].line, 5) << "the last line needs no new line";
  // A mark anywhere but at the start is part of the text.
  const auto late = parseSettings(
      "a = 1\n\xEF\xBB\xBF"
      "b = 2\n",
      "f.cfg");
  ASSERT_TRUE(late);
  EXPECT_EQ((*late)[1].key,
            "\xEF\xBB\xBF"
            "b");
}

TEST(SettingsText, ABadLineIsRefusedByItsNumber) {
  const std::string longest(kMostSettingLineBytes, 'x');
  struct Row {
    std::string text;
    const char* reason;  // nullptr: taken
  };
  // The rows with a NUL pass their length, since a string made from the bare literal would end at
  // the NUL. The last two rows stand on either side of the limit: "a = " and 4092 more bytes make
  // 4096, which is taken, and the new line is not counted.
  const Row rows[] = {
      {"a = 1\nno equals sign\n", "f.cfg:2: expected key = value"},
      {"a = 1\n\n = 2\n", "f.cfg:3: no key before ="},
      {std::string("a = 1\nb\0 = 2\n", 13), "f.cfg:2: the line holds a NUL byte"},
      {std::string("a = 1\n# \0 in a comment\n", 22), "f.cfg:2: the line holds a NUL byte"},
      {"a = 1\n" + longest + "x = 1\n", "f.cfg:2: the line is longer than 4096 bytes"},
      {"a = " + longest.substr(4) + "\n", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason ? row.reason : "the longest line");
    const auto lines = parseSettings(row.text, "f.cfg");
    if (!row.reason) {
      EXPECT_TRUE(lines) << lines.error().reason;
      continue;
    }
    ASSERT_FALSE(lines);
    EXPECT_EQ(lines.error().reason, row.reason);
  }
}

TEST(SettingsText, TheFileIsReadWithBounds) {
  TempFolder dir;
  std::ofstream(dir / "ok.cfg") << "scale = 3\n";
  // The result has two layers: a refusal is an error, while a missing file is a success holding no
  // text.
  auto text = readSettingsText(dir / "ok.cfg");
  ASSERT_TRUE(text) << text.error().reason;
  EXPECT_EQ(*text, std::optional<std::string>("scale = 3\n"));

  text = readSettingsText(dir / "missing.cfg");
  ASSERT_TRUE(text) << text.error().reason;
  EXPECT_FALSE(*text) << "no file is no settings";

  // Not a file: each a reason at once, never a wait or a read without end.
  std::filesystem::create_directory(dir / "folder.cfg");
  // With no writer on the FIFO, a plain open for reading would block and the test would hang
  // instead of failing.
  ASSERT_EQ(mkfifo((dir / "fifo.cfg").c_str(), 0600), 0);
  // The link is followed, so the reason names the device behind it. Reading /dev/zero never
  // reaches an end.
  std::filesystem::create_symlink("/dev/zero", dir / "zero.cfg");
  // A sparse 100 MB file: refused by its size, before any reading.
  std::ofstream(dir / "huge.cfg") << "data = ";
  std::filesystem::resize_file(dir / "huge.cfg", 100'000'000);
  std::ofstream(dir / "just-over.cfg") << std::string(kMostSettingsBytes + 1, '#');
  const std::pair<const char*, const char*> refused[] = {
      {"folder.cfg", "is a folder"},
      {"fifo.cfg", "is a FIFO (named pipe), not a file"},
      {"zero.cfg", "is a device, not a file"},
      {"huge.cfg", "larger than 65536 bytes"},
      {"just-over.cfg", "larger than 65536 bytes"},
  };
  for (const auto& [name, reason] : refused) {
    SCOPED_TRACE(name);
    const auto r = readSettingsText(dir / name);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().reason, (dir / name).string() + ": " + reason);
  }
  // Exactly the limit is still taken; with just-over.cfg this fixes the bound to the byte.
  std::ofstream(dir / "just-under.cfg") << std::string(kMostSettingsBytes, '#');
  text = readSettingsText(dir / "just-under.cfg");
  ASSERT_TRUE(text && *text) << (text ? "" : text.error().reason);
  EXPECT_EQ((*text)->size(), kMostSettingsBytes);
}

TEST(SettingsText, HomeStandsAtThePathsStart) {
  // The home mark counts only at the start and as a whole name, so "~p" and "$HOMER" stay as
  // written, as does a mark further into the path.
  const std::pair<const char*, const char*> rows[] = {
      {"~", "/home/p"},
      {"~/disc", "/home/p/disc"},
      {"$HOME", "/home/p"},
      {"$HOME/disc", "/home/p/disc"},
      {"${HOME}/disc", "/home/p/disc"},
      {"~p/disc", "~p/disc"},
      {"$HOMER/disc", "$HOMER/disc"},
      {"/a/~/b", "/a/~/b"},
      {"disc/$HOME", "disc/$HOME"},
      {"", ""},
  };
  for (const auto& [value, want] : rows) {
    const auto expanded = expandHome(value, "/home/p");
    ASSERT_TRUE(expanded) << value;
    EXPECT_EQ(*expanded, want) << value;
  }
  // A null or empty home is refused only when the value asks for it; expanding "~/disc" with an
  // empty home would otherwise give "/disc", a different folder.
  EXPECT_FALSE(expandHome("~/disc", nullptr));
  EXPECT_FALSE(expandHome("$HOME", ""));
  EXPECT_EQ(expandHome("/disc", nullptr), std::string("/disc")) << "no home is needed";
}

TEST(CommandLineText, PrintableKeepsTextAndShowsControlsAsBytes) {
  // Tab and new line pass through, but a carriage return does not. Bytes that are not valid UTF-8
  // are shown one by one: C0 AF is an overlong form, ED A0 80 a surrogate, F4 90 80 80 lies above
  // U+10FFFF, and E2 82 lacks its last byte.
  const std::pair<std::string, std::string> rows[] = {
      {"plain words, tab\tand\nnew line", "plain words, tab\tand\nnew line"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"bell\x07 back\x08 cr\r del\x7f", "bell\\x07 back\\x08 cr\\x0d del\\x7f"},
      {"\xED\x95\x9C\xEA\xB8\x80 caf\xC3\xA9", "\xED\x95\x9C\xEA\xB8\x80 caf\xC3\xA9"},  // Hangul, é
      {"\xC2\x9B"
       "2J",
       "\\xc2\\x9b2J"},  // C1 CSI in UTF-8
      {"\x9b"
       "2J",
       "\\x9b2J"},  // a lone C1 byte
      {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
      {"cut \xE2\x82", "cut \\xe2\\x82"},
      {std::string("nul\0end", 7), "nul\\x00end"},
  };
  for (const auto& [text, want] : rows) EXPECT_EQ(printable(text), want);
}

}  // namespace
}  // namespace kestrel::cli
