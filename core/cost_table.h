#pragma once

#include <cstdint>
#include <optional>

namespace chargen {

// Red stones for an action or modifier number from 1 to 50; no price outside that range.
// The first twelve entries are also the ordinary ability prices.
std::optional<std::int16_t> costForNumber(int number);

inline constexpr int kLowestPricedNumber = 1;
inline constexpr int kHighestPricedNumber = 50;

}  // namespace chargen
