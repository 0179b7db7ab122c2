/*
 * Pins the SFMT-19937 generator and the random helpers built on it to fixed outputs, so a change
 * in seeding, block refill or range mapping shows as a mismatch. SfmtSeed must come before
 * SfmtNext32 or SfmtNext64. SeedRandom resets the state that RandomUniform and RandomInt draw
 * from, which is why each of those tests seeds first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <set>

#include "base/random.h"
#include "base/sfmt.h"

// Reference outputs published with SFMT-19937.
TEST(Sfmt, MatchesTheReferenceOutputsForSeed1234) {
  const uint32_t first40[] = {
      3440181298u, 1564997079u, 1510669302u, 2930277156u, 1452439940u, 3796268453u, 423124208u,
      2143818589u, 3827219408u, 2987036003u, 2674978610u, 1536842514u, 2027035537u, 2534897563u,
      1686527725u, 545368292u,  1489013321u, 1370534252u, 4231012796u, 3994803019u, 1764869045u,
      824597505u,  862581900u,  2469764249u, 812862514u,  359318673u,  116957936u,  3367389672u,
      2327178354u, 1898245200u, 3206507879u, 2378925033u, 1040214787u, 2524778605u, 3088428700u,
      1417665896u, 964324147u,  2282797708u, 2456269299u, 313400376u};
  Sfmt generator;
  SfmtSeed(generator, 1234);
  uint32_t outputs[1000];
  for (uint32_t &output : outputs) output = SfmtNext32(generator);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(outputs[i], first40[i]) << "output " << i;
  // Outputs 623 and 624 lie on either side of the refill after the first block of 624 words.
  EXPECT_EQ(outputs[623], 2570786021u);
  EXPECT_EQ(outputs[624], 3899704621u);  // the first of the second block
  EXPECT_EQ(outputs[999], 1168395933u);
}

TEST(Sfmt, MatchesTheReferenceOutputsForExtremeSeeds) {
  const std::pair<uint32_t, std::vector<uint32_t>> cases[] = {
      {0u, {772581976u, 265233418u, 1048142482u, 1602309670u, 3373935053u, 3413705399u, 3210284462u,
            863469473u, 3245518687u, 498391845u}},
      {4294967295u, {1234197681u, 2588249148u, 1497423052u, 1856331684u, 4189139468u, 3027565552u,
                     214618963u, 1825231867u, 2442521136u, 3365345739u}},
  };
  for (const auto &[seed, expected] : cases) {
    Sfmt generator;
    SfmtSeed(generator, seed);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(SfmtNext32(generator), expected[i]) << seed;
  }
}

// A 64-bit output is two consecutive 32-bit words, with the first as the low half. 700 pairs use
// 1400 words, so the check runs past the refill at word 624.
TEST(Sfmt, SixtyFourBitOutputsTakeTwoWordsLowFirstAcrossBlocks) {
  Sfmt words, pairs;
  SfmtSeed(words, 99);
  SfmtSeed(pairs, 99);
  for (int i = 0; i < 700; ++i) {  // past the end of the first block
    const uint64_t low = SfmtNext32(words);
    const uint64_t high = SfmtNext32(words);
    ASSERT_EQ(SfmtNext64(pairs), high << 32 | low) << i;
  }
}

TEST(RandomUniform, MatchesTheReferenceDrawsForSeed1234) {
  SeedRandom(1234);
  const char *expected[] = {"0.36437927740648846", "0.68225831639760404", "0.88388762747360683",
                            "0.49914666197693813", "0.69547351540324598"};
  for (const char *text : expected) {
    char printed[32];
    // %.17g prints enough digits to tell any two doubles apart, so comparing strings checks the
    // exact value.
    std::snprintf(printed, sizeof printed, "%.17g", RandomUniform());
    EXPECT_STREQ(printed, text);
  }
}

TEST(RandomInt, MatchesTheReferenceDrawsInZeroToFour) {
  SeedRandom(1234);
  const int32_t expected[] = {1, 3, 4, 2, 3, 1, 2, 0, 1, 4, 0, 2, 0, 3, 2, 2, 2, 1, 2, 0};
  for (int32_t value : expected) EXPECT_EQ(RandomInt(0, 4), value);
  SeedRandom(1234);
  for (int32_t value : expected) EXPECT_EQ(RandomInt(4, 0), value);  // the bounds swap roles
}

// Both bounds are included. The range (0, -1) must yield both -1 and 0 within 200 draws, and (5,
// 5) must always give 5.
TEST(RandomInt, StaysInsideItsBounds) {
  SeedRandom(7);
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomInt(0, -1));
  EXPECT_EQ(seen, (std::set<int32_t>{-1, 0}));
  int negative = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(RandomInt(5, 5), 5);
    const int32_t top = RandomInt(INT32_MAX - 1, INT32_MAX);
    EXPECT_TRUE(top == INT32_MAX - 1 || top == INT32_MAX);
    negative += RandomInt(INT32_MIN, INT32_MAX) < 0;  // a width that does not fit in 32 bits
  }
  // The full 32-bit range should come out negative about half the time. Bounds of 350 to 650 out
  // of 1000 leave room for chance but still catch a mapping that yields only one sign.
  EXPECT_GT(negative, 350);
  EXPECT_LT(negative, 650);
}

TEST(RandomInt, SameSeedGivesTheSameDraws) {
  std::vector<int32_t> first, second;
  SeedRandom(0x89ABCDEFu);
  for (int i = 0; i < 50; ++i) first.push_back(RandomInt(0, 9));
  SeedRandom(0x89ABCDEFu);
  for (int i = 0; i < 50; ++i) second.push_back(RandomInt(0, 9));
  EXPECT_EQ(first, second);
}
