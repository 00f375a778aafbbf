/*
 * Turns what each user input did to the controls, the character record and the document into undo
 * steps, by comparing them with copies kept from the input before. After an input, inputDone has
 * changesOfLastInput gather the differences and bring the copies up to date; keepStep then stores
 * them as a step, or they wait in loose_ when the input is no step. undo and redo play entries
 * through apply, and applied makes the result the new baseline. cursor_ parts done entries from
 * undone ones, while stepCount_ and stepsDone_ leave loose entries out. Document changes are not
 * found by comparing, so noteDocumentChange must report them before inputDone runs.
 */
#include "forms/history.h"

#include <algorithm>
#include <tuple>

namespace chargen {

namespace {

// Every number of the record outside its slots, in the order of the record.
constexpr std::array<std::int16_t CharacterState::*, History::kNumberFields> kNumberFields = {
    &CharacterState::abilitiesCost,       &CharacterState::intelligenceCost,
    &CharacterState::strengthCost,        &CharacterState::agilityCost,
    &CharacterState::speedCost,           &CharacterState::durabilityCost,
    &CharacterState::actionCost,          &CharacterState::actionRange,
    &CharacterState::modifierNumber,      &CharacterState::modifierCost,
    &CharacterState::visionOptionCount,   &CharacterState::closeCombatCount,
    &CharacterState::closeCombatSlot,     &CharacterState::prescienceActionSlot,
    &CharacterState::totalCost,           &CharacterState::currentActionSlot,
    &CharacterState::currentModifierSlot, &CharacterState::currentChallengeSlot,
};

// A number of the record that is missing from kNumberFields is neither noticed as a change nor put
// back by undo. editChoice is outside that table and is copied by hand.
History::Scalars scalarsOf(const CharacterState& state) {
    History::Scalars out;
    for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
        out.numbers.at(i) = state.*kNumberFields.at(i);
    }
    out.editChoice = state.editChoice;
    return out;
}

// Walks the same table as scalarsOf, so the number at position i returns to the member it came
// from. The slots are left alone; applySlotChanges handles them.
void setScalars(CharacterState& state, const History::Scalars& scalars) {
    for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
        state.*kNumberFields.at(i) = scalars.numbers.at(i);
    }
    state.editChoice = scalars.editChoice;
}

// The slots of one array that differ between what was recorded and what is now; recorded is brought up
// to date.
template <typename Slot, int Count>
void collectSlotChanges(SlotArray<Slot, Count>& recorded, const SlotArray<Slot, Count>& now,
                        std::vector<History::SlotChange<Slot>>& out) {
    // Slots are numbered from 1 to Count inclusive, and the number stored in a change is that same
    // one.
    for (int slot = 1; slot <= Count; ++slot) {
        if (recorded(slot) != now(slot)) {
            out.push_back({slot, std::move(recorded(slot)), now(slot)});
            // The line above has moved the old slot out, so recorded must be filled again here;
            // otherwise the next comparison would start from a moved-from slot.
            recorded(slot) = now(slot);
        }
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

// Whatever the controls and the record hold at this moment becomes the baseline, so start values
// set later would count as changes.
History::History(FormModel& model, CharacterState& state, std::vector<std::string> stepCommands)
    : model_(model), state_(state), stepCommands_(std::move(stepCommands)) {
    clear();
}

// Forgets every entry and takes the present contents as the baseline. Call it once new contents
// are in place: what was set before it in the same input then compares equal and makes no step.
void History::clear() {
    model_.noteChanges(true);
    shown_.clear();
    shown_.reserve(static_cast<std::size_t>(model_.controlCount()));
    for (ControlId id = 0; id < model_.controlCount(); ++id) {
        const auto& c = model_.control(id);
        // Pushed in id order, so that a control's id is its position in shown_.
        shown_.push_back({static_cast<int>(c.visible), c.value, c.caption, c.text});
    }
    recorded_ = state_;
    pendingDocument_.reset();
    entries_.clear();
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

History::Entry History::changesOfLastInput() {
    Entry entry;
    auto touched = model_.takeChanges();
    const auto order = [](PropertyRef ref) { return std::tuple(ref.id, static_cast<int>(ref.property)); };
    // The model notes a property each time it changes. Sorting brings repeats together so that
    // unique leaves one of each, and only the net change counts: a text that went "a", "b", "a"
    // during one input yields nothing.
    std::sort(touched.begin(), touched.end(),
              [&](PropertyRef a, PropertyRef b) { return order(a) < order(b); });
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const PropertyRef ref : touched) {
        auto& was = shown_.at(static_cast<std::size_t>(ref.id));
        if (ref.property == Property::Visible || ref.property == Property::Value) {
            const int now = model_.numberOf(ref);
            int& kept = ref.property == Property::Visible ? was.visible : was.value;
            if (kept != now) {
                // The exchange hands the old number to the entry and stores the new one as the
                // baseline in one go.
                entry.numbers.push_back({ref, std::exchange(kept, now), now});
            }
        } else {
            std::string& kept = ref.property == Property::Caption ? was.caption : was.text;
            if (kept != model_.textOf(ref)) {
                std::string now(model_.textOf(ref));
                entry.texts.push_back({ref, std::exchange(kept, now), now});
            }
        }
    }

    auto scalarsBefore = scalarsOf(recorded_);
    auto scalarsAfter = scalarsOf(state_);
    if (scalarsBefore != scalarsAfter) {
        // Only the scalars are brought up to date here; collectSlotChanges does the same for the
        // slots.
        setScalars(recorded_, scalarsAfter);
        entry.state.scalars = std::pair{std::move(scalarsBefore), std::move(scalarsAfter)};
    }
    collectSlotChanges(recorded_.actions, state_.actions, entry.state.actions);
    collectSlotChanges(recorded_.modifiers, state_.modifiers, entry.state.modifiers);
    collectSlotChanges(recorded_.challenges, state_.challenges, entry.state.challenges);
    // The move leaves pendingDocument_ null, so the next input starts without a document change.
    entry.document = std::move(pendingDocument_);
    return entry;
}

// more must be the later of the two, since its before values are discarded wherever into already
// has the same property or slot.
void History::extend(Entry& into, Entry more) {
    extendChanges(into.numbers, std::move(more.numbers), &NumberChange::ref);
    extendChanges(into.texts, std::move(more.texts), &TextChange::ref);
    extendPair(into.state.scalars, std::move(more.state.scalars));
    extendChanges(into.state.actions, std::move(more.state.actions), &SlotChange<ActionSlot>::slot);
    extendChanges(into.state.modifiers, std::move(more.state.modifiers), &SlotChange<ModifierSlot>::slot);
    extendChanges(into.state.challenges, std::move(more.state.challenges), &SlotChange<ChallengeSlot>::slot);
    extendPair(into.document, std::move(more.document));
}

void History::inputDone() {
    const UserCommand& command = model_.lastUserCommand();
    Entry entry = changesOfLastInput();
    // Worked out before the entry is moved away below. Changes of Visible or Caption alone do not
    // count here. An undo or redo does, through appliedThisInput_, because applied has already
    // absorbed its changes and the entry may be empty.
    lastInputChangedEntries_ =
        appliedThisInput_ || !entry.state.empty() || entry.document != nullptr ||
        std::ranges::any_of(entry.numbers,
                            [](const NumberChange& c) { return c.ref.property == Property::Value; }) ||
        std::ranges::any_of(entry.texts,
                            [](const TextChange& c) { return c.ref.property == Property::Text; });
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

// Menu commands make a step only when listed in stepCommands_; what the others change becomes
// loose and is taken back along with a step.
bool History::isStep(const UserCommand& command) const {
    switch (command.kind) {
        case UserCommand::Kind::Type:
        case UserCommand::Kind::Pick:
        case UserCommand::Kind::Check:
        case UserCommand::Kind::Select:
        case UserCommand::Kind::Click:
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
        extend(last, std::move(entry));
        if (last.empty()) {
            // Typed back to what the box held: no step at all.
            entries_.pop_back();
            cursor_ = entries_.size();
            --stepCount_;
            --stepsDone_;
        }
        return;
    }
    // A new step: what redo could have done again is gone.
    while (entries_.size() > cursor_) {
        // stepsDone_ stays as it is, because the entries removed here lie past the cursor and were
        // not counted as done.
        stepCount_ -= static_cast<int>(entries_.back().step);
        entries_.pop_back();
    }
    if (!loose_.empty()) {
        // Loose changes go in ahead of the step they preceded, so that undo and redo pass through
        // them in the order they happened.
        entries_.push_back(std::exchange(loose_, {}));
    }
    entry.step = true;
    entry.name = stepName(command);
    if (command.kind == UserCommand::Kind::Type) {
        entry.typedInto = command.control;
    }
    entries_.push_back(std::move(entry));
    cursor_ = entries_.size();
    ++stepCount_;
    ++stepsDone_;
    // Each call adds one step at most, so dropping one is enough to get back to the limit.
    if (stepCount_ > kStepsKept) {
        dropOldestStep();
    }
}

// Loose entries in front of the oldest step go with it. The caller has just put the cursor at the
// end, so what is dropped lies before it and both counts fall by one.
void History::dropOldestStep() {
    bool dropped = false;
    while (!dropped) {
        dropped = entries_.front().step;
        entries_.pop_front();
        --cursor_;
    }
    --stepCount_;
    --stepsDone_;
}

// Reads the controls as they stand after the input: a pick is named by the text the box now holds,
// and a check box whose value is now 1 gives "Tick".
std::string History::stepName(const UserCommand& command) const {
    switch (command.kind) {
        case UserCommand::Kind::Type:
            return "Typing";
        case UserCommand::Kind::Pick:
            return "Pick " + model_.control(command.control).text;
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
        case UserCommand::Kind::MenuItem:
            return plainCaption(model_.menuCommand(command.menuCommand).caption);
        case UserCommand::Kind::None:
        case UserCommand::Kind::KeyPress:
            break;
    }
    return {};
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

// Setting a property raises no event, so no handler recomputes the record; that is why an entry
// carries the record's changes beside those of the controls.
void History::apply(const Entry& entry, bool forward) {
    for (const auto& change : entry.numbers) {
        model_.setProperty(change.ref, {}, forward ? change.after : change.before);
    }
    for (const auto& change : entry.texts) {
        model_.setProperty(change.ref, forward ? change.after : change.before, 0);
    }
    if (entry.state.scalars) {
        setScalars(state_, forward ? entry.state.scalars->second : entry.state.scalars->first);
    }
    applySlotChanges(state_.actions, entry.state.actions, forward);
    applySlotChanges(state_.modifiers, entry.state.modifiers, forward);
    applySlotChanges(state_.challenges, entry.state.challenges, forward);
    // Without a keeper the document part of the entry is passed over.
    if (entry.document && keeper_ != nullptr) {
        keeper_->restoreDocument(forward ? entry.document->second : entry.document->first);
    }
}

void History::applied() {
    // The model noted what undo or redo set; those are no change of the user's, only the new baseline.
    for (const PropertyRef ref : model_.takeChanges()) {
        auto& shown = shown_.at(static_cast<std::size_t>(ref.id));
        const auto& c = model_.control(ref.id);
        shown = {static_cast<int>(c.visible), c.value, c.caption, c.text};
    }
    // Without this new baseline the next inputDone would see the undo itself as a fresh change and
    // could store it as a step, discarding what redo still holds.
    recorded_ = state_;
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
