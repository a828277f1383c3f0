// The run-time UTF-8 to Johab conversion of the tools agrees with the
// compile-time one and refuses what Johab cannot write.
#include <gtest/gtest.h>

#include "text/johab.h"
#include "text/text_encoding.h"

namespace kestrel {
namespace {

TEST(TextEncoding, AgreesWithTheCompileTimeConversion) {
  EXPECT_EQ(utf8ToJohab("한글 폰트가 없습니다. ㄱㅏㄳ HP+50^뭘"),
            std::string(johab<"한글 폰트가 없습니다. ㄱㅏㄳ HP+50^뭘">.view()));
  EXPECT_EQ(utf8ToJohab(""), std::string());
}

TEST(TextEncoding, RefusesWhatJohabCannotWrite) {
  for (const char* text : {"é", "漢", "😀", "\xE2\x82", "\x80", "가\xFF"}) EXPECT_FALSE(utf8ToJohab(text)) << text;
}

TEST(TextEncoding, WellFormedJohabGoesBackToTheSameUtf8) {
  const std::string_view text = "한글 폰트가 없습니다. ㄱㅏㄳ HP+50^뭘 ㅢㅎ";
  const auto johab = utf8ToJohab(text);
  ASSERT_TRUE(johab);
  EXPECT_EQ(wellFormedJohabToUtf8(*johab), std::string(text));
}

TEST(TextEncoding, RefusesJohabThatIsNotWellFormed) {
  // A lead byte cut by the end; fill values in every slot; no vowel field;
  // the letter ㄱ spelled as a final, where utf8ToJohab writes an initial; a
  // final field (18) that names nothing.
  for (const std::string_view bytes : {"a\x88", "\x84\x41", "\x84\x01", "\x84\x42", "\x88\x72"})
    EXPECT_FALSE(wellFormedJohabToUtf8(bytes)) << bytes;
}

}  // namespace
}  // namespace kestrel
