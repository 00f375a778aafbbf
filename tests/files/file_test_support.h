#pragma once

// What the character file tests share: ticking the program's options, characters that fill the record in
// different ways, and a folder of its own for each test.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/option_controls.h"
#include "files/character_file.h"

namespace chargen::test {

// Ticks the option as the window would, with its caption from the program's table.
inline void tickKnown(Character& c, std::string_view name, int index = -1) {
    const auto* option = findOptionControl({name, index});
    if (option == nullptr) {
        throw std::logic_error("the program has no such option: " + std::string(name));
    }
    c.options.tick(option->control(), std::string(option->caption));
}

// Ticks every check box of the group (a frame's ref text).
inline void tickGroup(Character& c, std::string_view group) {
    for (const auto& option : optionControls()) {
        if (option.group == group && option.kind == OptionKind::CheckBox) {
            tickKnown(c, option.name, option.index);
        }
    }
}

// Sets every working field to something other than its start value.
inline void dirtyWorkingFields(Character& c) {
    auto& s = c.state;
    s.currentActionSlot = 4;
    s.currentModifierSlot = 7;
    s.currentChallengeSlot = 2;
    s.editChoice = "Edit";
    s.actionCost = 31;
    s.modifierNumber = 12;
    s.modifierCost = -9;
    s.visionOptionCount = 3;
}

// Every slot taken, with advantages, cards of several lines and many options ticked: a full character.
inline Character fullCharacter() {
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
    s.intelligenceCost = 24;
    s.strengthCost = 5;
    s.agilityCost = 9;
    s.speedCost = 10;
    s.durabilityCost = 6;
    s.abilitiesCost = 54;
    for (int k = 1; k <= kActionSlots; ++k) {
        auto& a = s.actions(k);
        a.name = k == 3 ? "Close Combat" : "Telepathy " + std::to_string(k);
        a.level = static_cast<std::int16_t>(k);
        a.cost = static_cast<std::int16_t>(10 * k);
        a.number = static_cast<std::int16_t>(20 + k);
        a.advantage1 = "Area Effect";
        a.advantage2 = k % 2 == 0 ? "Overstrain" : "";
        a.disadvantage1 = "One Target Only";
        a.disadvantage2 = "";
        a.card.head = a.name + "\r\nLevel " + std::to_string(k) + "\r\nCost: " + std::to_string(10 * k);
        a.card.lines = {"Can not read minds", "Needs eye contact", "Illusions"};
        if (k == 3) {
            a.card.lines.emplace_back("Armor Penetration");
        }
    }
    for (int k = 1; k <= kModifierSlots; ++k) {
        auto& m = s.modifiers(k);
        m.name = "Vision, Enhanced";
        m.level = static_cast<std::int16_t>(k % 4 + 1);
        m.cost = static_cast<std::int16_t>(3 * k);
        m.card.head = "Vision, Enhanced\r\nLevel " + std::to_string(m.level);
        m.card.lines = {"X-Ray Vision", "Aura Vision"};
    }
    for (int k = 1; k <= kChallengeSlots; ++k) {
        auto& ch = s.challenges(k);
        ch.text = "Haunted past " + std::to_string(k);
        ch.stones = static_cast<std::int16_t>(-k);
        ch.cardChallenge = "Haunted past";
        ch.cardValue = std::to_string(k);
        ch.cardName = "The Lighthouse";
    }
    s.totalCost = static_cast<std::int16_t>(*countableTotalCost(s));
    s.budget = 150;
    s.actionRange = 40;
    s.closeCombatCount = 1;
    s.closeCombatSlot = 3;
    s.prescienceActionSlot = 5;
    c.nameBox = "Mastery of Shadows";
    tickKnown(c, "Body", 0);
    tickKnown(c, "optreg");
    tickKnown(c, "PrescienceLimited");
    tickGroup(c, "Telepathy1");
    tickGroup(c, "Vision");
    return c;
}

// A folder of its own for one test under the system's temporary folder, removed with all it holds.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> made{0};
        path_ = std::filesystem::temp_directory_path() /
                ("chargen-files-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // A test may have taken the write or read bits away; they are needed to remove what is inside.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // The names of what the folder holds, hidden files included, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            out.push_back(entry.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    std::filesystem::path path_;
};

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace chargen::test
