// The process-wide random generator (SFMT-19937) and the draws made from it.
#pragma once

#include <cstdint>

// Seeds the generator; every draw of the process comes from the latest seeding.
void SeedRandom(uint32_t seed);

// Uniform in [0, 1) with 53-bit resolution: one 64-bit output v, (v >> 11) * 2^-53.
double RandomUniform();

// Uniform in [min, max]: min + floor((max - min + 1) * u); with max below min the two bounds swap
// roles, so a draw in [0, -1] gives -1 or 0.
int32_t RandomInt(int32_t min, int32_t max);
