/*
 * Generates SFMT-19937 numbers: seeding fills the 624-word state and marks it used up, so the
 * first output regenerates the whole state at once with the recursion, and outputs then read its
 * words in order until next reaches kWords again. Seeding also fixes the state's parity so that
 * the period holds.
 */
#include "sfmt.h"

namespace {

constexpr size_t kN = Sfmt::kWords / 4;  // 128-bit words
constexpr size_t kPos1 = 122;
constexpr int kSl1 = 18;
constexpr int kSl2 = 1;  // bytes
constexpr int kSr1 = 11;
constexpr int kSr2 = 1;  // bytes
constexpr uint32_t kMask[4] = {0xdfffffefu, 0xddfecb7fu, 0xbffaffffu, 0xbffffff6u};
constexpr uint32_t kParity[4] = {0x00000001u, 0x00000000u, 0x00000000u, 0x13c9e684u};

struct W128 {
  uint32_t u[4];
};

W128 Load(const uint32_t *words) { return {{words[0], words[1], words[2], words[3]}}; }

// The 128-bit value shifted left or right by whole bytes.
W128 ShiftLeft128(const W128 &in, int bytes) {
  const uint64_t high = static_cast<uint64_t>(in.u[3]) << 32 | in.u[2];
  const uint64_t low = static_cast<uint64_t>(in.u[1]) << 32 | in.u[0];
  // Valid for shifts of 1 to 7 bytes only, since a 64-bit shift by 64 is undefined; one byte moves
  // the top byte of the low half into the bottom of the high half.
  const uint64_t outHigh = high << (bytes * 8) | low >> (64 - bytes * 8);
  const uint64_t outLow = low << (bytes * 8);
  return {{static_cast<uint32_t>(outLow), static_cast<uint32_t>(outLow >> 32),
           static_cast<uint32_t>(outHigh), static_cast<uint32_t>(outHigh >> 32)}};
}

W128 ShiftRight128(const W128 &in, int bytes) {
  const uint64_t high = static_cast<uint64_t>(in.u[3]) << 32 | in.u[2];
  const uint64_t low = static_cast<uint64_t>(in.u[1]) << 32 | in.u[0];
  const uint64_t outHigh = high >> (bytes * 8);
  const uint64_t outLow = low >> (bytes * 8) | high << (64 - bytes * 8);
  return {{static_cast<uint32_t>(outLow), static_cast<uint32_t>(outLow >> 32),
           static_cast<uint32_t>(outHigh), static_cast<uint32_t>(outHigh >> 32)}};
}

// r = a ^ (a << SL2 bytes) ^ ((b >> SR1) & MSK) ^ (c >> SR2 bytes) ^ (d << SL1), written into `out`.
void Recursion(uint32_t *out, const W128 &a, const W128 &b, const W128 &c, const W128 &d) {
  const W128 x = ShiftLeft128(a, kSl2);
  const W128 y = ShiftRight128(c, kSr2);
  for (int i = 0; i < 4; ++i)
    out[i] = a.u[i] ^ x.u[i] ^ ((b.u[i] >> kSr1) & kMask[i]) ^ y.u[i] ^ (d.u[i] << kSl1);
}

void Regenerate(Sfmt &generator) {
  uint32_t *state = generator.state;
  // The recursion takes the two previous results as its c and d; for i = 0 they are the last two
  // words of the old state.
  W128 r1 = Load(state + 4 * (kN - 2));
  W128 r2 = Load(state + 4 * (kN - 1));
  for (size_t i = 0; i < kN; ++i) {
    // The partner wraps around: for i = 40, 40 + 122 = 162 is past 156, so word 6, already new in
    // this pass.
    const size_t partner = i + kPos1 < kN ? i + kPos1 : i + kPos1 - kN;
    Recursion(state + 4 * i, Load(state + 4 * i), Load(state + 4 * partner), r1, r2);
    r1 = r2;
    // r2 takes the word just written, so each step sees the two latest results.
    r2 = Load(state + 4 * i);
  }
  generator.next = 0;
}

void CertifyPeriod(Sfmt &generator) {
  uint32_t inner = 0;
  for (int i = 0; i < 4; ++i) inner ^= generator.state[i] & kParity[i];
  // Folds the 32 bits down so that bit 0 is the XOR of all of them.
  for (int shift = 16; shift > 0; shift >>= 1) inner ^= inner >> shift;
  // An odd parity already assures the full period.
  if (inner & 1) return;
  for (int i = 0; i < 4; ++i) {
    for (uint32_t bit = 1; bit != 0; bit <<= 1) {
      // Flips the lowest bit that kParity selects, bit 0 of word 0, which turns the parity odd.
      if (bit & kParity[i]) {
        generator.state[i] ^= bit;
        return;
      }
    }
  }
}

}  // namespace

void SfmtSeed(Sfmt &generator, uint32_t seed) {
  generator.state[0] = seed;
  for (uint32_t i = 1; i < Sfmt::kWords; ++i) {
    const uint32_t previous = generator.state[i - 1];
    // Arithmetic runs modulo 2^32; seed 0 gives state[1] = 1, since 0 times the factor plus 1.
    generator.state[i] = 1812433253u * (previous ^ previous >> 30) + i;
  }
  generator.next = Sfmt::kWords;
  CertifyPeriod(generator);
}

uint32_t SfmtNext32(Sfmt &generator) {
  if (generator.next >= Sfmt::kWords) Regenerate(generator);
  return generator.state[generator.next++];
}

uint64_t SfmtNext64(Sfmt &generator) {
  // Rounds next up to even: after one 32-bit output next is 1, becomes 2, and word 1 is skipped;
  // at 623 it becomes 624 and forces a regeneration.
  generator.next += generator.next % 2;
  if (generator.next >= Sfmt::kWords) Regenerate(generator);
  const uint64_t value = static_cast<uint64_t>(generator.state[generator.next + 1]) << 32 |
                         generator.state[generator.next];
  generator.next += 2;
  return value;
}
