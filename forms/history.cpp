#include "forms/history.h"
#include "core/number_text.h"
#include "forms/history_bytes.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace chargen {

namespace {

// A part of the record that differs from what was recorded: the change is kept, and recorded is brought
// up to date.
template <typename Value>
void notePart(Value& recorded, const Value& now, History::Change<Value>& out) {
    if (recorded != now) {
        out.emplace(std::move(recorded), now);
        recorded = now;
    }
}

// The slots of one array that differ between what was recorded and what is now, passing over the slots
// whose stamps say they are untouched; recorded is brought up to date.
template <typename Slot, int Count>
void collectSlotChanges(SlotArray<Slot, Count>& recorded, const SlotArray<Slot, Count>& now,
                        std::vector<History::SlotChange<Slot>>& out) {
    for (int slot = 1; slot <= Count; ++slot) {
        if (recorded.sameSlot(slot, now)) {
            continue;
        }
        if (std::as_const(recorded)(slot) != now(slot)) {
            out.push_back({slot, std::as_const(recorded)(slot), now(slot)});
        }
        recorded.copySlot(slot, now);
    }
}

template <typename Slot, int Count>
void applySlotChanges(SlotArray<Slot, Count>& slots, const std::vector<History::SlotChange<Slot>>& changes,
                      bool forward) {
    // A slot occurs at most once in an entry, because extendChanges merges later changes to it, so
    // the order of this loop does not matter.
    for (const auto& change : changes) {
        slots(change.slot) = forward ? change.after : change.before;
    }
}

template <typename Value>
void applyPart(Value& part, const History::Change<Value>& change, bool forward) {
    if (change) {
        part = forward ? change->second : change->first;
    }
}

// What changed between two texts: the piece between what they share at the start and at the end.
History::TextOfRecordChange textChange(std::size_t member, std::string_view before, std::string_view after) {
    const auto shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    std::size_t end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return {member, start, std::string(before.substr(start, before.size() - start - end)),
            std::string(after.substr(start, after.size() - start - end))};
}

// The text with the change taken back (forward false) or done (true).
void applyText(std::string& text, const History::TextOfRecordChange& change, bool forward) {
    const auto& from = forward ? change.before : change.after;
    const auto& to = forward ? change.after : change.before;
    text.replace(change.at, from.size(), to);
}

template <typename Slot>
std::size_t bytesOf(const std::vector<History::SlotChange<Slot>>& changes) {
    std::size_t bytes = 0;
    for (const auto& change : changes) {
        bytes += bytesOf(change.before) + bytesOf(change.after);
    }
    return bytes;
}

History::AbilityOptions abilityOptionsOf(const AbilityEntries& abilities) {
    return {abilities.specialIntelligence, abilities.speedForOrder};
}

bool tickBefore(const OptionTicks::Tick& a, const OptionTicks::Tick& b) {
    const int names = a.name.compare(b.name);
    return names < 0 || (names == 0 && a.index < b.index);
}

// The ticks set or cleared since what was recorded, in one walk through both (they are in the same
// order), unless the stamps say nothing was; recorded is brought up to date.
void collectTickChanges(OptionTicks& recorded, const OptionTicks& now,
                        std::vector<History::TickChange>& out) {
    if (recorded.sameTicks(now)) {
        return;
    }
    auto was = recorded.begin();
    auto is = now.begin();
    while (was != recorded.end() || is != now.end()) {
        if (is == now.end() || (was != recorded.end() && tickBefore(*was, *is))) {
            out.push_back({*was++, true, false});
        } else if (was == recorded.end() || tickBefore(*is, *was)) {
            out.push_back({*is++, false, true});
        } else {
            ++was;
            ++is;
        }
    }
    recorded = now;
}

// A pair of before and after, extended by a later pair; nothing is left when the two meet again. The pair
// is held in a std::optional or a std::unique_ptr.
template <typename Held>
void extendPair(Held& into, Held more) {
    if (!more) {
        return;
    }
    if (into) {
        into->second = std::move(more->second);
    } else {
        into = std::move(more);
    }
    // A to B extended by B to C has become A to C; extended by B to A it is A to A and is dropped.
    // A first pair whose halves are equal goes the same way.
    if (into->first == into->second) {
        into.reset();
    }
}

// Changes of properties or slots, extended by later ones: what is changed again (the same key: a
// property, a slot) keeps its first before; what is back where it was is no change.
template <typename Change, typename Key>
void extendChanges(std::vector<Change>& into, std::vector<Change> more, Key Change::*key) {
    for (auto& change : more) {
        const auto same = std::ranges::find(into, change.*key, key);
        if (same == into.end()) {
            into.push_back(std::move(change));
        } else {
            // Only the after is replaced: 3 to 5 followed by 5 to 8 becomes 3 to 8, and a further
            // 8 to 3 is erased below.
            same->after = std::move(change.after);
        }
    }
    std::erase_if(into, [](const Change& change) { return change.before == change.after; });
}

// A caption as a menu names it: no mnemonic markers, one line.
std::string plainCaption(std::string_view caption) {
    std::string out;
    // "&Add\r\nskill" becomes "Add skill": the line feed finds the space that the carriage return
    // left and adds no second one. "&&" gives a single "&", and an "&" at the very end is kept.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '&' && i + 1 < caption.size()) {
            out += caption[++i];
        } else if (c == '\r' || c == '\n') {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

}  // namespace

History::History(FormModel& model, Record& record, std::vector<std::string> stepCommands)
    : model_(model), record_(record), stepCommands_(std::move(stepCommands)) {
    clear();
}

bool History::RecordChange::empty() const {
    return texts.empty() && !abilityOptions && ticks.empty() && !figures && !totalShown && actions.empty() &&
           modifiers.empty() && challenges.empty();
}

void History::clear() {
    model_.noteChanges(true);
    recorded_ = record_;
    pendingDocument_.reset();
    entries_.clear();
    bytes_ = 0;
    cursor_ = 0;
    loose_ = {};
    stepCount_ = 0;
    stepsDone_ = 0;
    lastInput_ = {};
    refreshMenu();
}

// Several reports within one input fold into one pair, from the first before to the last after.
void History::noteDocumentChange(Document before, Document after) {
    extendPair(pendingDocument_, std::make_unique<DocumentChange>(std::move(before), std::move(after)));
}

void History::collectWindowChanges(Entry& entry) {
    auto notes = model_.takeChanges();
    // The first note of a property holds what it was before the input.
    const auto order = [](const NotedChange& a, const NotedChange& b) {
        return std::tuple(a.ref.id, static_cast<int>(a.ref.property)) <
               std::tuple(b.ref.id, static_cast<int>(b.ref.property));
    };
    std::stable_sort(notes.begin(), notes.end(), order);
    for (std::size_t k = 0; k < notes.size(); ++k) {
        auto& note = notes[k];
        if (k > 0 && notes[k - 1].ref == note.ref) {
            continue;
        }
        const auto& c = model_.control(note.ref.id);
        if (note.ref.property == Property::Visible) {
            if (note.number != static_cast<int>(c.visible)) {
                entry.numbers.push_back({note.ref, note.number, static_cast<int>(c.visible)});
            }
        } else if (note.text != c.caption) {
            entry.texts.push_back({note.ref, std::move(note.text), c.caption});
        }
    }
}

void History::collectRecordChanges(RecordChange& change) {
    auto& was = recorded_.character;
    const auto& now = record_.character;
    // Text by text: most inputs change one, and a step keeps no more than that.
    const auto& texts = recordTexts();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        auto& kept = textIn(recorded_, texts[k]);
        const auto& shown = textIn(record_, texts[k]);
        if (kept != shown) {
            change.texts.push_back(textChange(k, kept, shown));
            kept = shown;
        }
    }
    AbilityOptions optionsWere = abilityOptionsOf(was.abilities);
    notePart(optionsWere, abilityOptionsOf(now.abilities), change.abilityOptions);
    was.abilities.specialIntelligence = now.abilities.specialIntelligence;
    was.abilities.speedForOrder = now.abilities.speedForOrder;
    collectTickChanges(was.options, now.options, change.ticks);
    notePart<StateFigures>(was.state, now.state, change.figures);
    notePart(was.totalShown, now.totalShown, change.totalShown);
    collectSlotChanges(was.state.actions, now.state.actions, change.actions);
    collectSlotChanges(was.state.modifiers, now.state.modifiers, change.modifiers);
    collectSlotChanges(was.state.challenges, now.state.challenges, change.challenges);
}

History::Entry History::changesOfLastInput() {
    Entry entry;
    collectWindowChanges(entry);
    collectRecordChanges(entry.record);
    entry.document = std::move(pendingDocument_);
    return entry;
}

void History::extendTexts(std::vector<TextOfRecordChange>& into, std::vector<TextOfRecordChange> more) const {
    for (auto& change : more) {
        const auto same = std::ranges::find(into, change.member, &TextOfRecordChange::member);
        if (same == into.end()) {
            into.push_back(std::move(change));
            continue;
        }
        // The two pieces may lie apart in the text: the whole text before both and after both give the
        // one change.
        const std::string& now = textIn(record_, recordTexts().at(change.member));
        std::string before = now;
        applyText(before, change, false);
        applyText(before, *same, false);
        *same = textChange(change.member, before, now);
    }
    std::erase_if(into, [](const TextOfRecordChange& change) { return change.before == change.after; });
}

std::size_t History::bytesOfEntry(const Entry& entry) {
    std::size_t bytes = sizeof(Entry) + bytesOf(entry.name);
    bytes += entry.numbers.size() * sizeof(NumberChange);
    for (const auto& change : entry.texts) {
        bytes += sizeof(change) + bytesOf(change.before) + bytesOf(change.after);
    }
    const auto& record = entry.record;
    for (const auto& change : record.texts) {
        bytes += sizeof(change) + bytesOf(change.before) + bytesOf(change.after);
    }
    for (const auto& change : record.ticks) {
        bytes += sizeof(change) + bytesOf(change.tick.name) + bytesOf(change.tick.caption);
    }
    if (record.figures) {
        bytes += 2 * (sizeof(StateFigures) + bytesOf(record.figures->first.editChoice));
    }
    bytes += bytesOf(record.actions) + bytesOf(record.modifiers) + bytesOf(record.challenges);
    if (entry.document) {
        bytes += bytesOf(entry.document->first) + bytesOf(entry.document->second);
    }
    return bytes;
}

void History::extend(Entry& into, Entry more) const {
    extendChanges(into.numbers, std::move(more.numbers), &NumberChange::ref);
    extendChanges(into.texts, std::move(more.texts), &TextChange::ref);
    auto& record = into.record;
    extendTexts(record.texts, std::move(more.record.texts));
    extendPair(record.abilityOptions, std::move(more.record.abilityOptions));
    extendChanges(record.ticks, std::move(more.record.ticks), &TickChange::tick);
    extendPair(record.figures, std::move(more.record.figures));
    extendPair(record.totalShown, std::move(more.record.totalShown));
    extendChanges(record.actions, std::move(more.record.actions), &SlotChange<ActionSlot>::slot);
    extendChanges(record.modifiers, std::move(more.record.modifiers), &SlotChange<ModifierSlot>::slot);
    extendChanges(record.challenges, std::move(more.record.challenges), &SlotChange<ChallengeSlot>::slot);
    extendPair(into.document, std::move(more.document));
}

void History::inputDone() {
    const UserCommand& command = model_.lastUserCommand();
    Entry entry = changesOfLastInput();
    lastInputChangedEntries_ = appliedThisInput_ || !entry.record.empty() || entry.document != nullptr;
    appliedThisInput_ = false;
    const bool changed = !entry.empty();
    if (changed && isStep(command)) {
        keepStep(std::move(entry), command);
    } else if (changed) {
        extend(loose_, std::move(entry));
    }
    // A key that changed nothing does not end a run of typing; anything else the user does does.
    if (changed || command.kind != UserCommand::Kind::KeyPress) {
        lastInput_ = command;
    }
    refreshMenu();
}

bool History::isStep(const UserCommand& command) const {
    switch (command.kind) {
        case UserCommand::Kind::Type:
        case UserCommand::Kind::Pick:
        case UserCommand::Kind::Check:
        case UserCommand::Kind::Select:
        case UserCommand::Kind::Click:
        case UserCommand::Kind::ContextItem:
            return true;
        case UserCommand::Kind::Menu:
        case UserCommand::Kind::MenuItem:
            return std::ranges::find(stepCommands_, command.menuCommand) != stepCommands_.end();
        case UserCommand::Kind::None:
        case UserCommand::Kind::KeyPress:
            return false;
    }
    return false;
}

// Typing joins the last step only if nothing came between: the same box, no loose changes waiting
// and nothing undone ahead of the cursor. Merging past loose changes would put them out of order.
bool History::extendsLastStep(const UserCommand& command) const {
    return command.kind == UserCommand::Kind::Type && lastInput_.kind == UserCommand::Kind::Type &&
           lastInput_.control == command.control && loose_.empty() && cursor_ == entries_.size() &&
           !entries_.empty() && entries_.back().step && entries_.back().typedInto == command.control;
}

void History::keepStep(Entry entry, const UserCommand& command) {
    if (extendsLastStep(command)) {
        auto& last = entries_.back();
        bytes_ -= bytesOfEntry(last);
        extend(last, std::move(entry));
        if (last.empty()) {
            // Typed back to what the box held: no step at all.
            entries_.pop_back();
            cursor_ = entries_.size();
            --stepCount_;
            --stepsDone_;
        } else {
            bytes_ += bytesOfEntry(last);
            keepWithinBounds();
        }
        return;
    }
    // A new step: what redo could have done again is gone.
    while (entries_.size() > cursor_) {
        stepCount_ -= static_cast<int>(entries_.back().step);
        bytes_ -= bytesOfEntry(entries_.back());
        entries_.pop_back();
    }
    if (!loose_.empty()) {
        bytes_ += bytesOfEntry(loose_);
        entries_.push_back(std::exchange(loose_, {}));
    }
    entry.step = true;
    entry.name = stepName(command);
    if (command.kind == UserCommand::Kind::Type) {
        entry.typedInto = command.control;
    }
    bytes_ += bytesOfEntry(entry);
    entries_.push_back(std::move(entry));
    cursor_ = entries_.size();
    ++stepCount_;
    ++stepsDone_;
    keepWithinBounds();
}

void History::keepWithinBounds() {
    // The step just taken stays, whatever it keeps: it is the one a user is likeliest to take back.
    while (stepCount_ > 1 && (stepCount_ > kStepsKept || bytes_ > kBytesKept)) {
        dropOldestStep();
    }
}

void History::dropOldestStep() {
    bool dropped = false;
    while (!dropped) {
        dropped = entries_.front().step;
        bytes_ -= bytesOfEntry(entries_.front());
        entries_.pop_front();
        --cursor_;
    }
    --stepCount_;
    --stepsDone_;
}

std::string History::stepName(const UserCommand& command) const {
    switch (command.kind) {
        case UserCommand::Kind::Type:
            return "Typing";
        case UserCommand::Kind::Pick:
            return "Pick " + pickName(command.control);
        case UserCommand::Kind::Check:
            return (model_.control(command.control).value != 0 ? "Tick " : "Untick ") +
                   plainCaption(model_.control(command.control).caption);
        case UserCommand::Kind::Select:
            return "Select " + plainCaption(model_.control(command.control).caption);
        case UserCommand::Kind::Click: {
            const auto caption = plainCaption(model_.control(command.control).caption);
            return caption.empty() ? "Click" : caption;
        }
        case UserCommand::Kind::Menu:
        case UserCommand::Kind::MenuItem: {
            // A command that asks first ("Stone Budget...") is named by what it did.
            auto caption = plainCaption(model_.menuCommand(command.menuCommand).caption);
            if (caption.ends_with("...")) {
                caption.resize(caption.size() - 3);
            }
            return caption;
        }
        case UserCommand::Kind::ContextItem:
            return command.menuCommand;
        case UserCommand::Kind::None:
        case UserCommand::Kind::KeyPress:
            break;
    }
    return {};
}

std::string History::pickName(ControlId list) const {
    // A number alone does not say what was picked ("Pick 6"): it is named with its list, by the prompt
    // the list shows (its start text or its greyed word) or else by the name a screen reader gives it.
    const auto& c = model_.control(list);
    if (!readWholeNumber(c.text)) {
        return c.text;
    }
    const auto& start = model_.startText(list);
    const bool prompt = !start.empty() && std::ranges::find(c.list, start) == c.list.end();
    const std::string& name = prompt ? start : !c.placeholder.empty() ? c.placeholder : c.accessibleName;
    return name.empty() ? c.text : name + " " + c.text;
}

// Walks back from the cursor over loose entries, which have no name of their own, to the step that
// undo would reach.
std::string History::undoName() const {
    for (std::size_t k = cursor_; k > 0; --k) {
        if (entries_[k - 1].step) {
            return entries_[k - 1].name;
        }
    }
    return {};
}

std::string History::redoName() const {
    for (std::size_t k = cursor_; k < entries_.size(); ++k) {
        if (entries_[k].step) {
            return entries_[k].name;
        }
    }
    return {};
}

void History::undo() {
    if (!canUndo()) {
        return;
    }
    // Whatever changed since the last input is taken back with the rest.
    extend(loose_, changesOfLastInput());
    // The newest changes go back first. If a step took a value from 1 to 2 and a loose change then
    // made it 3, this restores 2 and the step's own before restores 1. These loose changes are not
    // kept for redo.
    apply(std::exchange(loose_, {}), false);
    std::size_t k = cursor_;
    // Stops after the first step it takes back, passing any loose entries on the way. It has no
    // lower bound of its own and relies on canUndo() for a step below the cursor.
    do {
        --k;
        apply(entries_[k], false);
    } while (!entries_[k].step);
    cursor_ = k;
    --stepsDone_;
    applied();
}

void History::redo() {
    if (!canRedo()) {
        return;
    }
    extend(loose_, changesOfLastInput());
    // The recorded after values follow on from the state at the cursor, so changes made since then
    // are removed before going forward.
    apply(std::exchange(loose_, {}), false);
    std::size_t k = cursor_;
    // Loose entries that came before the step are replayed first, then the step itself, and the
    // cursor ends just past it.
    while (!entries_[k].step) {
        apply(entries_[k], true);
        ++k;
    }
    apply(entries_[k], true);
    cursor_ = k + 1;
    ++stepsDone_;
    applied();
}

void History::apply(const Entry& entry, bool forward) {
    for (const auto& change : entry.numbers) {
        model_.putBack({change.ref, forward ? change.after : change.before, {}});
    }
    for (const auto& change : entry.texts) {
        model_.putBack({change.ref, 0, forward ? change.after : change.before});
    }
    applyToRecord(entry.record, forward);
    if (entry.document && keeper_ != nullptr) {
        keeper_->restoreDocument(forward ? entry.document->second : entry.document->first);
    }
}

void History::applyToRecord(const RecordChange& change, bool forward) {
    auto& character = record_.character;
    // One change a text: the order they are applied in does not matter.
    for (const auto& text : change.texts) {
        applyText(textIn(record_, recordTexts().at(text.member)), text, forward);
    }
    if (change.abilityOptions) {
        const auto& options = forward ? change.abilityOptions->second : change.abilityOptions->first;
        character.abilities.specialIntelligence = options.specialIntelligence;
        character.abilities.speedForOrder = options.speedForOrder;
    }
    for (const auto& tick : change.ticks) {
        if (forward ? tick.after : tick.before) {
            character.options.tick({tick.tick.name, tick.tick.index}, tick.tick.caption);
        } else {
            character.options.untick({tick.tick.name, tick.tick.index});
        }
    }
    applyPart<StateFigures>(character.state, change.figures, forward);
    applyPart(character.totalShown, change.totalShown, forward);
    applySlotChanges(character.state.actions, change.actions, forward);
    applySlotChanges(character.state.modifiers, change.modifiers, forward);
    applySlotChanges(character.state.challenges, change.challenges, forward);
}

void History::applied() {
    // The model noted what undo or redo set; those are no change of the user's, only the new baseline.
    model_.takeChanges();
    recorded_ = record_;
    pendingDocument_.reset();
    appliedThisInput_ = true;
}

// Does nothing unless the menus have both commands. With a typing step to take back the caption
// reads "Undo Typing"; with none it is plain "Undo", disabled.
void History::refreshMenu() {
    if (!model_.hasMenuCommand("Undo") || !model_.hasMenuCommand("Redo")) {
        return;
    }
    model_.setMenuCommand("Undo", canUndo() ? "Undo " + undoName() : "Undo", canUndo());
    model_.setMenuCommand("Redo", canRedo() ? "Redo " + redoName() : "Redo", canRedo());
}

}  // namespace chargen
