// Cutting a failing walk down to the steps its failure needs, and writing walks as scenario files.

#include <algorithm>

#include "tests/walk/walker.h"

namespace chargen::walk {

// Greedy cutting: a candidate replaces the steps only if it still fails, so a list that fails on
// entry still fails on return. With 8 steps the chunks are 4, 2 and 1.
std::vector<Step> shorten(std::vector<Step> steps, const FailsTest& fails) {
    // Chunks first, halving their size, then single steps, each size tried until nothing more goes.
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1; chunk /= 2) {
        bool cut = true;
        while (cut) {
            cut = false;
            for (std::size_t start = 0; start < steps.size();) {
                std::vector<Step> candidate(steps.begin(),
                                            steps.begin() + static_cast<std::ptrdiff_t>(start));
                // The last chunk may be short: with 5 steps, chunk 2 and start 4, only step 4 is
                // left out.
                const auto end = std::min(steps.size(), start + chunk);
                candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(end),
                                 steps.end());
                if (!candidate.empty() && fails(candidate)) {
                    // The start stays put after a cut, since the steps behind the chunk have moved
                    // up into its place.
                    steps = std::move(candidate);
                    cut = true;
                } else {
                    start += chunk;
                }
            }
        }
        if (chunk == 1) {
            break;
        }
    }
    // Then the answers that no input box took.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The last line of a step is its action and is never tried; only the lines before it can
        // go.
        for (std::size_t j = 0; j + 1 < steps[i].lines.size();) {
            auto candidate = steps;
            candidate[i].lines.erase(candidate[i].lines.begin() + static_cast<std::ptrdiff_t>(j));
            if (fails(candidate)) {
                steps = std::move(candidate);
            } else {
                ++j;
            }
        }
    }
    return steps;
}

// Only a failure with the same signature counts, so that cutting cannot wander off to a different
// fault. The failure's step must be an index into the steps.
std::vector<Step> shortenFailure(const std::vector<Step>& steps, const Failure& failure,
                                 const Tolerated& tolerated) {
    const auto& signature = failure.fault.signature;
    auto fails = [&](const std::vector<Step>& candidate) {
        const auto found = replay(candidate, tolerated);
        return found && found->fault.signature == signature;
    };
    // A failure at index 3 keeps the first 4 steps.
    std::vector<Step> upToFailure(steps.begin(),
                                  steps.begin() + static_cast<std::ptrdiff_t>(failure.step + 1));
    auto shortest = shorten(std::move(upToFailure), fails);
    // Nothing after the step that fails belongs to the story.
    if (const auto found = replay(shortest, tolerated)) {
        shortest.resize(found->step + 1);
    }
    return shortest;
}

// Header entries must be single lines, as only the start of each gets the "# " mark. The proof
// lines come last, to be played on the state that the steps leave; a null fault adds none.
std::string scenarioText(const std::vector<std::string>& header, const std::vector<Step>& steps,
                         const Fault* fault) {
    std::string text;
    for (const auto& line : header) {
        text += "# " + line + "\n";
    }
    for (const auto& step : steps) {
        for (const auto& line : step.lines) {
            text += line + "\n";
        }
    }
    if (fault != nullptr) {
        for (const auto& line : fault->proof) {
            text += line + "\n";
        }
    }
    return text;
}

}  // namespace chargen::walk
