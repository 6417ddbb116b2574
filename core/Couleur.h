#pragma once
// Colours as the spreadsheet and the windows take them: one integer, red in the low byte, then
// green, then blue.

#include <cstdint>

namespace vantelo {

using TColor = std::uint32_t;

constexpr TColor ColorFromRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) | (static_cast<TColor>(blue) << 16);
}

inline constexpr TColor clBlack = 0;

}  // namespace vantelo
