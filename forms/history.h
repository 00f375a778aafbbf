#pragma once

// Undo and redo. After every user input the history compares the record with a copy taken after the last
// input, part by part (each text the boxes and lists hold, the ability options, each option tick, the
// figures, slot by slot), and takes the window model's notes of what it showed or hid and which captions it
// changed. A step is a user command that changed something (a pick, a tick, a click, typing into one
// field, New Character); what other commands change between steps (a view opened, a page shown) is kept
// too, so that undoing a step puts the record and the window back exactly as they were just before it,
// the open view included, and redoing it exactly as they were just after. The window's boxes then follow
// the record, as after any command.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/character.h"
#include "core/character_state.h"
#include "forms/form_model.h"
#include "forms/record.h"
#include "forms/record_binding.h"

namespace chargen {

// A character New Character took out of the window while it had changes that are in no file: the name
// the questions call it by, and the character as it was.
struct SetAside {
    std::string name;
    Character character;

    bool operator==(const SetAside&) const = default;
};

// The file the character is in, the character as that file holds it, and the characters set aside with
// changes: New Character changes them beside the window and the record, and undoing it puts them back.
struct Document {
    std::filesystem::path file;
    Character saved;
    std::vector<SetAside> setAside;  // the last set aside last

    bool operator==(const Document&) const = default;
};

// Whoever keeps the document (the File menu's commands) puts one back when a step is undone or redone.
class DocumentKeeper {
  public:
    virtual ~DocumentKeeper() = default;
    virtual void restoreDocument(const Document& document) = 0;
};

class History {
  public:
    // Older steps are dropped beyond this many, and beyond this many bytes of what they keep, however
    // long the texts typed are.
    static constexpr int kStepsKept = 1000;
    static constexpr std::size_t kBytesKept = std::size_t{8} << 20;

    // The menu commands that are steps (New Character); every other menu command is none.
    History(FormModel& model, Record& record, std::vector<std::string> stepCommands);

    History(const History&) = delete;
    History& operator=(const History&) = delete;

    void setDocumentKeeper(DocumentKeeper* keeper) { keeper_ = keeper; }

    // Nothing to undo or redo, from the window and the record as they stand: at start, and after Open.
    void clear();
    // Runs after every user input: keeps what it changed, as a step or as a change between steps, and
    // names the next undo and redo in the Edit menu.
    void inputDone();
    // For the step under way: the document changed (New Character).
    void noteDocumentChange(Document before, Document after);

    bool canUndo() const { return stepsDone_ > 0; }
    bool canRedo() const { return stepsDone_ < stepCount_; }
    // What the user did in the step undo or redo would take back or do again ("Accept Action"); empty when
    // there is none.
    std::string undoName() const;
    std::string redoName() const;
    // Each does nothing when there is nothing to undo or redo.
    void undo();
    void redo();

    int stepCount() const { return stepCount_; }
    // About how many bytes the steps and the changes between them keep.
    std::size_t bytesKept() const { return bytes_; }
    // Whether the last input may have changed what a file keeps: the record or the document. A view
    // switched or a page shown changes neither.
    bool lastInputChangedEntries() const { return lastInputChangedEntries_; }

    // A part of the record or of the window as it was before and after an input; a pair that meets again
    // is no change.
    template <typename Value>
    using Change = std::optional<std::pair<Value, Value>>;
    template <typename Slot>
    struct SlotChange {
        int slot = 0;
        Slot before;
        Slot after;
    };
    struct TickChange {
        OptionTicks::Tick tick;
        bool before = false;
        bool after = false;
    };
    // One text of the record, by its place among recordTexts(): only the piece that changed, from `at`,
    // so that a key typed into a long text keeps one character, not two copies of the text.
    struct TextOfRecordChange {
        std::size_t member = 0;
        std::size_t at = 0;
        std::string before;
        std::string after;
    };
    struct AbilityOptions {
        bool specialIntelligence = false;
        bool speedForOrder = false;

        bool operator==(const AbilityOptions&) const = default;
    };
    // What one input changed in the record.
    struct RecordChange {
        std::vector<TextOfRecordChange> texts;
        Change<AbilityOptions> abilityOptions;
        std::vector<TickChange> ticks;
        Change<StateFigures> figures;
        Change<bool> totalShown;
        std::vector<SlotChange<ActionSlot>> actions;
        std::vector<SlotChange<ModifierSlot>> modifiers;
        std::vector<SlotChange<ChallengeSlot>> challenges;

        bool empty() const;
    };
    // What one input changed in what the window shows of its own: a Visible (a number) or a Caption (a
    // text). Most changes are of Visible, a view's controls shown or hidden, so those are kept small.
    struct NumberChange {
        PropertyRef ref;
        int before = 0;
        int after = 0;
    };
    struct TextChange {
        PropertyRef ref;
        std::string before;
        std::string after;
    };

  private:
    using DocumentChange = std::pair<Document, Document>;
    struct Entry {
        std::vector<NumberChange> numbers;
        std::vector<TextChange> texts;
        RecordChange record;
        // Seldom there (New Character), and large: kept apart.
        std::unique_ptr<DocumentChange> document;
        bool step = false;
        std::string name;
        std::optional<ControlId> typedInto;  // a step of typing into this box, which more typing extends

        bool empty() const { return numbers.empty() && texts.empty() && record.empty() && !document; }
    };

    Entry changesOfLastInput();
    void collectWindowChanges(Entry& entry);
    void collectRecordChanges(RecordChange& change);
    void keepStep(Entry entry, const UserCommand& command);
    bool extendsLastStep(const UserCommand& command) const;
    std::string stepName(const UserCommand& command) const;
    // What a pick in the list is called in the Edit menu: the item, or a number with its list's name.
    std::string pickName(ControlId list) const;
    bool isStep(const UserCommand& command) const;
    // A later entry's changes added to an earlier one's, as if both were one; the later one ends at the
    // record as it is now.
    void extend(Entry& into, Entry more) const;
    void extendTexts(std::vector<TextOfRecordChange>& into, std::vector<TextOfRecordChange> more) const;
    static std::size_t bytesOfEntry(const Entry& entry);
    // Puts the window, the record and the document as they were after the entry (forward) or before it.
    void apply(const Entry& entry, bool forward);
    void applyToRecord(const RecordChange& change, bool forward);
    // After undo or redo put things back: the model's notes of it are not a change of the user's.
    void applied();
    void dropOldestStep();
    // Drops the oldest steps beyond kStepsKept steps or kBytesKept bytes.
    void keepWithinBounds();
    void refreshMenu();

    FormModel& model_;
    Record& record_;
    std::vector<std::string> stepCommands_;
    DocumentKeeper* keeper_ = nullptr;

    // The record as the last input left it, to know what a change changed from.
    Record recorded_;
    std::unique_ptr<DocumentChange> pendingDocument_;

    // Steps and the changes between them, oldest first; entries before cursor_ are done, those from it on
    // are what redo does again.
    std::deque<Entry> entries_;
    std::size_t cursor_ = 0;
    // Changes since the last step, undo or redo that are no step themselves.
    Entry loose_;
    int stepCount_ = 0;
    int stepsDone_ = 0;
    std::size_t bytes_ = 0;  // of entries_
    UserCommand lastInput_;
    bool appliedThisInput_ = false;
    bool lastInputChangedEntries_ = false;
};

}  // namespace chargen
