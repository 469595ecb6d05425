/*
 * Exercises path resolution, file replacement, binary and number encoding, UTF-8 decoding, JSON
 * errors and name matching against literal expectations. The tests share no state, and those that
 * write to disk do so in a TempFolder of their own. Refusals show up either as nullopt or as an
 * exception whose text ErrorOf returns, so the wording that tells a user where the trouble lies is
 * under test as well.
 */
#include "base/binary_io.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/utf8.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

TEST(Files, ANameFromOutsideStaysUnderItsFolder) {
  using namespace std::string_view_literals;
  // The sv suffix keeps "a\0b" three bytes long; as a C string it would end at the NUL and be the
  // harmless name "a". "a/.." is refused although it does not climb out, because it names the
  // folder itself.
  for (std::string_view name : {""sv, "."sv, ".."sv, "../x"sv, "a/../../x"sv, "/etc/x"sv, "..\\x"sv, "\\x"sv,
                                "C:x"sv, "a\0b"sv, "a/.."sv}) {
    EXPECT_EQ(ResolveUnder("/data", name), std::nullopt) << name;
  }
  // A backslash separates like a slash: a, b, up again, then "..c", which is an ordinary name
  // since only exactly ".." climbs.
  EXPECT_EQ(ResolveUnder("/data", "a\\b/../..c"), "/data/a/..c");
}

TEST(Files, AnAbandonedReplacementLeavesNoTrace) {
  TempFolder folder;
  ReplaceFile(folder / "list", "old");
  {
    // Nothing completes the replacement before the scope ends, so its destructor must discard the
    // half-written data; a leftover temporary file would show in the listing below.
    FileReplacement replacement(folder / "list");
    replacement.Write("half");
    EXPECT_EQ(ReadFile(folder / "list"), "old");
  }
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("list"));
  EXPECT_THAT(ErrorOf([&] { ReplaceFile(folder / "none/list", ""); }), HasSubstr("none/list"));
}

TEST(BinaryIo, LengthsAreSevenBitsAtATimeAndNeverTrusted) {
  BinaryWriter writer;
  writer.WriteString(std::string(300, 'x'));
  writer.Write(1.0f, std::endian::big);
  // 300 is 2 * 128 + 44, so the length is 0x2c with the continuation bit, ac, then 02. The text
  // fills offsets 2 to 301, which leaves 78 ('x') in the first slice and the big-endian float in
  // the second.
  EXPECT_EQ(ToHex(writer.Written().substr(0, 3)) + ToHex(writer.Written().substr(302)), "ac02783f800000");
  EXPECT_EQ(BinaryReader(writer.Written()).ReadString().size(), 300);

  // These five bytes spell the length 2147483647 with no data behind it.
  EXPECT_THAT(ErrorOf([] { BinaryReader("\xff\xff\xff\xff\x07").ReadString(); }), HasSubstr("ends early"));
  EXPECT_THAT(ErrorOf([] { BinaryReader("\xff\xff\xff\x7fxx").ReadCount(1); }), HasSubstr("does not fit"));
}

TEST(Numbers, ConversionsAreDefinedAtTheLimits) {
  // Truncation comes before the range check: the fraction is dropped towards zero, and what is
  // left just fits.
  EXPECT_EQ(Truncate<int>(-2147483648.9), INT32_MIN);
  EXPECT_EQ(Truncate<int>(2147483648.0), std::nullopt);
  // No double equals INT64_MAX; converted, it rounds up to 2^63, so a plain "not above the limit"
  // test would let this value through.
  EXPECT_EQ(Truncate<int64_t>(0x1p63), std::nullopt);
  EXPECT_EQ(Truncate<int64_t>(-0x1p63), INT64_MIN);
  EXPECT_EQ(Saturate<uint8_t>(1e300), 255);
  EXPECT_EQ(Saturate<int>(std::nan("")), 0);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  // E9 B1 are the first two of the three bytes of 鱼; the cut-off sequence gives one replacement
  // character, not one per byte.
  EXPECT_EQ(DecodeUtf8("a\xFF鱼\xE9\xB1"), U"a\uFFFD鱼\uFFFD");
}

TEST(Json, ErrorsNameTheDocumentAndThePlace) {
  Json json = Json::Parse(R"({"list": [1, {"size": "big"}]})", "a.json");
  EXPECT_EQ(ErrorOf([&] { json["list"].Items()[1]["size"].AsInt(); }),
            "a.json: list[1].size: expected a number, found \"big\"");
  EXPECT_THAT(ErrorOf([] { Json::Parse("{\n,", "a.json"); }), HasSubstr("a.json: parse error at line 2"));
  EXPECT_THAT(ErrorOf([] { Json::Parse(std::string(100'000, '['), "a.json"); }), HasSubstr("levels deep"));
}

TEST(Strings, TheNearestNameIsTheFewestEditsAway) {
  // The textbook pairs, and a difference of case that costs nothing.
  EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
  EXPECT_EQ(EditDistance("flaw", "lawn"), 2u);
  EXPECT_EQ(EditDistance("", "abc"), 3u);
  EXPECT_EQ(EditDistance("MAIN", "main"), 0u);
  // Swapping two neighbours counts as one edit, where insertions, deletions and substitutions
  // alone would need two.
  EXPECT_EQ(EditDistance("nmae", "name"), 1u);
  EXPECT_EQ(EditDistance("ab", "ba"), 1u);

  const std::vector<std::string> keys = {"UpdateMode", "UpdateCheck", "UpdateUrl", "GameIp", "GamePort"};
  EXPECT_EQ(NearestName("UpdatMode", keys), "UpdateMode");
  EXPECT_EQ(NearestName("updateurl", keys), "UpdateUrl");
  EXPECT_EQ(NearestName("GameIP", std::vector<std::string_view>{"GameId", "GameIp"}), "GameIp");
  EXPECT_EQ(NearestName("Comment", keys), std::nullopt);
  // One edit in two letters still leaves a letter in common, so it is accepted.
  EXPECT_EQ(NearestName("Ui", std::vector<std::string>{"Up"}), "Up");
  EXPECT_EQ(NearestName("x", std::vector<std::string>{}), std::nullopt);
  // Two edits of three letters, or one of one, leave nothing of the name; a name offered twice is no tie.
  const std::vector<std::string> color = {"New", "Lerp", "r", "g", "b", "a"};
  EXPECT_EQ(NearestName("red", color), std::nullopt);
  EXPECT_EQ(NearestName("red", std::vector<std::string>{"r"}), std::nullopt);
  EXPECT_EQ(NearestName("Dto", std::vector<std::string>{"Dot", "New"}), "Dot");
  EXPECT_EQ(NearestName("w", std::vector<std::string>{"z", "Z"}), std::nullopt);
  EXPECT_EQ(NearestName("Lerpp", std::vector<std::string>{"Lerp", "Lerp", "Dot"}), "Lerp");
  // Of equally near names none is more likely than the others.
  EXPECT_EQ(NearestName("GameIx", std::vector<std::string_view>{"GameId", "GameIp"}), std::nullopt);
}

}  // namespace
}  // namespace fenmo
