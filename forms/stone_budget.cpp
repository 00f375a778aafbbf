/*
 * Turns a typed answer in white stones into the budget kept in red stones, three to a white one,
 * and words the label that compares it with the total. askStoneBudget stores a value only after
 * budgetOfAnswer accepted it; budgetLine later reads that value from the state, where 0 stands for
 * no budget.
 */
#include "forms/stone_budget.h"

#include <algorithm>
#include <limits>

#include "core/stones.h"

namespace chargen {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A difference of two 16-bit amounts, which may leave 16 bits when the total is far below zero.
std::int16_t clampedStones(int redStones) {
    // With a budget of 30000 and a total of -20000 the difference is 50000, which is shown as
    // 32767 instead of wrapping to a negative amount.
    return static_cast<std::int16_t>(std::clamp<int>(redStones, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::optional<std::int16_t> budgetOfAnswer(std::string_view answer) {
    while (!answer.empty() && isBlank(answer.front())) {
        answer.remove_prefix(1);
    }
    while (!answer.empty() && isBlank(answer.back())) {
        answer.remove_suffix(1);
    }
    // An empty or blank answer passes this test too, skips the loop below and comes out as 0.
    if (!std::ranges::all_of(answer, isDigit)) {
        return std::nullopt;
    }
    // Leading zeros may be many ("0005"), so the digits are summed with a stop rather than parsed whole.
    int white = 0;
    for (const char digit : answer) {
        white = white * 10 + (digit - '0');
        // Checked after each digit, so a long answer is refused before the sum can overflow.
        // "0005" runs through 0, 0, 0, 5 and returns 15.
        if (white > kMostBudgetWhiteStones) {
            return std::nullopt;
        }
    }
    return static_cast<std::int16_t>(white * 3);
}

void askStoneBudget(Platform& platform, CharacterState& state) {
    const auto answer = platform.inputBoxOrCancel("Stone budget in white stones (empty or 0 for no budget):");
    if (!answer) {
        return;
    }
    const auto budget = budgetOfAnswer(*answer);
    if (!budget) {
        platform.messageBox("The budget must be a whole number of white stones from 1 to " +
                            std::to_string(kMostBudgetWhiteStones) + ", or 0 for no budget");
        return;
    }
    state.budget = *budget;
}

std::string budgetLine(const Character& character) {
    const auto& state = character.state;
    auto line = "Budget " + formatStones(state.budget);
    if (!character.totalShown) {
        return line;
    }
    // A total equal to the budget is not over: it takes the last return, with a difference of zero
    // left.
    if (state.totalCost > state.budget) {
        return line + ": " + formatStones(clampedStones(state.totalCost - state.budget)) + " over";
    }
    return line + ": " + formatStones(clampedStones(state.budget - state.totalCost)) + " left";
}

}  // namespace chargen
