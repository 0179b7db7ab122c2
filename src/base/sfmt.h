// SFMT-19937, the SIMD-oriented Fast Mersenne Twister of period 2^19937 - 1, in portable code: the
// same output sequence as the reference implementation.
#pragma once

#include <cstddef>
#include <cstdint>

struct Sfmt {
  static constexpr size_t kWords = 624;  // 156 words of 128 bits, as 32-bit words, low word first
  uint32_t state[kWords];
  size_t next;  // the state word that the next output takes; kWords means the state is used up
};

// The reference's 32-bit initialisation, with its period certification.
void SfmtSeed(Sfmt &generator, uint32_t seed);

uint32_t SfmtNext32(Sfmt &generator);

// Two 32-bit words at an even position, the first one as the low half. After an odd number of
// 32-bit outputs the word in between is skipped, as the reference requires even positions.
uint64_t SfmtNext64(Sfmt &generator);
