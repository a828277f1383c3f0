// Reading a stage script: its names, its header, and reads that stop at the
// body's end.
#include "story/script_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fatal_error.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the bytes are written
  // out before a reader opens the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(ScriptNames, StagesHaveTwoDigitsAndTheChoiceOne) {
  EXPECT_EQ(scriptFileName(7), ".\\script\\script07.sct");
  EXPECT_EQ(scriptFileName(59), ".\\script\\script59.sct");
  EXPECT_EQ(choiceScriptName(2), ".\\script\\script23-2.sct");
}

TEST(ScriptReader, ReadsOperandsInFileOrderAndRefusesOnePastTheEnd) {
  testing::HeadlessRig rig;
  // The header 5, 0, 0, 0 is the body's length, low byte first. The body holds the word 0x000C,
  // which is 12, then a text whose length byte 2 counts the 'a' and its NUL.
  writeFile(rig.folder() / "script/script01.sct", {5, 0, 0, 0, 0x0c, 0x00, 0x02, 'a', 0});
  auto reader = readScript(scriptFileName(1));
  EXPECT_EQ(reader->size, 5);
  EXPECT_EQ(reader->readU16(), 12);
  const ScriptText t = reader->readText();
  EXPECT_EQ(t.length, 2);
  EXPECT_EQ(t.bytes[0], 'a');
  // The position leaves out the four header bytes: 2 + 1 + 2 = 5 equals the size, so a read of one
  // more byte must end the game.
  EXPECT_EQ(reader->pos, 5);
  try {
    reader->readU8();
    ADD_FAILURE() << "a read past the body went on";
  } catch (const FatalErrorExit& e) {
    EXPECT_STREQ(e.what(), "script Reading ERROR!!!");
    EXPECT_NE(e.detail().find("script01.sct"), std::string::npos) << e.detail();
  }
}

TEST(ScriptReader, AMissingFileOrAShortBodyCannotBeLoaded) {
  testing::HeadlessRig rig;
  // The header promises nine bytes and two follow, while stage 3 has no file at all; both must
  // give the same message, with the detail naming the file.
  writeFile(rig.folder() / "script/script02.sct", {9, 0, 0, 0, 1, 2});
  for (const int stage : {2, 3}) {
    try {
      readScript(scriptFileName(stage));
      ADD_FAILURE() << "stage " << stage << " loaded";
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), "script file load faild");
      EXPECT_NE(e.detail().find("script0" + std::to_string(stage) + ".sct"), std::string::npos) << e.detail();
    }
  }
}

}  // namespace
}  // namespace kestrel
