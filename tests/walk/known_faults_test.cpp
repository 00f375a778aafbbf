// The known faults are still there, and each shows every signature it stands for: the list lets no
// fault through that it does not name.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "tests/walk/known_faults.h"

namespace chargen::walk {
namespace {

// Every fault the rules see at any line of the scenario's user actions.
std::set<std::string> signaturesAlongTheWay(std::string_view scenario) {
    std::set<std::string> seen;
    Session session;
    std::istringstream in{std::string(scenario)};
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with("#") || line.starts_with("expect")) {
            continue;
        }
        EXPECT_EQ(session.play({line}), std::nullopt) << line;
        for (const auto& fault : brokenRules(observe(session.driver()))) {
            seen.insert(fault.signature);
        }
    }
    return seen;
}

TEST(KnownFaults, StillHappen) {
    for (const auto& fault : knownFaults()) {
        const auto played = playWhole(std::string(fault.scenario));
        EXPECT_EQ(played.status, script::kSomeFailed)
            << fault.name << " no longer fails: the fault is mended, so take its entry out of "
            << "tests/walk/known_faults.cpp and the walks hold the rule again.\n"
            << played.output;
        const auto seen = signaturesAlongTheWay(fault.scenario);
        for (const auto signature : fault.signatures) {
            EXPECT_TRUE(seen.contains(std::string(signature))) << fault.name << ": " << signature;
        }
    }
}

}  // namespace
}  // namespace chargen::walk
