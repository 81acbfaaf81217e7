#pragma once
// Four UTF-16 units in one 64-bit word, the first in the low bits: the
// case-blind comparison and hash look at four characters per step.
#include <cstdint>

constexpr std::uint64_t UnitesMot = 0x0001000100010001ull; // 1 in each unit

inline std::uint64_t motUtf16(const char16_t* p)
{
    return std::uint64_t(p[0]) | std::uint64_t(p[1]) << 16 | std::uint64_t(p[2]) << 32 |
           std::uint64_t(p[3]) << 48;
}
