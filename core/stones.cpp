#include "core/stones.h"

namespace chargen {

// C++ division truncates toward zero and the remainder takes the sign of the dividend, which is exactly
// how the amounts are split for negative numbers too.

std::string formatStones(std::int16_t n) {
    const int white = n / 3;
    const int red = n % 3;
    if (red != 0) {
        return std::to_string(white) + " white stones and " + std::to_string(red) + " red stones";
    }
    return std::to_string(white) + " white stones";
}

std::string formatAbilityStones(std::int16_t n) {
    if (n % 3 != 0) {
        return std::to_string(n) + " red stones";
    }
    return std::to_string(n / 3) + " white stones";
}

std::string formatCardStones(std::int16_t n) {
    const int white = n / 3;
    const int red = n % 3;
    if (red != 0) {
        return std::to_string(white) + " white stones " + std::to_string(red) + " red stones";
    }
    // A whole number of white stones: the quotient is exact, so its digits are those of n / 3.
    return std::to_string(white) + " white sones";
}

}  // namespace chargen
