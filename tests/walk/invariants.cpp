/*
 * Takes a snapshot of the window and the record through the driver, then holds that snapshot
 * against a fixed list of rules. The checks never touch the driver themselves, so what they report
 * depends on the Observation alone. One group looks at the slots and the sum of the costs; the
 * other builds the card, total and sheet texts again from the record and compares them with the
 * captions. A mismatch becomes a Fault whose signature leaves out slot and values, while its text
 * and its proof lines carry them.
 */
#include "tests/walk/invariants.h"

#include <cstdint>
#include <limits>

#include "core/stones.h"
#include "sheet/action_card.h"
#include "sheet/challenge_card.h"
#include "sheet/character_sheet.h"
#include "sheet/modifier_card.h"
#include "tools/character-script/json.h"

namespace chargen::walk {

namespace {

// The 16-bit range held in 64 bits, -32768 to 32767, so that the wide sum in totalAddsUp is
// compared without being narrowed first.
constexpr std::int64_t kLowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int16_t>::max();

std::string slotName(const char* field, int slot) {
    return std::string(field) + "(" + std::to_string(slot) + ")";
}

// Serves one check of one Observation. It keeps references into that Observation, which must
// outlive it, and gathers the faults in the order the rules run.
class Rules {
  public:
    explicit Rules(const Observation& seen) : seen_(seen), s_(seen.state) {}

    // Call it once per object, since the return moves the list out. A slot can yield two faults: a
    // free modifier slot with cost -5 is reported as below 0 and again as keeping its cost.
    std::vector<Fault> check() {
        totalIsShown();
        for (int k = 1; k <= kActionSlots; ++k) {
            costInRange("actionCosts", k, s_.actions(k).cost);
            if (s_.actions(k).isFree()) {
                freeActionSlot(k);
            }
        }
        for (int k = 1; k <= kModifierSlots; ++k) {
            costInRange("modifierCosts", k, s_.modifiers(k).cost);
            if (s_.modifiers(k).isFree()) {
                keepsNothing("free modifier slot", "modifierCosts", k, s_.modifiers(k).cost);
                keepsNothing("free modifier slot", "modifierLevels", k, s_.modifiers(k).level);
            }
        }
        for (int k = 1; k <= kChallengeSlots; ++k) {
            if (s_.challenges(k).isFree()) {
                keepsNothing("free challenge slot", "challengeStones", k, s_.challenges(k).stones);
            }
        }
        // Not tied to the main window being open: with the window closed, observe leaves the
        // caption empty, so the 16-bit range is still checked and the comparison of captions is
        // skipped.
        totalAddsUp();
        rebuiltFromTheRecord();
        // faults_ is a member, so returning it without the move would copy the whole list.
        return std::move(faults_);
    }

  private:
    void totalIsShown() {
        if (!seen_.mainOpen) {
            return;
        }
        for (const auto& [label, shown] :
             {std::pair{"lbltotototot", seen_.totalTitleShown}, std::pair{"lbltotal", seen_.totalShown}}) {
            if (!shown) {
                add(std::string(label) + " hidden while the main window is open",
                    std::string(label) + " is not shown", {"expect " + std::string(label) + ".shown true"});
            }
        }
    }

    // The signature names the field but not the slot, so the same slip in two slots counts as one
    // kind of fault. Cost -9999 in slot 1 gives "modifierCosts below 0" with the text
    // "modifierCosts(1) is -9999".
    void costInRange(const char* field, int slot, std::int16_t cost) {
        // The upper end is the type's own; below 0 a price has gone wrong.
        if (cost < 0) {
            const auto name = slotName(field, slot);
            add(std::string(field) + " below 0", name + " is " + std::to_string(cost),
                {"# " + name + " is below 0; 0 stands for any cost from 0 up",
                 "expect state." + name + " 0"});
        }
    }

    // The type of the field picks the overload of keepsNothing: a number must be 0, a text must be
    // empty.
    void freeActionSlot(int k) {
        const char* what = "free action slot";
        keepsNothing(what, "actionCosts", k, s_.actions(k).cost);
        keepsNothing(what, "actionLevels", k, s_.actions(k).level);
        // No rule for actionNumbers: pricing writes the number into the slot before the action is
        // accepted, and it stays there when the editor is left; nothing reads it for a free slot.
        keepsNothing(what, "actionAdvantage1", k, s_.actions(k).advantage1);
        keepsNothing(what, "actionAdvantage2", k, s_.actions(k).advantage2);
        keepsNothing(what, "actionDisadvantage1", k, s_.actions(k).disadvantage1);
        keepsNothing(what, "actionDisadvantage2", k, s_.actions(k).disadvantage2);
    }

    // The signature built here is compared as text with the lists in known_faults.cpp, for example
    // "free action slot keeps actionCosts". Rewording it means changing those entries too.
    void keepsNothing(const char* what, const char* field, int slot, std::int16_t number) {
        if (number != 0) {
            const auto name = slotName(field, slot);
            add(std::string(what) + " keeps " + field,
                name + " is " + std::to_string(number) + " in a " + what, {"expect state." + name + " 0"});
        }
    }

    void keepsNothing(const char* what, const char* field, int slot, const std::string& text) {
        if (!text.empty()) {
            const auto name = slotName(field, slot);
            add(std::string(what) + " keeps " + field, name + " is " + quoted(text) + " in a " + what,
                {"expect state." + name + " \"\""});
        }
    }

    // Sums abilities, actions and modifiers; the stones of challenges are no part of it. Free
    // slots are added as well, so a cost left behind in one still counts.
    void totalAddsUp() {
        // Added up here, wide, rather than by the program's own sum, so a slip there shows too.
        std::int64_t total = s_.abilitiesCost;
        for (const auto& slot : s_.actions) {
            total += slot.cost;
        }
        for (const auto& slot : s_.modifiers) {
            total += slot.cost;
        }
        // Must come before the cast below, which would wrap: a sum of 32768 would turn into -32768
        // and be compared as a wrong but plausible total.
        if (total < kLowest || total > kHighest) {
            add("total beyond 16 bits", "the record adds up to " + std::to_string(total) + " red stones",
                {"# the record adds up to " + std::to_string(total) + " red stones, beyond 16 bits",
                 "state"});
            return;
        }
        // An empty total is one not worked out since New Character.
        if (seen_.totalCaption.empty()) {
            return;
        }
        const auto expected = formatCardStones(static_cast<std::int16_t>(total));
        if (seen_.totalCaption != expected) {
            add("lbltotal differs from the record's total",
                "lbltotal says " + quoted(seen_.totalCaption) + ", the record adds up to " +
                    std::to_string(total) + " red stones",
                {"expect lbltotal.caption " + quoted(expected)});
        }
    }

    // Every text the window shows of the character is one the sheet's functions build from the record
    // alone: the window keeps nothing of its own that the record does not. Captions are compared whether
    // the box is shown or not, since a hidden box is shown again as it stands.
    void rebuiltFromTheRecord() {
        // With the window closed the captions were never read and are still empty, so comparing
        // them would report differences that nobody could see.
        if (!seen_.mainOpen) {
            return;
        }
        const CharacterState& r = seen_.record.state;
        for (int k = 1; k <= kActionSlots; ++k) {
            sameText("actionbox differs from its slot's card", {"actionbox", k}, seen_.actionBoxes(k),
                     actionCardText(r.actions(k).card), "the record's card reads");
        }
        for (int k = 1; k <= kModifierSlots; ++k) {
            sameText("ModifierBox differs from its slot's card", {"ModifierBox", k}, seen_.modifierBoxes(k),
                     modifierCardText(r.modifiers(k).card), "the record's card reads");
        }
        for (int k = 1; k <= kChallengeSlots; ++k) {
            sameText("ChallengeBox differs from its slot's card", {"ChallengeBox", k},
                     seen_.challengeBoxes(k), challengeCard(r.challenges(k)), "the record's card reads");
        }
        // New Character blanks the line and leaves totalCost as it was; the next price writes both. Any
        // other caption is the stored total in the card form.
        if (!seen_.totalCaption.empty()) {
            sameText("lbltotal differs from the record's stored total", {"lbltotal"}, seen_.totalCaption,
                     totalLine(r), "totalCost " + std::to_string(r.totalCost) + " reads");
        }
        if (!seen_.opened) {
            return;
        }
        switch (seen_.opened->page) {
            case SheetOpened::Page::Page1:
                sameText("cad1 differs from the first page built from the record", {"cad1"},
                         seen_.sheetCaption, buildSheetPage1(seen_.record).text, "the record builds");
                break;
            case SheetOpened::Page::Page2: {
                // The boxes were already compared with the cards now stored in the slots, which
                // would agree even if the page had stored wrong ones. Building the cards afresh
                // from the earlier record catches that.
                const auto cards = sheetPage2Cards(seen_.opened->before);
                for (int k = 1; k <= kActionSlots; ++k) {
                    sameText("actionbox differs from the second page built from the record", {"actionbox", k},
                             seen_.actionBoxes(k), actionCardText(cards(k)),
                             "the record before the step builds");
                }
                break;
            }
        }
    }

    void sameText(const char* signature, const ParsedRef& control, const std::string& shown,
                  const std::string& expected, const std::string& from) {
        if (shown == expected) {
            return;
        }
        // Written as a scenario names a control: "actionbox(3)" for a member of an array, plain
        // "lbltotal" for a control without an index.
        const auto ref = control.index == kNoIndex ? control.name
                                                   : control.name + "(" + std::to_string(control.index) + ")";
        add(signature, ref + " says " + quoted(shown) + ", but " + from + " " + quoted(expected),
            {"# " + ref + " must read what the record builds",
             "expect " + ref + ".caption " + quoted(expected)});
    }

    void add(std::string signature, std::string what, std::vector<std::string> proof) {
        faults_.push_back({std::move(signature), std::move(what), std::move(proof)});
    }

    const Observation& seen_;
    const CharacterState& s_;
    std::vector<Fault> faults_;
};

}  // namespace

// JSON escapes quotes and line breaks, so a card text of several lines still fits on one scenario
// line.
std::string quoted(const std::string& text) {
    return script::writeJson(script::Json(text));
}

// Earlier lines, such as queued answers, are ignored, and the match is exact: {"answer \"3\"",
// "menu page1"} gives Page1, while a step ending in any other line gives nullopt.
std::optional<SheetOpened::Page> sheetPageChosenBy(const std::vector<std::string>& stepLines) {
    // The CAD commands have no shortcut: the menu line is the only way a step opens a page.
    if (stepLines.empty()) {
        // Calling back() on an empty vector is undefined, so a step without lines has to leave
        // here.
        return std::nullopt;
    }
    if (stepLines.back() == "menu page1") {
        return SheetOpened::Page::Page1;
    }
    if (stepLines.back() == "menu page2") {
        return SheetOpened::Page::Page2;
    }
    return std::nullopt;
}

// State and record are read whether or not the main window is open; the shown flags and captions
// keep their defaults when it is closed.
Observation observe(script::Driver& driver, std::optional<SheetOpened> opened) {
    Observation seen;
    seen.mainOpen = driver.isOpen(script::kMainWindow);
    seen.state = driver.state();
    seen.record = driver.record();
    seen.opened = std::move(opened);
    if (seen.mainOpen) {
        // A control that gives no reading yields an empty caption, so it shows up as a difference
        // wherever the record builds a text that is not empty.
        const auto caption = [&driver](const char* name, int index = kNoIndex) {
            const auto reading = driver.read(script::kMainWindow, {name, index});
            return reading ? reading->caption : std::string();
        };
        const auto title = driver.read(script::kMainWindow, {"lbltotototot"});
        const auto total = driver.read(script::kMainWindow, {"lbltotal"});
        // A label without a reading counts as not shown, which totalIsShown then reports. For
        // lbltotal the caption is empty too, so the rules on the total's text stay quiet and the
        // fault is reported once.
        seen.totalTitleShown = title && title->shown;
        seen.totalShown = total && total->shown;
        seen.totalCaption = total ? total->caption : std::string();
        for (int k = 1; k <= kActionSlots; ++k) {
            seen.actionBoxes(k) = caption("actionbox", k);
        }
        for (int k = 1; k <= kModifierSlots; ++k) {
            seen.modifierBoxes(k) = caption("ModifierBox", k);
        }
        for (int k = 1; k <= kChallengeSlots; ++k) {
            seen.challengeBoxes(k) = caption("ChallengeBox", k);
        }
        seen.sheetCaption = caption("cad1");
    }
    return seen;
}

// The Rules object lives just for this call, so its references into seen cannot dangle.
std::vector<Fault> brokenRules(const Observation& seen) {
    return Rules(seen).check();
}

}  // namespace chargen::walk
