// The cost of saving and opening a character file, without the disk: the text of a full character (every
// slot taken, many options ticked), and reading that text back with every field checked.

#include <benchmark/benchmark.h>

#include "core/option_controls.h"
#include "files/character_file.h"

namespace chargen {
namespace {

// Fills the record by plain assignment with no form behind it, so the costs and totals are fixed
// numbers that nothing here derives from the purchases. Both benchmarks start from this one
// record, which keeps the text written and the text read the same.
Character fullCharacter() {
    Character c;
    c.identity = {.name = "Nightjar",
                  .realName = "Ada Okonkwo",
                  .feet = "5",
                  .inches = "11",
                  .weight = "142 lbs",
                  .eyes = "Brown",
                  .hair = "Black",
                  .species = "Human",
                  .team = "The Lanterns"};
    c.abilities = {.intelligence = "12",
                   .strength = "5",
                   .agility = "9",
                   .speed = "7",
                   .durability = "6",
                   .specialIntelligence = true,
                   .speedForOrder = true};
    auto& s = c.state;
    s.abilitiesCost = 54;
    // Slots are numbered from 1, so the last index is kActionSlots itself. The three slot loops
    // follow the constants, and the text grows with them if a slot is added.
    for (int k = 1; k <= kActionSlots; ++k) {
        auto& a = s.actions(k);
        a = {.name = "Telepathy",
             .level = 3,
             .cost = 42,
             .number = 27,
             .advantage1 = "Area Effect",
             .advantage2 = "Overstrain",
             .disadvantage1 = "One Target Only",
             .disadvantage2 = "Concentration",
             .card = {.head = "Telepathy\r\nLevel 3\r\nCost: 42 White Stones, 1 Red Stone",
                      .lines = {"Can not read minds", "Needs eye contact", "Reflects mental attacks",
                                "Astral projection", "Mental block", "Possession", "Mind swap",
                                "Speak with the dead", "Illusions"}}};
    }
    for (int k = 1; k <= kModifierSlots; ++k) {
        s.modifiers(k) = {.name = "Vision, Enhanced",
                          .cost = 6,
                          .level = 2,
                          .card = {.head = "Vision, Enhanced\r\nLevel 2\r\nCost: 6",
                                   .lines = {"X-Ray Vision", "Aura Vision", "Sonic Vision"}}};
    }
    for (int k = 1; k <= kChallengeSlots; ++k) {
        s.challenges(k) = {.text = "Haunted past",
                           .stones = 3,
                           .cardChallenge = "Haunted past",
                           .cardValue = "3",
                           .cardName = "The Lighthouse"};
    }
    s.totalCost = 480;
    s.actionRange = 40;
    s.closeCombatCount = 1;
    s.closeCombatSlot = 3;
    s.prescienceActionSlot = 5;
    c.nameBox = "Mastery of Shadows";
    // Every check box of the program ticked, each looked up in its table when the file is read.
    for (const auto& option : optionControls()) {
        // The table holds controls of other kinds too, which are passed over: only a check box is
        // ticked, under its own control and caption.
        if (option.kind == OptionKind::CheckBox) {
            c.options.tick(option.control(), std::string(option.caption));
        }
    }
    return c;
}

void SaveFullCharacter(benchmark::State& state) {
    // Built before the loop, so the timing holds only the making of the text.
    const auto character = fullCharacter();
    for (auto _ : state) {
        auto text = characterFileText(character);
        // Nothing else uses the text, so without this the compiler could drop the work being
        // timed.
        benchmark::DoNotOptimize(text);
    }
    // One more call after the timed loop gives the size, so it adds nothing to the time.
    state.counters["bytes"] = static_cast<double>(characterFileText(character).size());
}
BENCHMARK(SaveFullCharacter);

void OpenFullCharacter(benchmark::State& state) {
    // The input comes from the program's own writer, so a change to the format reaches this
    // benchmark without a stored sample to update.
    const auto text = characterFileText(fullCharacter());
    for (auto _ : state) {
        auto read = readCharacterText(text);
        // A read that fails may stop early and look fast, so it is reported as an error instead of
        // timed. SkipWithError does not leave the loop by itself, hence the break.
        if (!read) {
            state.SkipWithError(read.problem.c_str());
            break;
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(OpenFullCharacter);

}  // namespace
}  // namespace chargen

BENCHMARK_MAIN();
