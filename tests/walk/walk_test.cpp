// Seeded random walks through the whole window. Each walk is a user trying whatever is shown, in any
// order, with any text; after every step the rules of invariants.h must hold and the player must have
// accepted the step. A failing walk prints itself as a scenario, and a shortened one beside it.
//
// CHARGEN_WALK_SEED (the first seed, 1), CHARGEN_WALK_COUNT (400; 100 unoptimized) and
// CHARGEN_WALK_STEPS (300) widen a run by hand; CHARGEN_WALK_FAULTS names a folder to write the failing
// scenarios into, and CHARGEN_WALK_TOLERATE lists fault signatures (separated by ";") to go past, to look
// for others while one found is being mended.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/walk/walker.h"

namespace chargen::walk {
namespace {

// The walks run in blocks, so that ctest can play the blocks side by side.
constexpr int kBlocks = 10;

// Most of a step is reading every control back through the driver, which an unoptimized build does
// about fifteen times slower: it walks a quarter as far, in seconds rather than minutes.
#ifdef __OPTIMIZE__
constexpr std::uint64_t kWalks = 400;
#else
constexpr std::uint64_t kWalks = 100;
#endif

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Signatures of faults to walk past while looking for others, separated by semicolons in
// CHARGEN_WALK_TOLERATE: a way to go on hunting while a fault found is being mended.
Tolerated tolerated() {
    Tolerated signatures;
    const char* text = std::getenv("CHARGEN_WALK_TOLERATE");
    std::string_view rest = text != nullptr ? text : "";
    while (!rest.empty()) {
        const auto end = rest.find(';');
        if (end != 0) {
            signatures.emplace(rest.substr(0, end));
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return signatures;
}

std::string lastLines(const std::string& text, int count) {
    auto start = text.size();
    for (int i = 0; i <= count && start != 0; ++i) {
        start = text.rfind('\n', start - 1);
        if (start == std::string::npos) {
            return text;
        }
    }
    return text.substr(start + 1);
}

void writeFile(const std::string& name, const std::string& text) {
    const char* folder = std::getenv("CHARGEN_WALK_FAULTS");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / name) << text;
}

std::string report(const Walk& walk, const Tolerated& tolerated) {
    const auto& failure = *walk.failure;
    const auto seed = std::to_string(walk.seed);
    const std::vector<std::string> header = {
        "random walk, seed " + seed + ": " + failure.fault.signature,
        failure.fault.what + ", after step " + std::to_string(failure.step + 1),
    };
    const auto whole = scenarioText(header, walk.steps, &failure.fault);
    const auto shortest = shortenFailure(walk.steps, failure, tolerated);
    // The short walk may fail in another slot than the long one: its own fault tells its own lines.
    const auto shortFailure = replay(shortest, tolerated).value_or(failure);
    const std::vector<std::string> shortHeader = {
        "random walk, seed " + seed + ", shortened: " + shortFailure.fault.signature,
        shortFailure.fault.what + ", after step " + std::to_string(shortFailure.step + 1),
    };
    const auto shortText = scenarioText(shortHeader, shortest, &shortFailure.fault);
    const auto played = playWhole(shortText);
    writeFile("walk-" + seed + ".scenario", whole);
    writeFile("walk-" + seed + "-short.scenario", shortText);
    return "The walk with seed " + seed + " fails after step " + std::to_string(failure.step + 1) + ": " +
           failure.fault.what + "\n\n--- walk-" + seed + ".scenario (character-script plays it)\n" + whole +
           "\n--- walk-" + seed + "-short.scenario, the same fault in " + std::to_string(shortest.size()) +
           " steps\n" + shortText + "\n--- character-script on the short one exits with " +
           std::to_string(played.status) + ", ending:\n" + lastLines(played.output, 4);
}

class RandomWalks : public testing::TestWithParam<int> {};

TEST_P(RandomWalks, KeepEveryRuleAtEveryStep) {
    noteCrashes();
    const auto first = setting("CHARGEN_WALK_SEED", 1);
    const auto count = setting("CHARGEN_WALK_COUNT", kWalks);
    const auto steps = static_cast<int>(setting("CHARGEN_WALK_STEPS", 300));
    const auto block = static_cast<std::uint64_t>(GetParam());
    const auto known = tolerated();
    // One report per kind of fault: the walks that fail the same way are only listed.
    std::map<std::string, std::vector<std::uint64_t>> seedsBySignature;
    for (auto seed = first + block; seed < first + count; seed += kBlocks) {
        const auto walk = randomWalk(seed, steps, known);
        if (!walk.failure) {
            continue;
        }
        auto& seeds = seedsBySignature[walk.failure->fault.signature];
        if (seeds.empty()) {
            ADD_FAILURE() << report(walk, known);
        }
        seeds.push_back(seed);
    }
    for (const auto& [signature, seeds] : seedsBySignature) {
        std::string list;
        for (const auto seed : seeds) {
            list += " " + std::to_string(seed);
        }
        ADD_FAILURE() << "\"" << signature << "\" in the walks with the seeds" << list;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomWalks, testing::Range(0, kBlocks));

}  // namespace
}  // namespace chargen::walk
