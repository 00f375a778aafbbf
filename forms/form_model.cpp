/*
 * Holds a window's controls, menus and title as data and plays the user's inputs on them. An input
 * that changes a control stores the new text or value, tells the observer, reports the control
 * through userChanged and, except for plain typing, raises its click handler. Each user method
 * opens a UserInputScope, and the after-input handler runs once, when the outermost scope closes.
 * The setters for program code tell the observer but do not report a user change. While noting is
 * on, changes of visibility and caption are kept with their old values, so that putBack can
 * reverse them.
 */
#include "forms/form_model.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <functional>
#include <stdexcept>
#include <utility>

namespace chargen {

std::string_view kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "Label";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::ComboBox:
            return "ComboBox";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::OptionButton:
            return "OptionButton";
        case ControlKind::CommandButton:
            return "CommandButton";
        case ControlKind::Frame:
            return "Frame";
        case ControlKind::Image:
            return "Image";
    }
    // With no default in the switch, a compiler can warn when a new kind lacks a case; only a
    // value outside the enumeration gets here.
    return "Label";
}

// No kind has both a caption and a text, which lets the constructor put a row's initial string
// into one or the other. An Image has neither, nor a value.
bool hasCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CommandButton || kind == ControlKind::Frame ||
           kind == ControlKind::CheckBox || kind == ControlKind::OptionButton;
}

bool hasText(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

bool hasValue(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::OptionButton;
}

// Gives "action(0)" for an element of an array and "ad1" for a control without an index, the forms
// parseRef reads back.
std::string Ref::text() const {
    std::string out(name);
    if (index != kNoIndex) {
        out += "(" + std::to_string(index) + ")";
    }
    return out;
}

// The reverse of Ref::text. "action(0)" gives the name action and index 0; "ad1" gives kNoIndex.
// Refused with nullopt are an empty text, "(3)", "a()", "a(-1)" and an index too large for an int.
std::optional<ParsedRef> parseRef(std::string_view text) {
    const auto open = text.find('(');
    if (open == std::string_view::npos) {
        if (text.empty() || text.find(')') != std::string_view::npos) {
            return std::nullopt;
        }
        return ParsedRef{std::string(text), kNoIndex};
    }
    // Besides refusing a missing name, this protects the subtraction below: a closing parenthesis
    // after the opening one means the text has at least open + 2 characters, so the length cannot
    // wrap round.
    if (open == 0 || text.back() != ')') {
        return std::nullopt;
    }
    const auto digits = text.substr(open + 1, text.size() - open - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The end check refuses trailing characters: in "a(1)(2)" the digits are "1)(2", and
    // from_chars stops after the 1.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || index < 0) {
        return std::nullopt;
    }
    return ParsedRef{std::string(text.substr(0, open)), index};
}

// The slot table gets a power of two above twice the number of controls: 40 controls give
// bit_ceil(81), which is 128. More than half the slots thus stay empty, which slotFor needs to end
// its search. The title is copied from window_, because the parameter has been moved from by then.
FormModel::FormModel(WindowSpec window, std::vector<ControlSpec> controls, std::vector<MenuSpec> menus)
    : window_(std::move(window)),
      menus_(std::move(menus)),
      slots_(std::bit_ceil(2 * controls.size() + 1), kEmptySlot),
      title_(window_.caption) {
    controls_.reserve(controls.size());
    startInputs_.reserve(controls.size());
    // The rows of a frame follow one another, so the frame last looked up is most often the next one too.
    std::string_view lastContainer;
    // The cached name is a view into a row's container string. It stays valid because that string,
    // unlike the row's name, is not moved out below.
    std::optional<ControlId> lastFrame;
    for (auto& row : controls) {
        // Found before the name is moved out of the row. The slot stays right until it is filled
        // at the end of the loop, since nothing else is inserted in between.
        const auto slot = slotFor(row.name, row.index);
        if (slots_[slot] != kEmptySlot) {
            throw std::invalid_argument("control " + Ref(row.name, row.index).text() + " is defined twice");
        }
        std::optional<ControlId> container;
        if (!row.container.empty()) {
            if (row.container != lastContainer) {
                const auto parsed = parseRef(row.container);
                // Only earlier rows can be found, as a control enters slots_ at the end of its own
                // turn. A container therefore has a lower id than what lies in it, and containers
                // can form no cycle.
                const auto frame = parsed ? find(parsed->name, parsed->index) : std::nullopt;
                if (!frame || control(*frame).kind != ControlKind::Frame) {
                    throw std::invalid_argument(row.name + " lies in " + row.container +
                                                ", which is no frame");
                }
                lastContainer = row.container;
                lastFrame = frame;
            }
            container = lastFrame;
        }
        // Built in place: a Control moved into the vector would be one more move of every member.
        const auto id = static_cast<ControlId>(controls_.size());
        auto& c = controls_.emplace_back();
        c.name = std::move(row.name);
        c.index = row.index;
        c.kind = row.kind;
        c.container = container;
        c.place = row.place;
        c.font = std::move(row.font);
        c.alignment = row.alignment;
        c.autoSize = row.autoSize;
        c.list = std::move(row.list);
        c.placeholder = std::move(row.placeholder);
        c.scrolls = row.scrolls;
        c.keptClear = row.keptClear;
        c.picture = std::move(row.picture);
        c.accessibleName = std::move(row.accessibleName);
        c.visible = row.visible;
        auto& start = startInputs_.emplace_back();
        // A row carries no starting value, so the start is whatever a fresh Control holds.
        start.value = c.value;
        start.visible = c.visible;
        if (hasText(c.kind)) {
            // The start keeps a copy, so it must be taken before the string is moved into the
            // control.
            start.text = row.initial;
            c.text = std::move(row.initial);
        } else {
            start.caption = row.initial;
            c.caption = std::move(row.initial);
        }
        slots_[slot] = id;
    }
}

// Returns the slot that holds the control or, when there is none, the empty slot where it would
// go. Lookup and insertion can therefore share it.
std::size_t FormModel::slotFor(std::string_view name, int index) const {
    // Elements of one array share a name, so the index is mixed into the name's hash.
    const auto hash =
        std::hash<std::string_view>{}(name) ^ (static_cast<std::size_t>(index + 1) * 0x9E3779B9U);
    // The size is a power of two, so masking replaces a division and also wraps the search from
    // the last slot to the first.
    const auto mask = slots_.size() - 1;
    for (auto at = hash & mask;; at = (at + 1) & mask) {
        const auto id = slots_[at];
        if (id == kEmptySlot) {
            return at;
        }
        const auto& c = control(id);
        if (c.index == index && c.name == name) {
            return at;
        }
    }
}

std::optional<ControlId> FormModel::find(std::string_view name, int index) const {
    const auto id = slots_[slotFor(name, index)];
    if (id == kEmptySlot) {
        return std::nullopt;
    }
    return id;
}

// For names that must exist: it throws where find would return nullopt.
ControlId FormModel::id(Ref ref) const {
    const auto found = find(ref.name, ref.index);
    if (!found) {
        throw std::out_of_range(window_.name + " has no control " + ref.text());
    }
    return *found;
}

std::string FormModel::refText(ControlId id) const {
    const auto& c = control(id);
    return Ref(c.name, c.index).text();
}

// A control is shown only when it and every frame around it are visible: a visible label in a
// hidden frame is not. The walk ends because containers have ever lower ids.
bool FormModel::isShown(ControlId id) const {
    for (std::optional<ControlId> at = id; at; at = control(*at).container) {
        if (!control(*at).visible) {
            return false;
        }
    }
    return true;
}

void FormModel::notify(ControlId id, Property property) {
    if (observer_ != nullptr) {
        observer_->propertyChanged(id, property);
    }
}

void FormModel::changeVisible(ControlId at, bool visible) {
    auto& c = mutableControl(at);
    if (c.visible == visible) {
        return;
    }
    // The old state is noted before it is overwritten. A call that changes nothing has already
    // returned, so it leaves neither a note nor a notification.
    if (notingChanges_) {
        changes_.push_back({{at, Property::Visible}, static_cast<int>(c.visible), {}});
    }
    c.visible = visible;
    notify(at, Property::Visible);
}

void FormModel::changeCaption(ControlId at, std::string caption) {
    auto& c = mutableControl(at);
    if (c.caption == caption) {
        return;
    }
    if (notingChanges_) {
        // One exchange stores the new caption and moves the old one into the note.
        changes_.push_back({{at, Property::Caption}, 0, std::exchange(c.caption, std::move(caption))});
    } else {
        c.caption = std::move(caption);
    }
    notify(at, Property::Caption);
}

void FormModel::setVisible(Ref ref, bool visible) {
    changeVisible(id(ref), visible);
}

void FormModel::setCaption(ControlId at, std::string caption) {
    changeCaption(at, std::move(caption));
}

// Unlike visibility and caption, text and value are not noted in changes_, so putBack cannot bring
// them back.
void FormModel::setText(ControlId at, std::string text) {
    auto& c = mutableControl(at);
    if (c.text != text) {
        c.text = std::move(text);
        notify(at, Property::Text);
    }
}

void FormModel::setValue(ControlId at, int value) {
    auto& c = mutableControl(at);
    if (c.value != value) {
        c.value = value;
        notify(at, Property::Value);
    }
}

// Touches only whether check boxes and option buttons are visible; their values stay as the user
// left them.
void FormModel::showOptionsAsAtStart() {
    for (ControlId at = 0; at < controlCount(); ++at) {
        if (hasValue(control(at).kind)) {
            changeVisible(at, startInputs_.at(static_cast<std::size_t>(at)).visible);
        }
    }
}

// Restores visibility and captions of all controls, but neither texts nor values.
void FormModel::restoreStart() {
    for (ControlId at = 0; at < controlCount(); ++at) {
        const auto& start = startInputs_.at(static_cast<std::size_t>(at));
        changeVisible(at, start.visible);
        changeCaption(at, start.caption);
    }
}

// While the handler runs, before is what putBackUserInput would restore; without it, that call
// does nothing. A control with no handler is left alone.
void FormModel::raiseClick(ControlId id, std::optional<UserInput> before) {
    const auto it = clickHandlers_.find(id);
    if (it != clickHandlers_.end()) {
        // A copy: a handler may replace handlers while it runs.
        const Handler handler = it->second;
        inputBeingHandled_ = std::move(before);
        handler();
        inputBeingHandled_.reset();
    }
}

// Lets a click handler refuse the input it is handling. If a list went from "2" to "5", its text
// becomes "2" again, and userChanged reports the control once more so that listeners do not keep
// the "5". No click is raised, so the handler is not entered again. Outside a pick or a check this
// does nothing.
void FormModel::putBackUserInput() {
    if (!inputBeingHandled_) {
        return;
    }
    const auto& before = *inputBeingHandled_;
    auto& c = mutableControl(before.id);
    if (c.text != before.text) {
        c.text = before.text;
        notify(before.id, Property::Text);
    }
    if (c.value != before.value) {
        c.value = before.value;
        notify(before.id, Property::Value);
    }
    userChanged(before.id);
}

// Only the outermost scope sets the command. userPick calls userType, which opens a second scope,
// yet the whole counts as one Pick.
FormModel::UserInputScope::UserInputScope(FormModel& model, UserCommand command) : model_(model) {
    if (model_.userInputDepth_++ == 0) {
        model_.userCommand_ = std::move(command);
    }
}

// The depth is already 0 when the handler runs, so a user method called from it would count as a
// new input and run this handler again. Since this is a destructor, early returns in the user
// methods reach it too.
FormModel::UserInputScope::~UserInputScope() {
    if (--model_.userInputDepth_ == 0 && model_.afterUserInput_) {
        const Handler handler = model_.afterUserInput_;
        handler();
    }
}

// The modified state is kept apart from the text; shownTitle combines the two at the "[*]" marker.
void FormModel::setTitle(std::string title, bool modified) {
    if (title == title_ && modified == modified_) {
        return;
    }
    title_ = std::move(title);
    modified_ = modified;
    if (observer_ != nullptr) {
        observer_->titleChanged();
    }
}

std::string FormModel::shownTitle() const {
    // As Qt shows a title: in a run of "[*]", an odd one out is the marker, and then every "[*][*]" is
    // one "[*]" written out.
    constexpr std::string_view kMarker = "[*]";
    // With modified set, "hero[*]" becomes "hero*", otherwise "hero". Three markers in a row are
    // odd, so the last becomes the star or vanishes, and the remaining pair is written as one
    // "[*]".
    std::string shown = title_;
    for (auto at = shown.find(kMarker); at != std::string::npos; at = shown.find(kMarker, at)) {
        std::size_t run = 0;
        while (shown.compare(at + run * kMarker.size(), kMarker.size(), kMarker) == 0) {
            ++run;
        }
        // Goes past the whole run, so an even run is left for the second pass. For an odd run it
        // steps back onto the last marker, replaces that and moves past the star.
        at += run * kMarker.size();
        if (run % 2 == 1) {
            at -= kMarker.size();
            shown.replace(at, kMarker.size(), modified_ ? "*" : "");
            at += modified_ ? 1 : 0;
        }
    }
    std::string out;
    for (std::size_t k = 0; k < shown.size();) {
        if (shown.compare(k, 2 * kMarker.size(), "[*][*]") == 0) {
            out += kMarker;
            k += 2 * kMarker.size();
        } else {
            out += shown[k++];
        }
    }
    return out;
}

// Reports the user's change even when the text is the same as before, but then does not notify the
// observer. It raises no click; userPick adds that.
void FormModel::userType(ControlId id, std::string text) {
    const UserInputScope scope(*this, {UserCommand::Kind::Type, id, {}});
    auto& c = mutableControl(id);
    if (c.text != text) {
        c.text = std::move(text);
        notify(id, Property::Text);
    }
    userChanged(id);
}

void FormModel::userPick(ControlId id, std::string item) {
    const UserInputScope scope(*this, {UserCommand::Kind::Pick, id, {}});
    // Taken before userType overwrites the text, since putBackUserInput needs the old state.
    UserInput before{id, control(id).text, control(id).value};
    userType(id, std::move(item));
    raiseClick(id, std::move(before));
}

void FormModel::userCheck(ControlId id, int value) {
    const UserInputScope scope(*this, {UserCommand::Kind::Check, id, {}});
    UserInput before{id, control(id).text, control(id).value};
    auto& c = mutableControl(id);
    if (c.value != value) {
        c.value = value;
        notify(id, Property::Value);
    }
    userChanged(id);
    raiseClick(id, std::move(before));
}

// The other options of the group are cleared and reported before this one is set, so the click
// handler finds at most this one selected. No earlier state is passed on, so putBackUserInput has
// no effect on a selection.
void FormModel::userSelect(ControlId id) {
    const UserInputScope scope(*this, {UserCommand::Kind::Select, id, {}});
    const auto group = control(id).container;
    for (ControlId other = 0; other < controlCount(); ++other) {
        auto& c = mutableControl(other);
        // The group is the options with the same container. Options outside any frame all have an
        // empty container and so form one group of their own.
        if (other != id && c.kind == ControlKind::OptionButton && c.container == group && c.value != 0) {
            c.value = 0;
            notify(other, Property::Value);
            userChanged(other);
        }
    }
    auto& selected = mutableControl(id);
    if (selected.value != 1) {
        selected.value = 1;
        notify(id, Property::Value);
    }
    userChanged(id);
    raiseClick(id);
}

void FormModel::userClick(ControlId id) {
    const UserInputScope scope(*this, {UserCommand::Kind::Click, id, {}});
    raiseClick(id);
}

void FormModel::userKeyPress() {
    // No control is involved, and the 0 only fills the id; the kind tells the command apart.
    const UserInputScope scope(*this, {UserCommand::Kind::KeyPress, 0, {}});
    if (keyPress_) {
        const Handler handler = keyPress_;
        handler();
    }
}

namespace {

// The command of that name in the menus, const or not as the menus are.
template <typename Menus>
auto* commandIn(Menus& menus, std::string_view command) {
    // decltype does not evaluate its operand, so front() is harmless on empty menus. It makes the
    // pointer const exactly when the menus are, which serves both the lookup and the changing
    // caller.
    decltype(&menus.front().commands.front()) found = nullptr;
    for (auto& menu : menus) {
        for (auto& c : menu.commands) {
            if (c.name == command) {
                found = &c;
            }
        }
    }
    return found;
}

}  // namespace

MenuCommandSpec* FormModel::findMenuCommand(std::string_view command) {
    return commandIn(menus_, command);
}

bool FormModel::hasMenuCommand(std::string_view command) const {
    return commandIn(menus_, command) != nullptr;
}

const MenuCommandSpec& FormModel::menuCommand(std::string_view command) const {
    const auto* found = commandIn(menus_, command);
    if (found == nullptr) {
        throw std::out_of_range(window_.name + " has no menu command " + std::string(command));
    }
    return *found;
}

// Unlike setTitle, this can fail: an unknown command throws. Setting the caption and state it
// already has sends no notification.
void FormModel::setMenuCommand(std::string_view command, std::string caption, bool enabled) {
    auto* found = findMenuCommand(command);
    if (found == nullptr) {
        throw std::out_of_range(window_.name + " has no menu command " + std::string(command));
    }
    if (found->caption == caption && found->enabled == enabled) {
        return;
    }
    found->caption = std::move(caption);
    found->enabled = enabled;
    if (observer_ != nullptr) {
        observer_->menuCommandChanged(*found);
    }
}

// Takes the first match in menu order and ignores whether the command is enabled; userChoose is
// what turns a disabled one away.
std::optional<std::string> FormModel::commandForShortcut(std::string_view shortcut) const {
    for (const auto& menu : menus_) {
        for (const auto& c : menu.commands) {
            if (c.hasShortcut(shortcut)) {
                return c.name;
            }
        }
    }
    return std::nullopt;
}

// Switching in either direction drops what was noted so far, so takeChanges must come before
// noting is switched off.
void FormModel::noteChanges(bool on) {
    notingChanges_ = on;
    changes_.clear();
}

// Leaves an empty list and noting as it was, so the next changes start a new batch.
std::vector<NotedChange> FormModel::takeChanges() {
    return std::exchange(changes_, {});
}

// Notes must be put back newest first. If a caption went from A to B to C, the notes hold A and
// then B, and only the reverse order ends at A. With noting on, putting back is itself noted,
// which yields the changes for the way forward.
void FormModel::putBack(const NotedChange& change) {
    if (change.ref.property == Property::Visible) {
        changeVisible(change.ref.id, change.number != 0);
    } else if (change.ref.property == Property::Caption) {
        changeCaption(change.ref.id, change.text);
    }
}

void FormModel::userChoose(std::string_view command) {
    const UserInputScope scope(*this, {UserCommand::Kind::Menu, 0, std::string(command)});
    // The scope is already open, so the after-input handler still runs when a disabled command is
    // refused.
    if (const auto* chosen = findMenuCommand(command); chosen != nullptr && !chosen->enabled) {
        return;
    }
    const auto it = menuHandlers_.find(std::string(command));
    if (it != menuHandlers_.end()) {
        const Handler handler = it->second;
        handler();
    }
}

// Item handlers have a map of their own: a command wired only with onMenuItem does nothing through
// userChoose.
void FormModel::userChooseItem(std::string_view command, int item) {
    const UserInputScope scope(*this, {UserCommand::Kind::MenuItem, 0, std::string(command)});
    const auto it = menuItemHandlers_.find(std::string(command));
    if (it != menuItemHandlers_.end()) {
        const auto handler = it->second;
        handler(item);
    }
}

// The items are worked out on each call, so they follow the present state. A control without a
// menu gives an empty list.
std::vector<std::string> FormModel::contextItems(ControlId id) const {
    const auto it = contextMenus_.find(id);
    return it != contextMenus_.end() ? it->second.items() : std::vector<std::string>();
}

void FormModel::userChooseContextItem(ControlId id, const std::string& item) {
    const UserInputScope scope(*this, {UserCommand::Kind::ContextItem, id, item});
    const auto it = contextMenus_.find(id);
    if (it == contextMenus_.end()) {
        return;
    }
    // The handler may wire menus anew: what it runs is a copy.
    const ContextMenu menu = it->second;
    // The items are asked for again at the moment of choice, so one that is no longer offered,
    // such as an edit of a slot emptied meanwhile, is dropped.
    if (const auto items = menu.items(); std::ranges::find(items, item) != items.end()) {
        menu.choose(item);
    }
}

void FormModel::onContextMenu(Ref ref, ContextMenu menu) {
    contextMenus_[id(ref)] = std::move(menu);
}

// A control has one click handler: wiring it again replaces the earlier one.
void FormModel::onClick(Ref ref, Handler handler) {
    clickHandlers_[id(ref)] = std::move(handler);
}

// Checked at wiring because userChoose passes silently over a command without a handler, so a
// misspelled name would otherwise go unnoticed.
void FormModel::onMenu(std::string_view command, Handler handler) {
    if (!hasMenuCommand(command)) {
        throw std::out_of_range(window_.name + " has no menu command " + std::string(command));
    }
    menuHandlers_[std::string(command)] = std::move(handler);
}

void FormModel::onMenuItem(std::string_view command, std::function<void(int)> handler) {
    if (!hasMenuCommand(command)) {
        throw std::out_of_range(window_.name + " has no menu command " + std::string(command));
    }
    menuItemHandlers_[std::string(command)] = std::move(handler);
}

}  // namespace chargen
