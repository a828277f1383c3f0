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

}  // namespace
}  // namespace kestrel
