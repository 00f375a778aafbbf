#include "core/cost_table.h"

#include <array>

namespace chargen {

namespace {

// Red stones by number, 1 to 50: 1, 2, 3, then a white stone a step, three a step, and five a step from 11.
constexpr std::array<std::int16_t, 50> kCostByNumber = {
    1,   2,   3,   6,   9,   12,  18,  27,  36,  45,   // 1 to 10
    60,  75,  90,  105, 120, 135, 150, 165, 180, 195,  // 11 to 20
    210, 225, 240, 255, 270, 285, 300, 315, 330, 345,  // 21 to 30
    360, 375, 390, 405, 420, 435, 450, 465, 480, 495,  // 31 to 40
    510, 525, 540, 555, 570, 585, 600, 615, 630, 645,  // 41 to 50
};

}  // namespace

std::optional<std::int16_t> costForNumber(int number) {
    if (number < kLowestPricedNumber || number > kHighestPricedNumber) {
        return std::nullopt;
    }
    return kCostByNumber[static_cast<std::size_t>(number - kLowestPricedNumber)];
}

}  // namespace chargen
