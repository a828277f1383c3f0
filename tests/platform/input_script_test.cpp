/*
 * Runs script text through parseInputScript and checks the events, their text form and the line
 * named in errors.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(InputScript, ParsesEveryEventAndFormatsItBack) {
  // The comment and the blank line give no event, so eight lines make six events.
  auto events = parseInputScript(
      "# a comment\n10 mouse 5 -3\n11 down left\n12 up right\n\n12 key 0x39 down\n40 shot title.png\n99 quit\n");
  ASSERT_TRUE(events) << events.error().reason;
  ASSERT_EQ(events->size(), 6u);
  EXPECT_EQ((*events)[0].dx, 5);
  EXPECT_EQ((*events)[0].dy, -3);
  EXPECT_EQ((*events)[3].scanCode, 0x39);
  EXPECT_TRUE((*events)[3].pressed);
  EXPECT_EQ((*events)[4].name, "title.png");
  const char* lines[] = {"10 mouse 5 -3", "11 down left", "12 up right", "12 key 0x39 down", "40 shot title.png", "99 quit"};
  for (size_t i = 0; i < events->size(); ++i) EXPECT_EQ(formatScriptEvent((*events)[i]), lines[i]);
}

TEST(InputScript, ReportsTheBadLine) {
  // The doubled signs and 0x-5 catch a parser that strips a prefix and then lets the number
  // conversion accept another sign.
  const char* bad[] = {"x mouse 1 1",      "1 mouse 1", "1 down middle",          "1 key 300 down",
                       "1 shot ../up.png", "1 jump",    "1 mouse --2147483648 0", "1 mouse 0x-5 0",
                       "--1 quit"};
  for (const char* text : bad) {
    // The good first line shows that lines are counted, and from 1.
    const auto events = parseInputScript(std::string("1 quit\n") + text);
    ASSERT_FALSE(events) << text;
    EXPECT_EQ(events.error().reason.rfind("line 2:", 0), 0u) << events.error().reason;
  }
}

}  // namespace
}  // namespace kestrel
