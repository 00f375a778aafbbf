// The challenges, managed from the Info view: Add takes the lowest free of five slots, a pick in the list
// stores the challenge in the slot, Accept writes its card, Edit asks for a slot, Remove frees the
// highest; a card's context menu edits or frees its own slot the same way. Their stones are written on the
// cards and never counted in the total.

#include "forms/challenges.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/challenge_table.h"
#include "core/number_text.h"

namespace chargen {

namespace {

constexpr const char* kValueLists[] = {"cmb15", "cmb13", "cmb35", "cmb24", "cmb45"};
constexpr const char* kChallengePrompt = "Challenges";

// What the value list of that name holds.
const std::string& valueListText(const EditorInputs& inputs, std::string_view list) {
    const std::pair<std::string_view, const std::string&> lists[] = {
        {"cmb13", inputs.values13}, {"cmb15", inputs.values15}, {"cmb24", inputs.values24},
        {"cmb35", inputs.values35}, {"cmb45", inputs.values45},
    };
    for (const auto& [name, text] : lists) {
        if (name == list) {
            return text;
        }
    }
    throw std::out_of_range("no challenge value list " + std::string(list));
}

}  // namespace

void Challenges::showChallengeInputs() {
    const auto* row = findChallenge(inputs_.challenge);
    if (row != nullptr && !row->valueList.empty()) {
        model_.show(row->valueList);
    }
    if (row != nullptr && !row->namePrompt.empty()) {
        model_.show("txtchallenge1");
        inputs_.challengeName = row->namePrompt;
    }
    if (row == nullptr || (row->valueList.empty() && row->namePrompt.empty())) {
        for (const auto* list : kValueLists) {
            model_.hide(list);
        }
        model_.hide("txtchallenge1");
    }
}

void Challenges::cmbChallenge1Click() {
    showChallengeInputs();
    const auto& picked = inputs_.challenge;
    if (!picked.empty() && picked != kChallengePrompt) {
        state_.challenges(state_.currentChallengeSlot).text = picked;
        model_.show("cmdAcceptChal");
    } else {
        platform_.messageBox("Please pick an existing Challenge");
    }
}

void Challenges::cmdAcceptChalClick() {
    const int slot = state_.currentChallengeSlot;
    // "Accept Challenge" stays shown after an acceptance, and "Add Challenges" may since have moved on to
    // a slot in which no challenge is picked yet: a card or stones there would belong to no challenge.
    if (state_.challenges(slot).isFree()) {
        platform_.messageBox("Please pick a challenge before accepting it");
        return;
    }
    const auto* row = findChallenge(inputs_.challenge);
    std::int16_t stones = 0;
    if (row != nullptr) {
        if (row->valueList.empty()) {
            stones = static_cast<std::int16_t>(row->fixedStones);
        } else {
            // The stones are the number in the value list; until one is picked there is nothing to
            // write, so the challenge stays open for the user to choose.
            const auto value = readInt16(valueListText(inputs_, row->valueList));
            if (!value) {
                platform_.messageBox("Please select how many stones the challenge is worth");
                return;
            }
            stones = *value;
        }
    }
    views_.showChallengeCards(true);
    if (row != nullptr) {
        auto& accepted = state_.challenges(slot);
        accepted.cardChallenge = std::string(row->challenge);
        accepted.cardValue = row->valueList.empty() ? std::string() : valueListText(inputs_, row->valueList);
        accepted.cardName = inputs_.challengeName;
        accepted.stones = stones;
    }
    for (const auto* list : kValueLists) {
        model_.hide(list);
    }
    for (const auto* button : {"cmdaddChal", "cmdEditChal", "cmdRemoveChal"}) {
        model_.show(button);
    }
    model_.hide("txtchallenge1");
    model_.hide("cmbChallenge1");
}

void Challenges::cmdaddChalClick() {
    if (takeSlotToAdd(state_.challenges, state_.currentChallengeSlot, "You May only have 5 Challenges")) {
        views_.showChallengeCards(false);
        model_.show("cmbChallenge1");
    }
    for (const auto* button : {"cmdaddChal", "cmdEditChal", "cmdRemoveChal"}) {
        model_.hide(button);
    }
}

void Challenges::cmdEditChalClick() {
    editFromAnswer(
        platform_.inputBox("Which Challenge would you like to edit?\r\n"
                           "Please use the number to select not the name"));
}

void Challenges::editFromAnswer(std::string answer) {
    state_.editChoice = std::move(answer);
    // Cancel gives the empty answer: the user chose not to edit, which needs no scolding.
    if (state_.editChoice.empty()) {
        return;
    }
    const auto k = readWholeNumber(state_.editChoice);
    if (!k || *k < 1 || *k > kChallengeSlots) {
        platform_.messageBox("Please type the number of the challenge to edit, from 1 to 5");
        return;
    }
    if (!state_.challenges(*k).isFree()) {
        state_.currentChallengeSlot = static_cast<std::int16_t>(*k);
        for (const auto* button : {"cmdaddChal", "cmdRemoveChal", "cmdEditChal"}) {
            model_.hide(button);
        }
        inputs_.challenge = state_.challenges(*k).text;
        state_.challenges(*k).stones = 0;
        model_.show("cmbChallenge1");
    }
    showChallengeInputs();
    views_.showChallengeCards(false);
}

void Challenges::cmdRemoveChalClick() {
    if (const int slot = lastSlotToFree(state_.challenges, "You have no Challenges"); slot != 0) {
        removeSlot(slot);
    }
}

void Challenges::removeSlot(int slot) {
    freeSlot(state_.challenges, slot);
}

}  // namespace chargen
