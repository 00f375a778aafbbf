#pragma once

// Which control of the main window holds which member of the record: every text box and list that holds
// the character or an editor's input, and every check box and option button. A user's input is written
// into its member here, and here the record is drawn back into the controls; nothing else reads what the
// character is out of a control.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "forms/form_model.h"
#include "forms/record.h"

namespace chargen {

// Where a bound box's text lives in the record.
using TextMember = std::variant<std::string Identity::*, std::string AbilityEntries::*,
                                std::string Character::*, std::string EditorInputs::*>;

std::string& textIn(Record& record, const TextMember& member);
const std::string& textIn(const Record& record, const TextMember& member);

// Every text of the record that a box or list holds, in the binding table's order.
const std::vector<TextMember>& recordTexts();

class RecordBinding {
  public:
    // Looks the bound controls up in the window once.
    explicit RecordBinding(const FormModel& model);

    // The user changed the control's Text or Value: its member takes it. A control bound to nothing is
    // passed over.
    void take(ControlId id, const FormModel& model, Record& record) const;
    // The record's texts into their boxes and lists, and the ticks into the check boxes and option
    // buttons; only what differs is written.
    void showTexts(const Record& record, FormModel& model) const;
    void showTicks(const OptionTicks& ticks, FormModel& model) const;
    // Every input member as its control's table row starts it: the texts the boxes and lists open with,
    // and no option ticked.
    void startInputs(const FormModel& model, Record& record) const;
    // A character read from elsewhere (a file) made to agree with what its controls can hold: the ability
    // options are check boxes among the ticks, and the two say the same.
    void agree(Record& record) const;

  private:
    struct BoundText {
        ControlId id = 0;
        TextMember member;
    };
    struct BoundOption {
        ControlId id = 0;
        std::string_view name;
        int index = kNoIndex;
        std::string_view caption;
        bool AbilityEntries::*flag = nullptr;  // the ability option that the tick also is
    };
    const BoundText* textFor(ControlId id) const;
    const BoundOption* optionFor(ControlId id) const;

    std::vector<BoundText> texts_;      // by control id
    std::vector<BoundOption> options_;  // in the order of the ticks: by name, then index
    std::vector<int> optionAt_;         // by control id: the index into options_, or -1
};

}  // namespace chargen
