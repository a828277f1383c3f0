// Any file goes to its text form and back to the same bytes; any text that
// assembles comes back the same through its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "script/script_text.h"

namespace kestrel::script {
namespace {

using Bytes = std::vector<uint8_t>;

// A file of the body with its true length word.
Bytes withHeader(const Bytes& body) {
  // The file starts zero-filled and only the length's low 16 bits are written, low byte first, so
  // a body of 8 bytes gets the header 8, 0, 0, 0. The length is true only for bodies under 65536
  // bytes.
  Bytes file(4 + body.size(), 0);
  file[0] = static_cast<uint8_t>(body.size());
  file[1] = static_cast<uint8_t>(body.size() >> 8);
  std::copy(body.begin(), body.end(), file.begin() + 4);
  return file;
}

// Takes a file to text and back and compares the bytes. A failed assertion ends this helper alone,
// so a caller's loop still runs its remaining cases.
void expectRoundTrip(const Bytes& file, std::string_view what) {
  const std::string text = disassembleScript(file);
  const auto back = assembleScript(text, "dis.txt");
  // Must come before the comparison, which reads the assembled bytes out of the result.
  ASSERT_TRUE(back) << what << ": " << back.error().reason << "\n" << text;
  EXPECT_EQ(*back, file) << what << "\n" << text;
}

// Cases with a faulty header are written out whole; the others pass through withHeader, so that
// only their body is odd.
TEST(ScriptRoundTrip, MalformedFilesComeBackByteForByte) {
  const struct {
    const char* what;
    // The first four bytes are the header, low byte first: {40, 0, 0, 0} claims 40 bytes where two
    // follow, {2, 0, 0, 0} claims 2 where five follow, and {0, 0, 1, 0} claims 65536.
    Bytes file;
  } cases[] = {
      {"empty body", withHeader({})},
      {"no file at all", {}},
      {"a header cut short", {7, 0, 0}},
      {"header length beyond the file", {40, 0, 0, 0, 22, 0}},
      {"header length short of the file", {2, 0, 0, 0, 22, 0, 1, 0, 5}},
      {"header length over 16 bits", {0, 0, 1, 0, 22, 0}},
      {"a text without a NUL", withHeader({6, 0, 1, 0, 0, 2, 'a', 'b'})},
      {"a text with a NUL inside", withHeader({6, 0, 1, 0, 0, 3, 'a', 0, 0})},
      {"a text that is not Johab", withHeader({6, 0, 2, 0, 0, 3, 0x84, 0x41, 0})},
      {"a text with a control byte", withHeader({6, 0, 2, 0, 0, 3, 'a', '\n', 0})},
      {"a text with a quote and a backslash", withHeader({6, 0, 2, 0, 0, 3, '"', '\\', 0})},
      {"an empty text", withHeader({6, 0, 2, 0, 0, 0})},
      {"a text cut by the end", withHeader({6, 0, 2, 0, 0, 9, 'a'})},
      {"an operand cut by the end", withHeader({1, 0, 5})},
      {"a code cut by the end", withHeader({22, 0, 23})},
      {"code 0", withHeader({0, 0})},
      {"code 13", withHeader({13, 0})},
      {"code 40", withHeader({40, 0})},
      {"a camera that could be a jump", withHeader({5, 0, 101, 0, 100, 0, 1, 5, 0, 100, 0, 200, 0, 3})},
      {"facings outside the words", withHeader({2, 0, 1, 0, 1, 0, 1, 0, 8, 0, 1, 0, 1, 0, 1, 6})},
  };
  for (const auto& c : cases) expectRoundTrip(c.file, c.what);
}

// Every code of the table with some operands, run one after another.
TEST(ScriptRoundTrip, EveryCodeWithOperands) {
  Bytes body;
  std::mt19937 random(7);
  // Operands of codes 1 to 12, at index code - 1: w is a two-byte word, b a byte, t a text with
  // its length in front. Code 6 is the one with a text.
  const char* shapes[] = {
      "w", "wwbb", "wwbbwwwwwwwwwwwwwww", "wwbbwwwwwwwwwwwwwww", "wwb", "bbbt", "wwbb", "wwbwwb", "wwbbb", "b",
      "w", "w"};
  for (uint16_t code = 0; code <= 40; ++code) {
    body.push_back(static_cast<uint8_t>(code));
    body.push_back(0);
    // Past the table, codes 21 and 23 take one word; the rest, 0 and 13 among them, get no
    // operands.
    const std::string_view shape = code >= 1 && code <= 12 ? shapes[code - 1] : code == 21 || code == 23 ? "w" : "";
    for (const char k : shape) {
      // A text counts as 0 here because its bytes are fixed and added below.
      const int n = k == 'w' ? 2 : k == 'b' ? 1 : 0;
      for (int i = 0; i < n; ++i) body.push_back(static_cast<uint8_t>(random()));
      // The length 4 includes the closing NUL; 0x88 0x61 is 가 in Johab, which the last check looks
      // for.
      if (k == 't') body.insert(body.end(), {4, 0x88, 0x61, '^', 0});
    }
  }
  expectRoundTrip(withHeader(body), "every code");
  // The quoted text survives as a text, not as raw bytes.
  EXPECT_NE(disassembleScript(withHeader(body)).find("\"가^\""), std::string::npos);
}

// The fixed seed gives the same 400 files on every run, so the number in a failure message is
// enough to find its bytes again.
TEST(ScriptRoundTrip, RandomBytesComeBack) {
  std::mt19937 random(1234);
  for (int n = 0; n < 400; ++n) {
    Bytes body(random() % 64);
    // Mostly small codes, so that the strings are full of real commands.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i % 2 == 0 ? random() % 36 : random());
    // Every fifth file goes without a true header: its own first bytes stand in that place, and it
    // may be shorter than four bytes or empty.
    Bytes file = n % 5 == 0 ? body : withHeader(body);
    expectRoundTrip(file, "random " + std::to_string(n));
  }
}

// A fixture that cannot be opened gives an empty string and no error, so callers must check for
// that.
std::string readFixture(const char* name) {
  std::ifstream in(std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/tools/fixtures" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ScriptRoundTrip, TheTextOfEveryCommandComesBackThroughItsFile) {
  const std::string text = readFixture("every_command.txt");
  ASSERT_FALSE(text.empty());
  const auto file = assembleScript(text, "every_command.txt");
  ASSERT_TRUE(file) << file.error().reason;
  const std::string dis = disassembleScript(*file);
  // The files are compared, not the texts, since the disassembler adds labels and its own
  // spelling.
  EXPECT_EQ(assembleScript(dis, "dis.txt").value(), *file) << dis;
  // What it says in words, it writes back in words.
  for (const char* line : {"camera jump col=5 row=4 speed=2", "walk col=3 row=3 char=7 to=5,6 face=remove",
                           "say choice speaker=3 expr=0 \"예^#아니오\"", "halt 28", "code 40",
                           "say box=7 speaker=3 expr=0 raw\"ab\\x00\\xff\""})
    EXPECT_NE(dis.find(line), std::string::npos) << line;
}

// The source has no labels, so all four come from the disassembler: each `battle N` opens turn-N,
// while the victory label stands after the `victory` command, before `run`.
TEST(ScriptRoundTrip, SectionsGetTheirLabels) {
  const auto file = assembleScript("map 1\nbattle 3\nvictory\nrun\nbattle 0\n", "t.txt");
  ASSERT_TRUE(file);
  EXPECT_EQ(disassembleScript(*file),
            "start:\nmap 1\n\nturn-3:\nbattle 3\nvictory\n\nvictory:\nrun\n\nturn-0:\nbattle 0\n");
}

}  // namespace
}  // namespace kestrel::script
