/*
 * Ties the window's text boxes, lists and options to the record's members, in both directions. The
 * constructor turns control names into ids once, and the other methods work from the tables it
 * builds. A user's input travels from one control into the record through take; showTexts and
 * showTicks carry the record back to the window. The options stay sorted by name and then index,
 * which the walk in showTicks depends on. Two check boxes are held twice, as a tick and as an
 * ability flag, so whatever changes one must bring the other along.
 */
#include "forms/record_binding.h"

#include <algorithm>
#include <utility>

namespace chargen {

namespace {

struct TextRow {
    Ref control;
    TextMember member;
};

// Every text box and list of the main window, and its member.
const std::vector<TextRow>& textRows() {
    static const std::vector<TextRow> rows = {
        {"txtname", &Identity::name},
        {"txtrealname", &Identity::realName},
        {"cmbfeet", &Identity::feet},
        {"cmbInches", &Identity::inches},
        {"txtWeight", &Identity::weight},
        {"cmbeye", &Identity::eyes},
        {"cmbhair", &Identity::hair},
        {"cmbspecies", &Identity::species},
        {"txtTeam", &Identity::team},
        {"cmBint1", &AbilityEntries::intelligence},
        {"cmbstrength1", &AbilityEntries::strength},
        {"cmbagil1", &AbilityEntries::agility},
        {"cmbspeed1", &AbilityEntries::speed},
        {"cmbdur1", &AbilityEntries::durability},
        {"txtenter", &Character::nameBox},
        {{"action", 0}, &EditorInputs::action},
        {"cmbLevel", &EditorInputs::level},
        {"ad1", &EditorInputs::advantage1},
        {"ad2", &EditorInputs::advantage2},
        {"range1", &EditorInputs::range1},
        {"range2", &EditorInputs::range2},
        {"dad1", &EditorInputs::disadvantage1},
        {"dad2", &EditorInputs::disadvantage2},
        {"Modifier", &EditorInputs::modifier},
        {"cmbModLevel", &EditorInputs::modifierLevel},
        {"cmbChallenge1", &EditorInputs::challenge},
        {"txtchallenge1", &EditorInputs::challengeName},
        {"cmb13", &EditorInputs::values13},
        {"cmb15", &EditorInputs::values15},
        {"cmb24", &EditorInputs::values24},
        {"cmb35", &EditorInputs::values35},
        {"cmb45", &EditorInputs::values45},
    };
    return rows;
}

// The check boxes that are an ability's option as well as a tick.
constexpr std::pair<std::string_view, bool AbilityEntries::*> kAbilityOptions[] = {
    {"chkint1", &AbilityEntries::specialIntelligence},
    {"chkspeed1", &AbilityEntries::speedForOrder},
};

// The record's member, const or not as the record is.
template <typename R>
auto& memberOf(R& record, const TextMember& member) {
    // The class in the member pointer's type picks the part of the record to look in, at compile
    // time. The lambda returns auto& so that callers get the member itself and can assign to it.
    // The last branch takes whatever the first three do not, so a pointer into a further class
    // needs a branch of its own.
    return std::visit(
        [&record](auto field) -> auto& {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, std::string Identity::*>) {
                return record.character.identity.*field;
            } else if constexpr (std::is_same_v<Field, std::string AbilityEntries::*>) {
                return record.character.abilities.*field;
            } else if constexpr (std::is_same_v<Field, std::string Character::*>) {
                return record.character.*field;
            } else {
                return record.editors.*field;
            }
        },
        member);
}

// Indexes compare as numbers, so ("action", 2) comes before ("action", 10). Names compare by
// character code, which puts capitals ahead of small letters.
bool before(std::string_view name, int index, std::string_view otherName, int otherIndex) {
    const int names = name.compare(otherName);
    return names < 0 || (names == 0 && index < otherIndex);
}

}  // namespace

// Built on the first call and kept; the order is that of the rows above, not the id order of
// texts_.
const std::vector<TextMember>& recordTexts() {
    static const std::vector<TextMember> members = [] {
        std::vector<TextMember> all;
        for (const auto& row : textRows()) {
            all.push_back(row.member);
        }
        return all;
    }();
    return members;
}

std::string& textIn(Record& record, const TextMember& member) {
    return memberOf(record, member);
}

const std::string& textIn(const Record& record, const TextMember& member) {
    return memberOf(record, member);
}

RecordBinding::RecordBinding(const FormModel& model)
    : optionAt_(static_cast<std::size_t>(model.controlCount()), -1) {
    // Sized to one entry per control, with -1 for a control that is no option.
    for (const auto& row : textRows()) {
        texts_.push_back({model.id(row.control), row.member});
    }
    // textFor searches by halves, so this order must hold before its first call.
    std::ranges::sort(texts_, {}, &BoundText::id);
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        const auto& c = model.control(id);
        if (!hasValue(c.kind)) {
            continue;
        }
        BoundOption option{id, c.name, c.index, c.caption};
        for (const auto& [name, flag] : kAbilityOptions) {
            if (c.name == name) {
                option.flag = flag;
            }
        }
        options_.push_back(option);
    }
    // Sort before filling optionAt_: it stores positions in options_, which a later sort would
    // make wrong. If control 40 lands at position 3, optionAt_[40] is 3.
    std::ranges::sort(options_, [](const BoundOption& a, const BoundOption& b) {
        return before(a.name, a.index, b.name, b.index);
    });
    for (std::size_t k = 0; k < options_.size(); ++k) {
        optionAt_.at(static_cast<std::size_t>(options_[k].id)) = static_cast<int>(k);
    }
}

const RecordBinding::BoundText* RecordBinding::textFor(ControlId id) const {
    // lower_bound gives the first id not below the one sought, possibly a different control's,
    // hence the equality test.
    const auto at = std::ranges::lower_bound(texts_, id, {}, &BoundText::id);
    return at != texts_.end() && at->id == id ? &*at : nullptr;
}

const RecordBinding::BoundOption* RecordBinding::optionFor(ControlId id) const {
    const int at = optionAt_.at(static_cast<std::size_t>(id));
    return at < 0 ? nullptr : &options_.at(static_cast<std::size_t>(at));
}

// A control bound to neither a text nor an option leaves the record as it was.
void RecordBinding::take(ControlId id, const FormModel& model, Record& record) const {
    if (const auto* text = textFor(id)) {
        textIn(record, text->member) = model.control(id).text;
        return;
    }
    const auto* option = optionFor(id);
    if (option == nullptr) {
        return;
    }
    const bool ticked = model.control(id).value == 1;
    auto& ticks = record.character.options;
    if (ticked) {
        ticks.tick({option->name, option->index}, std::string(option->caption));
    } else {
        ticks.untick({option->name, option->index});
    }
    // The flag follows the tick both ways, so unticking clears it too.
    if (option->flag != nullptr) {
        record.character.abilities.*option->flag = ticked;
    }
}

void RecordBinding::showTexts(const Record& record, FormModel& model) const {
    for (const auto& text : texts_) {
        const auto& member = textIn(record, text.member);
        if (model.control(text.id).text != member) {
            model.setText(text.id, member);
        }
    }
}

void RecordBinding::showTicks(const OptionTicks& ticks, FormModel& model) const {
    // The options and the ticks are in the same order: one walk through both.
    auto tick = ticks.begin();
    for (const auto& option : options_) {
        // Passes over ticks that belong to no option here. With options A and C and ticks B and C,
        // A finds B and is unticked; at C, B is skipped and C matches.
        while (tick != ticks.end() && before(tick->name, tick->index, option.name, option.index)) {
            ++tick;
        }
        const bool ticked = tick != ticks.end() && tick->name == option.name && tick->index == option.index;
        model.setValue(option.id, ticked ? 1 : 0);
    }
}

// Changes only the record; the window follows through showTexts and showTicks. Prices and slots
// are left to the caller.
void RecordBinding::startInputs(const FormModel& model, Record& record) const {
    for (const auto& text : texts_) {
        textIn(record, text.member) = model.startText(text.id);
    }
    record.character.options = {};
    for (const auto& option : options_) {
        if (model.startValue(option.id) == 1) {
            record.character.options.tick({option.name, option.index}, std::string(option.caption));
        }
        // Set outside the test above, since emptying the ticks does not clear an ability flag.
        if (option.flag != nullptr) {
            record.character.abilities.*option.flag = model.startValue(option.id) == 1;
        }
    }
}

// Here the ability flag decides and the tick follows, the reverse of take. Options without a flag
// keep their ticks.
void RecordBinding::agree(Record& record) const {
    for (const auto& option : options_) {
        if (option.flag == nullptr) {
            continue;
        }
        if (record.character.abilities.*option.flag) {
            record.character.options.tick({option.name, option.index}, std::string(option.caption));
        } else {
            record.character.options.untick({option.name, option.index});
        }
    }
}

}  // namespace chargen
