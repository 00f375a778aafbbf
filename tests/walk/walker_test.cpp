// The walker's own parts: the rules it checks catch what they name, a walk replays exactly as a scenario
// file, a step the program refuses is a fault, and shortening keeps what a failure needs.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/stones.h"
#include "sheet/action_card.h"
#include "sheet/character_sheet.h"
#include "tests/walk/walker.h"

namespace chargen::walk {
namespace {

// A window as a walk leaves it when every rule holds: two bought actions, a modifier, a challenge, the
// abilities priced and the total written.
Observation goodWindow() {
    Observation seen;
    seen.mainOpen = true;
    seen.totalTitleShown = true;
    seen.totalShown = true;
    auto& s = seen.state;
    s.abilitiesCost = 13;
    s.actions(1).name = "Flight";
    s.actions(1).level = 5;
    s.actions(1).cost = 9;
    s.actions(1).number = 6;
    s.actions(1).advantage1 = "Damage x2";
    s.actions(4).name = "Steal Superpower";
    s.actions(4).cost = 30;
    s.modifiers(2).name = "Wealth";
    s.modifiers(2).level = 3;
    s.modifiers(2).cost = 4;
    s.challenges(1).text = "Techno-Organic Virus";
    s.challenges(1).stones = 10;
    seen.totalCaption = formatCardStones(13 + 9 + 30 + 4);
    // The cards as acceptance wrote them, and the boxes showing them.
    s.totalCost = 13 + 9 + 30 + 4;
    s.actions(1).card = {.head = "Flight       5\r\n3 white sones\r\n", .lines = {"Damage x2"}};
    s.actions(4).card = {.head = "Steal Superpower       \r\n10 white sones\r\n", .lines = {}};
    s.modifiers(2).card = {.head = "Wealth      3\r\n1 white stones 1 red stones\r\n", .lines = {}};
    s.challenges(1).cardChallenge = "Techno-Organic Virus";
    seen.record.state = s;
    seen.actionBoxes(1) = "Flight       5\r\n3 white sones\r\n\r\nDamage x2";
    seen.actionBoxes(4) = "Steal Superpower       \r\n10 white sones\r\n";
    seen.modifierBoxes(2) = "Wealth      3\r\n1 white stones 1 red stones\r\n";
    seen.challengeBoxes(1) = "Techno-Organic Virus for 10 stones";
    return seen;
}

// The good window right after "CAD page 2": the cards rebuilt from the record as the step found it (a
// header of the stored level, no cost or choice lines; Flight has no extra line with nothing ticked) and
// written back into the slots.
Observation afterPage2() {
    auto seen = goodWindow();
    seen.opened = SheetOpened{SheetOpened::Page::Page2, seen.record};
    seen.record.state.actions(1).card = {.head = "Flight       5\r\n", .lines = {}};
    seen.record.state.actions(4).card = {.head = "Steal Superpower       \r\n", .lines = {}};
    seen.actionBoxes(1) = "Flight       5\r\n";
    seen.actionBoxes(4) = "Steal Superpower       \r\n";
    return seen;
}

std::vector<std::string> signatures(const Observation& seen) {
    std::vector<std::string> found;
    for (const auto& fault : brokenRules(seen)) {
        found.push_back(fault.signature);
    }
    return found;
}

TEST(WalkRules, HoldForAWindowInOrder) {
    EXPECT_EQ(signatures(goodWindow()), std::vector<std::string>{});
    // Nothing worked out since New Character: an empty total, and no rule about its text.
    auto fresh = goodWindow();
    fresh.totalCaption.clear();
    EXPECT_EQ(signatures(fresh), std::vector<std::string>{});
    // A closed window shows nothing, and that is no fault.
    auto closed = goodWindow();
    closed.mainOpen = false;
    closed.totalShown = false;
    closed.totalTitleShown = false;
    closed.actionBoxes(1).clear();
    EXPECT_EQ(signatures(closed), std::vector<std::string>{});
    // New Character blanks the total and leaves the stored one as it was.
    auto renewed = goodWindow();
    renewed.totalCaption.clear();
    renewed.record.state.totalCost = 12;
    EXPECT_EQ(signatures(renewed), std::vector<std::string>{});
    EXPECT_EQ(signatures(afterPage2()), std::vector<std::string>{});
}

struct Breakage {
    const char* name;
    std::function<void(Observation&)> breakIt;
    std::vector<std::string> signatures;
    std::vector<std::string> proof;  // of the first fault
};

TEST(WalkRules, CatchEveryBreakage) {
    const Breakage table[] = {
        {"total hidden",
         [](Observation& o) { o.totalShown = false; },
         {"lbltotal hidden while the main window is open"},
         {"expect lbltotal.shown true"}},
        {"total title hidden",
         [](Observation& o) { o.totalTitleShown = false; },
         {"lbltotototot hidden while the main window is open"},
         {"expect lbltotototot.shown true"}},
        {"free action slot with a level",
         [](Observation& o) { o.state.actions(9).level = -2; },
         {"free action slot keeps actionLevels"},
         {"expect state.actionLevels(9) 0"}},
        {"free action slot with a disadvantage",
         [](Observation& o) { o.state.actions(2).disadvantage2 = "No Bonus"; },
         {"free action slot keeps actionDisadvantage2"},
         {"expect state.actionDisadvantage2(2) \"\""}},
        {"freed action slot still costing",
         [](Observation& o) { o.state.actions(1).name.clear(); },
         {"free action slot keeps actionCosts", "free action slot keeps actionLevels",
          "free action slot keeps actionAdvantage1"},
         {"expect state.actionCosts(1) 0"}},
        {"free modifier slot with a level",
         [](Observation& o) { o.state.modifiers(8).level = 2; },
         {"free modifier slot keeps modifierLevels"},
         {"expect state.modifierLevels(8) 0"}},
        {"free challenge slot with stones",
         [](Observation& o) { o.state.challenges(5).stones = 3; },
         {"free challenge slot keeps challengeStones"},
         {"expect state.challengeStones(5) 0"}},
        {"a cost below 0",
         [](Observation& o) {
             o.state.modifiers(2).cost = -1;
             o.totalCaption = formatCardStones(13 + 9 + 30 - 1);
             o.record.state.totalCost = 13 + 9 + 30 - 1;
         },
         {"modifierCosts below 0"},
         {"# modifierCosts(2) is below 0; 0 stands for any cost from 0 up",
          "expect state.modifierCosts(2) 0"}},
        {"a stale total",
         [](Observation& o) { o.state.abilitiesCost = 14; },
         {"lbltotal differs from the record's total"},
         {"expect lbltotal.caption \"19 white sones\""}},
        {"a total beyond 16 bits",
         [](Observation& o) {
             o.state.abilitiesCost = 32767;
             o.totalCaption = "10922 white stones 1 red stones";
             o.record.state.totalCost = 32767;
         },
         {"total beyond 16 bits"},
         {"# the record adds up to 32810 red stones, beyond 16 bits", "state"}},
        {"an action box not showing its card",
         [](Observation& o) { o.actionBoxes(1) = "Flight       5\r\n3 white sones\r\n"; },
         {"actionbox differs from its slot's card"},
         {"# actionbox(1) must read what the record builds",
          R"(expect actionbox(1).caption "Flight       5\r\n3 white sones\r\n\r\nDamage x2")"}},
        {"a card left in the box of a freed action slot",
         [](Observation& o) { o.record.state.actions(4) = {}; },
         {"actionbox differs from its slot's card"},
         {"# actionbox(4) must read what the record builds", "expect actionbox(4).caption \"\""}},
        {"a line added to the card and not to the box",
         [](Observation& o) { o.record.state.actions(1).card.lines.emplace_back("Armor Penetration"); },
         {"actionbox differs from its slot's card"},
         {"# actionbox(1) must read what the record builds",
          "expect actionbox(1).caption \"Flight       5\\r\\n3 white sones\\r\\n\\r\\nDamage x2\\r\\nArmor "
          "Penetration\""}},
        {"a modifier box emptied",
         [](Observation& o) { o.modifierBoxes(2).clear(); },
         {"ModifierBox differs from its slot's card"},
         {"# ModifierBox(2) must read what the record builds",
          R"(expect ModifierBox(2).caption "Wealth      3\r\n1 white stones 1 red stones\r\n")"}},
        {"a challenge box for a challenge never accepted",
         [](Observation& o) { o.challengeBoxes(3) = "Psychological problem for 2 Stones"; },
         {"ChallengeBox differs from its slot's card"},
         {"# ChallengeBox(3) must read what the record builds", "expect ChallengeBox(3).caption \"\""}},
        {"a stored total the line does not show",
         [](Observation& o) { o.record.state.totalCost = 55; },
         {"lbltotal differs from the record's stored total"},
         {"# lbltotal must read what the record builds",
          "expect lbltotal.caption \"18 white stones 1 red stones\""}},
        {"second page cards not rebuilt",
         [](Observation& o) {
             o.opened = SheetOpened{SheetOpened::Page::Page2, o.record};
         },
         {"actionbox differs from the second page built from the record",
          "actionbox differs from the second page built from the record"},
         {"# actionbox(1) must read what the record builds",
          R"(expect actionbox(1).caption "Flight       5\r\n")"}},
    };
    for (const auto& row : table) {
        auto seen = goodWindow();
        row.breakIt(seen);
        EXPECT_EQ(signatures(seen), row.signatures) << row.name;
        const auto faults = brokenRules(seen);
        ASSERT_FALSE(faults.empty()) << row.name;
        EXPECT_EQ(faults.front().proof, row.proof) << row.name;
    }
}

// The first page is compared only right after a step that opened it, and then whole.
TEST(WalkRules, FirstPageIsTheOneTheRecordBuilds) {
    auto seen = goodWindow();
    seen.record.identity.name = "Nightjar";
    const auto page = buildSheetPage1(seen.record).text;
    ASSERT_EQ(page.rfind("          Nightjar\r\n", 0), 0u) << page;
    seen.sheetCaption = page;
    seen.opened = SheetOpened{SheetOpened::Page::Page1, seen.record};
    EXPECT_EQ(signatures(seen), std::vector<std::string>{});

    // The same label out of date: a name typed since the page was built.
    auto stale = seen;
    stale.record.identity.name = "Nightjaw";
    const auto faults = brokenRules(stale);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].signature, "cad1 differs from the first page built from the record");
    ASSERT_EQ(faults[0].proof.size(), 2u);
    EXPECT_EQ(faults[0].proof[1].rfind("expect cad1.caption \"          Nightjaw\\r\\n\\r\\n\\r\\n", 0), 0u)
        << faults[0].proof[1];

    // Any other step leaves the label as it was, and no rule reads it then.
    stale.opened.reset();
    EXPECT_EQ(signatures(stale), std::vector<std::string>{});
}

TEST(WalkRules, ASheetPageIsOpenedByTheStepsMenuLine) {
    using Page = SheetOpened::Page;
    const std::pair<std::vector<std::string>, std::optional<Page>> cases[] = {
        {{"menu page1"}, Page::Page1},
        {{"answer \"3\"", "cancel", "menu page2"}, Page::Page2},
        {{"menu page2", "menu Actions"}, std::nullopt},
        {{"menu Actions"}, std::nullopt},
        {{"click cad1"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [lines, page] : cases) {
        EXPECT_EQ(sheetPageChosenBy(lines), page) << (lines.empty() ? "" : lines.back());
    }
}

// A slot at level 0 keeps its card on the second page and gets the extra lines again each time the page
// is opened: the page is built from the record as the step found it, so opening it twice is no fault,
// though rebuilding it from the record it leaves would add the lines once more.
TEST(WalkSteps, SecondPageTwiceOverALevelZeroAction) {
    Session session;
    ASSERT_FALSE(playStep(session, {{"menu Actions", "click cmdAdd", "pick action(0) \"Computers\"",
                                     "type cmbLevel \"0\"", "tick comp1", "click Compile", "click cmdOK"}}));
    const std::string accepted =
        "Computers       0\r\n0 white stones 2 red stones\r\n\r\nIntelegence Bonus\r\n"
        "Can Interface Directly";
    EXPECT_EQ(session.driver().read("Form1", {"actionbox", 1})->caption, accepted);
    const std::string again = "\r\nIntelegence Bonus\r\nCan Interface Directly";
    EXPECT_FALSE(playStep(session, {{"menu page2"}}));
    EXPECT_EQ(session.driver().read("Form1", {"actionbox", 1})->caption, accepted + again);
    EXPECT_FALSE(playStep(session, {{"menu page2"}}));
    EXPECT_EQ(session.driver().read("Form1", {"actionbox", 1})->caption, accepted + again + again);
    EXPECT_EQ(actionCardText(sheetPage2Cards(session.driver().record())(1)),
              accepted + again + again + again);
}

TEST(WalkSteps, AStepTheProgramRefusesIsAFault) {
    Session session;
    EXPECT_FALSE(playStep(session, {{"menu Actions"}}));
    const auto hidden = playStep(session, {{"click cmdOK"}});
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->signature, "scenario error: cmdOK is not shown");
    // An input box with no answer waiting is the player's error too.
    Session unanswered;
    unanswered.play({"menu Actions"});
    const auto noAnswer = playStep(unanswered, {{"click cmdEdit"}});
    ASSERT_TRUE(noAnswer);
    EXPECT_EQ(noAnswer->signature.rfind("scenario error: an input box came up with nothing queued", 0), 0u)
        << noAnswer->signature;
}

TEST(WalkSteps, CountTheAnswersInputBoxesTake) {
    Session session;
    EXPECT_FALSE(
        playStep(session, {{"answer \"3\"", "cancel", "answer \"x\"", "menu Actions", "click cmdEdit"}}));
    EXPECT_EQ(session.takeAnswered(), 1);
    EXPECT_EQ(session.takeAnswered(), 0);
    EXPECT_FALSE(playStep(session, {{"menu mods", "click cmdEditMod"}}));
    EXPECT_EQ(session.takeAnswered(), 1);
}

TEST(WalkSteps, QuittingEndsWithTheMainWindowClosed) {
    Session session;
    EXPECT_FALSE(playStep(session, {{"menu Quit"}, true}));
    EXPECT_FALSE(session.driver().isOpen("Form1"));
}

// Without the unused-answer counts, which the player writes at the end of every call to play.
std::string withoutUnusedAnswers(const std::string& output) {
    std::string kept;
    std::size_t start = 0;
    while (start < output.size()) {
        const auto end = output.find('\n', start);
        const auto line = output.substr(start, end - start + 1);
        if (line.rfind("{\"unused_answers\"", 0) != 0) {
            kept += line;
        }
        start = end == std::string::npos ? output.size() : end + 1;
    }
    return kept;
}

TEST(RandomWalk, PlaysTheSameAsItsScenarioFile) {
    for (const std::uint64_t seed : {3u, 17u, 4242u}) {
        const auto walk = randomWalk(seed, 150, Tolerated{});
        ASSERT_FALSE(walk.failure) << "seed " << seed << ": " << walk.failure->fault.what;
        const auto played = playWhole(scenarioText({"seed " + std::to_string(seed)}, walk.steps, nullptr));
        EXPECT_EQ(played.status, 0) << played.output;
        EXPECT_EQ(withoutUnusedAnswers(played.output), withoutUnusedAnswers(walk.output)) << "seed " << seed;
        EXPECT_EQ(played.finalState, walk.finalState) << "seed " << seed;
        // The same seed walks the same way.
        EXPECT_EQ(randomWalk(seed, 150, Tolerated{}).output, walk.output) << "seed " << seed;
    }
}

TEST(RandomWalk, GetsFarIntoTheWindow) {
    // A walker that never bought anything would pass every rule and test nothing.
    int bought = 0;
    int modifiers = 0;
    int challenges = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto walk = randomWalk(seed, 300, Tolerated{});
        for (int k = 1; k <= kActionSlots; ++k) {
            bought += walk.finalState.actions(k).isFree() ? 0 : 1;
        }
        for (int k = 1; k <= kModifierSlots; ++k) {
            modifiers += walk.finalState.modifiers(k).isFree() ? 0 : 1;
        }
        for (int k = 1; k <= kChallengeSlots; ++k) {
            challenges += walk.finalState.challenges(k).isFree() ? 0 : 1;
        }
    }
    EXPECT_GT(bought, 0);
    EXPECT_GT(modifiers, 0);
    EXPECT_GT(challenges, 0);
}

Step line(std::string text) {
    return {{std::move(text)}};
}

std::vector<std::string> linesOf(const std::vector<Step>& steps) {
    std::vector<std::string> lines;
    for (const auto& step : steps) {
        for (const auto& l : step.lines) {
            lines.push_back(l);
        }
    }
    return lines;
}

TEST(Shorten, KeepsOnlyWhatTheFailureNeeds) {
    std::vector<Step> steps;
    for (char c = 'a'; c <= 'z'; ++c) {
        steps.push_back(line(std::string(1, c)));
    }
    // Fails when a "c" comes somewhere before a "q".
    const auto fails = [](const std::vector<Step>& candidate) {
        bool c = false;
        for (const auto& step : candidate) {
            c = c || step.lines.front() == "c";
            if (c && step.lines.front() == "q") {
                return true;
            }
        }
        return false;
    };
    EXPECT_EQ(linesOf(shorten(steps, fails)), (std::vector<std::string>{"c", "q"}));
}

TEST(Shorten, DropsAnswersNoInputBoxTakes) {
    const std::vector<Step> steps = {
        {{"answer \"1\"", "answer \"2\"", "click a"}},
        {{"cancel", "click b"}},
    };
    const auto fails = [](const std::vector<Step>& candidate) {
        const auto lines = linesOf(candidate);
        return std::find(lines.begin(), lines.end(), "answer \"2\"") != lines.end() &&
               std::find(lines.begin(), lines.end(), "click b") != lines.end();
    };
    EXPECT_EQ(linesOf(shorten(steps, fails)),
              (std::vector<std::string>{"answer \"2\"", "click a", "click b"}));
}

TEST(ShortenFailure, EndsWithTheFailingStepOfAReplay) {
    // "cmdOK" is not shown until an action is priced: the walk fails at its third step.
    const std::vector<Step> steps = {
        line("menu Help"),
        line("menu Actions"),
        line("click cmdOK"),
        line("menu info"),
    };
    const auto failure = replay(steps);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, 2u);
    EXPECT_EQ(linesOf(shortenFailure(steps, *failure)), (std::vector<std::string>{"click cmdOK"}));
}

}  // namespace
}  // namespace chargen::walk
