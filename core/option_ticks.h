#pragma once

// The option controls that are ticked (check boxes) or selected (option buttons), with their captions: the
// character's options as a plain value, which the pricing rules, the cards and the sheet read.

#include <string>
#include <string_view>
#include <vector>

#include "core/change_stamp.h"

namespace chargen {

// An option control of an action's frame, by name and (for the one-element arrays) index.
struct OptionControl {
    std::string_view name;
    int index = -1;
};

class OptionTicks {
  public:
    // One ticked control: its name, its index (-1 for a control that is not an array) and its caption.
    struct Tick {
        std::string name;
        int index = -1;
        std::string caption;

        bool operator==(const Tick&) const = default;
    };

    // Marks the control as ticked; ticking it again replaces its caption.
    void tick(const OptionControl& control, std::string caption = {});
    // Marks the control as not ticked; a control that is not ticked stays so.
    void untick(const OptionControl& control);

    // The ticked control, or null for one that is not ticked.
    const Tick* find(const OptionControl& control) const;
    bool isSet(const OptionControl& control) const { return find(control) != nullptr; }
    // The caption of a ticked control; empty for one that is not ticked.
    std::string_view caption(const OptionControl& control) const;

    int count() const { return static_cast<int>(ticks_.size()); }
    // Every ticked control, in order of name and then index, read only.
    auto begin() const { return ticks_.cbegin(); }
    auto end() const { return ticks_.cend(); }

    // Whether other certainly holds the same ticks, by their stamps alone.
    bool sameTicks(const OptionTicks& other) const { return stamp_.same(other.stamp_); }

    bool operator==(const OptionTicks&) const = default;

  private:
    std::vector<Tick> ticks_;  // sorted by name, then index, for a binary search
    ChangeStamp stamp_;        // renewed by every tick and untick
};

}  // namespace chargen
