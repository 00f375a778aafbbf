/*
 * Keeps the ticked controls in one vector sorted by name and then index, so lookup, insertion and
 * removal all find their place by binary search under the same ordering. A control has at most one
 * entry, and having none means it is not ticked.
 */
#include "core/option_ticks.h"

#include <algorithm>

namespace chargen {

namespace {

// One comparison of the names, where a tuple's order would compare them twice.
bool before(const OptionTicks::Tick& tick, const OptionControl& control) {
    const int names = std::string_view(tick.name).compare(control.name);
    // With equal names the index decides, so index -1 sorts before 0.
    return names < 0 || (names == 0 && tick.index < control.index);
}

}  // namespace

void OptionTicks::tick(const OptionControl& control, std::string caption) {
    stamp_.renew();
    const auto at = std::lower_bound(ticks_.begin(), ticks_.end(), control,
                                     [](const Tick& t, const OptionControl& c) { return before(t, c); });
    // The search yields the first entry not before the control, which may be the end or a
    // different control.
    if (at != ticks_.end() && at->name == control.name && at->index == control.index) {
        at->caption = std::move(caption);
        return;
    }
    // Inserting at the search position keeps the order that later searches rely on.
    ticks_.insert(at, Tick{std::string(control.name), control.index, std::move(caption)});
}

void OptionTicks::untick(const OptionControl& control) {
    stamp_.renew();
    if (const auto* found = find(control); found != nullptr) {
        // The pointer from find points into the vector, so its distance from data() is the
        // position to erase.
        ticks_.erase(ticks_.begin() + (found - ticks_.data()));
    }
}

// The view refers to the stored caption, so a later tick or untick can invalidate it.
std::string_view OptionTicks::caption(const OptionControl& control) const {
    const auto* found = find(control);
    return found != nullptr ? std::string_view(found->caption) : std::string_view();
}

const OptionTicks::Tick* OptionTicks::find(const OptionControl& control) const {
    const auto at = std::lower_bound(ticks_.begin(), ticks_.end(), control,
                                     [](const Tick& t, const OptionControl& c) { return before(t, c); });
    if (at != ticks_.end() && at->name == control.name && at->index == control.index) {
        return &*at;
    }
    return nullptr;
}

}  // namespace chargen
