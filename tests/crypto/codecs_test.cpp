/*
 * Checks text encodings, the packing of number texts, and the writing of integers into buffers of
 * fixed length. Input that does not fit is refused by false, an empty optional or an exception,
 * depending on the function, and the tests pin down which.
 */
#include "crypto/crypto_util.h"
#include "crypto/game_math.h"
#include "crypto/speed_string.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using namespace CryptoUtil;

TEST(Codecs, ConvertBetweenEncodings) {
  EXPECT_EQ(MakeHexStringOfBytes(GetBytesFromString("鱼a", 936)), "D3 E3 61");
  EXPECT_EQ(MakeHexStringOfBytes(GetBytesFromString("é", "UTF-16"), ",", "[", "]"), "[E9, 00]");
  // Code page 20127 is US-ASCII, which has no 鱼.
  EXPECT_EQ(GetBytesFromString("a鱼b", 20127), "a?b");
  EXPECT_EQ(GetStringFromBytes("\xD3\xE3\xD3", "gbk"), "鱼\uFFFD");
  EXPECT_ANY_THROW(GetBytesFromString("a", "no such"));
}

TEST(Codecs, PackNumberTexts) {
  // Fifteen characters go two to a byte, with the last half filled up.
  Bytes packed = EnpackFloatNumberString("-1.5E+3 2098764").value();
  EXPECT_EQ(packed.size(), 8);
  EXPECT_THAT(UnpackAndSplitFloatNumberString(packed), ElementsAre("-1.5E+3", "2098764"));
  EXPECT_FALSE(EnpackFloatNumberString(""));
  EXPECT_EQ(ErrorOf([] { EnpackFloatNumberString("1e3"); }), "invalid char in packing float number string");
}

TEST(Codecs, WriteIntegersOnlyWhereTheyFit) {
  Bytes data = "xxx";
  EXPECT_FALSE(GameMath::Int32ToBytes(1, data));
  // 258 is 0x0102, written low byte first.
  EXPECT_TRUE(GameMath::Short16ToBytes(258, data, 1));
  EXPECT_ANY_THROW(GameMath::Short16ToBytes(0, data, 2));
  EXPECT_EQ(data, "x\x02\x01");

  SpeedString builder(6);
  // The reference is taken before the appends and has to show them.
  const std::string& text = builder.ToString();
  builder.Append("=").Append(INT32_MIN);
  EXPECT_ANY_THROW(builder.Append(0));
  EXPECT_EQ(text, "=-2147483648");
  EXPECT_EQ(SpeedString::ToCharArray(40, data, 1), 2);
  EXPECT_EQ(data, "x40");
}

}  // namespace
}  // namespace fenmo
