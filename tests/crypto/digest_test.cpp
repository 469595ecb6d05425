/*
 * Checks MD5 and SHA-1 of short texts and MD5 of a large file against published values.
 */
#include "crypto/digest.h"

#include "support/fixture.h"

namespace fenmo {
namespace {

// The vectors of RFC 1321 and FIPS 180.
TEST(Digests, MatchThePublishedVectors) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");

  TempFolder folder;
  WriteFile(folder / "million", Bytes(1'000'000, 'a'));
  EXPECT_EQ(Md5HexOfFile(folder / "million"), "7707d6ae4e027c70eea2a935c2296f21");
  // The error must name the file that could not be read.
  EXPECT_THAT(ErrorOf([&] { Md5HexOfFile(folder / "absent"); }), HasSubstr("absent"));
}

}  // namespace
}  // namespace fenmo
