/*
 * Checks that PrintableText turns control bytes into visible escapes and leaves other text, UTF-8
 * included, as it is.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Debug.h"

namespace engine {
namespace {

TEST(PrintableTextTest, ControlBytesShowEscapedAndTheRestStays) {
  EXPECT_EQ(PrintableText("plain text, \xD0\xBA\xE2\x9C\x93 and \\ too"), "plain text, \xD0\xBA\xE2\x9C\x93 and \\ too");
  // The length 14 keeps the embedded NUL.
  EXPECT_EQ(PrintableText(std::string("a\nb\r\tc\x1b[2J\x07\x7f\0d", 14)), "a\\nb\\r\\tc\\x1b[2J\\x07\\x7f\\x00d");
  EXPECT_EQ(PrintableText("csi \xC2\x9B and nbsp \xC2\xA0"), "csi \\u009b and nbsp \xC2\xA0");
}

}  // namespace
}  // namespace engine
