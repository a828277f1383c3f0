// The assembler: each command's bytes in file order, and the errors that
// name their line and column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_text.h"

namespace kestrel::script {
namespace {

// Feeds script texts to the assembler and compares the bytes it gives, or its whole error message.
// A file is a four-byte header and then the commands' bytes; this helper cuts the header off, so
// the table of commands lists bodies alone, and the header's own test looks at complete files. A
// failed assembly here fails the test, so the error cases call the assembler directly.
std::vector<uint8_t> bodyOf(std::string_view text) {
  const auto file = assembleScript(text, "t.txt");
  EXPECT_TRUE(file) << text << ": " << (file ? "" : file.error().reason);
  // A text can assemble to less than a header (`header 01 02` gives two bytes), and begin() + 4
  // would then lie past the end.
  if (!file || file->size() < 4) return {};
  return std::vector<uint8_t>(file->begin() + 4, file->end());
}

struct LineCase {
  const char* text;
  std::vector<uint8_t> body;
};

TEST(ScriptAssembler, WritesEachCommandInFileOrder) {
  // Two-byte numbers go low byte first: row=260 is 4, 1 (4 + 1 x 256). A camera jump adds 100 to
  // its cell, so col=5 row=4 become 105 and 104. The first `say` has length 5: two bytes for the
  // syllable, one each for # and the quote, and the NUL. The raw text's length is 4, its own
  // bytes, as no NUL is added.
  const LineCase cases[] = {
      {"map 5", {1, 0, 5, 0}},
      {"party col=3 row=260 char=7 face=down", {2, 0, 3, 0, 4, 1, 7, 2}},
      {"enemy col=1 row=2 char=30 face=left level=3 hp=300 mp=4 move=5 atk=6 def=7 int=8 res=9 agi=10 drop=11 "
       "goal=12,13 mode=14 spell1=15 spell2=16",
       {3, 0, 1, 0, 2, 0,  30, 3,  3, 0,  44, 1,  4, 0,  5, 0,  6, 0,  7,
        0, 8, 0, 9, 0, 10, 0,  11, 0, 12, 0,  13, 0, 14, 0, 15, 0, 16, 0}},
      // Fields left out are 0.
      {"ally col=1 row=2 char=5 exit=9,8", {4, 0, 1, 0, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 8, 0, 0, 0, 0, 0, 0, 0}},
      {"camera jump col=5 row=4 speed=2", {5, 0, 105, 0, 104, 0, 2}},
      {"camera col=3 row=200", {5, 0, 3, 0, 200, 0, 0}},
      // The closing NUL is counted in the length byte; '#' inside quotes is text.
      {"say top speaker=9 expr=2 \"가#\\\"\"", {6, 0, 1, 9, 2, 5, 0x88, 0x61, '#', '"', 0}},
      {"say choice speaker=3 \"\"", {6, 0, 41, 3, 0, 1, 0}},
      {"say box=7 raw\"a\\x00\\xff\\\\\"", {6, 0, 7, 0, 0, 4, 'a', 0, 0xff, '\\'}},
      {"actor col=3 row=3 char=7 face=right", {7, 0, 3, 0, 3, 0, 7, 4}},
      {"walk col=3 row=4 char=7 to=5,6 face=remove", {8, 0, 3, 0, 4, 0, 7, 5, 0, 6, 0, 5}},
      {"act char=7 action=12 value=110", {9, 0, 0, 0, 0, 0, 7, 12, 110}},
      {"sound 37", {10, 0, 37}},
      {"sparkles 0x102", {11, 0, 2, 1}},
      {"music 12", {12, 0, 12, 0}},
      {"wait 500", {21, 0, 0xf4, 1}},
      {"battle 3", {23, 0, 3, 0}},
      {"halt 28", {28, 0}},
      {"setup\nrun\nend\nawait-actors\ntitle\nvictory\nalt-victory\nnext-map\nskip-to-end",
       {20, 0, 22, 0, 24, 0, 25, 0, 26, 0, 30, 0, 31, 0, 32, 0, 33, 0}},
      {"code 0\ncode 13\ncode 40", {0, 0, 13, 0, 40, 0}},
      {"bytes 01 ff", {1, 0xff}},
      // Labels, comments and blank lines assemble to nothing.
      {"start:   # the opening\n\n  turn-3:\n# nothing\nmap 1 # a comment", {1, 0, 1, 0}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(bodyOf(c.text), c.body) << c.text;
}

TEST(ScriptAssembler, HeaderHoldsTheBodySizeOrTheGivenLength) {
  EXPECT_EQ(assembleScript("map 1\n", "t.txt").value(), (std::vector<uint8_t>{4, 0, 0, 0, 1, 0, 1, 0}));
  // The given length goes into the header whatever the body's size: 70000 is 0x11170, so 70 11 01
  // 00 stand before a body of two bytes.
  EXPECT_EQ(assembleScript("length 70000\nrun", "t.txt").value(), (std::vector<uint8_t>{0x70, 0x11, 1, 0, 22, 0}));
  EXPECT_EQ(assembleScript("", "t.txt").value(), (std::vector<uint8_t>{0, 0, 0, 0}));
  // `header` spells out the header's bytes itself, which allows a file shorter than four bytes.
  EXPECT_EQ(assembleScript("header 01 02", "t.txt").value(), (std::vector<uint8_t>{1, 2}));
}

struct ErrorCase {
  const char* text;
  const char* message;
};

TEST(ScriptAssembler, ErrorsNameTheLineAndColumn) {
  // Columns count characters from 1, not bytes: é is at 11 though the syllable before it takes
  // three bytes of UTF-8. A missing operand is told one past the line's end, 18 after the 17
  // characters of `party col=1 row=2`. The jump to col=65500 fails because the added 100 makes
  // 65600, above 65535.
  const ErrorCase cases[] = {
      {"map 1\n  mapp 1", "t.txt:2:3: unknown word 'mapp'"},
      {"map 70000", "t.txt:1:5: value 70000 is outside its width (at most 65535)"},
      {"sound 256", "t.txt:1:7: value 256 is outside its width (at most 255)"},
      {"map x1", "t.txt:1:5: not a number 'x1'"},
      {"map", "t.txt:1:4: 'map' needs a number"},
      {"party col=1 row=2", "t.txt:1:18: 'party' needs 'char='"},
      {"party col=1 char=2 row=2", "t.txt:1:20: operand 'row' out of order"},
      {"party col=1 col=2", "t.txt:1:13: operand 'col' given twice"},
      {"actor col=1 hp=2", "t.txt:1:13: no operand 'hp' in 'actor'"},
      {"actor col=1 face=north", "t.txt:1:18: not a number 'north'"},
      {"walk to=1", "t.txt:1:9: expected C,R"},
      {"walk to=1,99999", "t.txt:1:11: value 99999 is outside its width (at most 65535)"},
      {"camera jump col=65500", "t.txt:1:8: a jump's cell is outside its width"},
      {"say middle \"a\"", "t.txt:1:5: unknown box 'middle'"},
      {"say top", "t.txt:1:8: 'say' needs a text"},
      {"say top \"가é\"", "t.txt:1:11: not a character of Johab text"},
      {"say top \"a\\n\"", "t.txt:1:11: unknown escape (\\\" or \\\\)"},
      {"say top \"abc", "t.txt:1:9: text without its closing quote"},
      {"say top raw\"\\x4\"", "t.txt:1:13: \\x needs two hex digits"},
      {"map 1 2", "t.txt:1:7: unexpected '2'"},
      {"say top \"a\" \"b\"", "t.txt:1:13: unexpected text"},
      {"run\nlength 4", "t.txt:2:1: 'length' comes once, before any code"},
      {"code 22", "t.txt:1:1: code 22 has a word: 'run'"},
      {"halt 30", "t.txt:1:1: 'halt' takes 27, 28 or 29"},
      {"bytes 1g", "t.txt:1:7: not a byte in hex '1g'"},
      {"header 01 02 03 04", "t.txt:1:1: 'header' holds at most 3 bytes"},
      {"header 01\nrun", "t.txt:2:1: nothing follows 'header'"},
  };
  for (const ErrorCase& c : cases) {
    const auto file = assembleScript(c.text, "t.txt");
    // A case that assembles has no error to read, so the test must stop here.
    ASSERT_FALSE(file) << c.text;
    EXPECT_EQ(file.error().reason, c.message) << c.text;
  }
}

TEST(ScriptAssembler, TextsAreAtMost255BytesWithTheirNul) {
  // 127 syllables are 254 bytes of Johab and the NUL: the longest text.
  std::string longest;
  for (int i = 0; i < 127; ++i) longest += "가";
  // Byte 5 is the length: the command takes bytes 0 and 1, then box, speaker and expression take
  // one each.
  EXPECT_EQ(bodyOf("say top \"" + longest + "\"").at(5), 255);
  const auto over = assembleScript("say top \"" + longest + "a\"", "t.txt");
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error().reason, "t.txt:1:9: text of 256 bytes (at most 255 with its NUL)");
}

}  // namespace
}  // namespace kestrel::script
