#pragma once

// A window as data: its controls with their kind, container, place and properties, its menu bar, and the
// handlers of its events. Handlers set properties freely; setting a property never raises an event. Only
// the user* calls, which stand for what the user does with mouse and keys, raise events. One observer (the
// Qt binding) hears of every property that changes, so it can mirror the model without polling.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chargen {

enum class ControlKind { Label, TextBox, ComboBox, CheckBox, OptionButton, CommandButton, Frame, Image };

std::string_view kindName(ControlKind kind);

// Kinds whose Caption is shown; the text and combo boxes hold a Text instead.
bool hasCaption(ControlKind kind);
bool hasText(ControlKind kind);
bool hasValue(ControlKind kind);

inline constexpr int kNoIndex = -1;

// A control's name, and its index when it is an element of a control array ("actionbox", 3).
struct Ref {
    std::string_view name;
    int index = kNoIndex;

    // Implicit on purpose: handlers name controls as plain strings, "cmdAdd" or {"actionbox", k}.
    Ref(const char* n, int i = kNoIndex) : name(n), index(i) {}         // NOLINT(google-explicit-constructor)
    Ref(std::string_view n, int i = kNoIndex) : name(n), index(i) {}    // NOLINT(google-explicit-constructor)
    Ref(const std::string& n, int i = kNoIndex) : name(n), index(i) {}  // NOLINT(google-explicit-constructor)

    // "name" or "name(index)".
    std::string text() const;
};

// "name" or "name(index)" back into a Ref; nullopt for anything else.
struct ParsedRef {
    std::string name;
    int index = kNoIndex;
};
std::optional<ParsedRef> parseRef(std::string_view text);

// Places and sizes in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Twips&) const = default;
};

// A font named by the tables; an empty family means the window's default font.
struct FontSpec {
    std::string family;
    double points = 0;
    bool bold = false;

    bool operator==(const FontSpec&) const = default;
};

enum class Alignment { Left, Right };

// One row of a control table.
struct ControlSpec {
    std::string name;
    int index = kNoIndex;
    ControlKind kind = ControlKind::Label;
    std::string container;  // empty: the window itself; otherwise the ref text of the frame holding it
    Twips place;
    std::string initial;  // the Caption of captioned kinds, the Text of text and combo boxes
    bool visible = true;
    std::vector<std::string> list = {};
    // FontSpec() rather than {}: g++ 12 at -O3 warns that the font of a row moved out of a table may be
    // uninitialized otherwise.
    FontSpec font = FontSpec();
    Alignment alignment = Alignment::Left;
    bool autoSize = false;  // the label is sized to its text
    // A word shown greyed in an empty text or combo box to say what goes there; it is never the Text.
    std::string placeholder = {};
    // A label whose text can outgrow its box: it scrolls rather than cutting the rest off.
    bool scrolls = false;
    // A label that stands over every view (the total line): a scrolling label stops above it.
    bool keptClear = false;
    // The picture an image shows, by a name the binding knows ("logo").
    std::string picture = {};
    // What a screen reader calls a control that its caption does not name.
    std::string accessibleName = {};
};

struct MenuCommandSpec {
    std::string name;      // "New"
    std::string caption;   // "New Character"
    std::string shortcut;  // "F2", "Ctrl+P", or empty
    bool separatorBefore = false;
    // A submenu of items chosen by number from 1 ("Recent(k)"), whose items the platform lists.
    bool numberedItems = false;
    // A second key for the same command ("Ctrl+Y" beside "Ctrl+Shift+Z"), or empty.
    std::string otherShortcut = {};
    // A disabled command is greyed in the menu and its keys do nothing.
    bool enabled = true;

    bool hasShortcut(std::string_view keys) const {
        return !keys.empty() && (keys == shortcut || keys == otherShortcut);
    }
};

struct MenuSpec {
    std::string name;     // "f"
    std::string caption;  // "File"
    std::vector<MenuCommandSpec> commands;
};

struct WindowSpec {
    std::string name;
    std::string caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    FontSpec defaultFont;
    bool dialog = false;  // a fixed border, no title-bar buttons, centred, no taskbar entry
};

enum class Property { Visible, Caption, Text, Value };

using ControlId = int;

struct Control {
    std::string name;
    int index = kNoIndex;
    ControlKind kind = ControlKind::Label;
    std::optional<ControlId> container;  // nullopt: the window
    Twips place;
    FontSpec font;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    std::vector<std::string> list;
    std::string placeholder;  // greyed in the box while it is empty; never the Text
    bool scrolls = false;
    bool keptClear = false;
    std::string picture;
    std::string accessibleName;
    // What a pointer resting on the control is told; empty: nothing.
    std::string toolTip;

    bool visible = true;
    std::string caption;
    std::string text;
    int value = 0;  // check box: 1 ticked; option button: 1 selected
};

class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void propertyChanged(ControlId id, Property property) = 0;
    // The window's title or its modified marker changed.
    virtual void titleChanged() {}
    // A menu command's caption or whether it is enabled changed.
    virtual void menuCommandChanged(const MenuCommandSpec& /*command*/) {}
};

// One property of a control.
struct PropertyRef {
    ControlId id = 0;
    Property property = Property::Visible;

    bool operator==(const PropertyRef&) const = default;
};

// A Visible or Caption as it was before a change: a number (Visible) or a text (Caption).
struct NotedChange {
    PropertyRef ref;
    int number = 0;
    std::string text;
};

// What the user did, as the outermost user* call or menu choice names it.
struct UserCommand {
    enum class Kind { None, Type, Pick, Check, Select, Click, KeyPress, Menu, MenuItem, ContextItem };
    Kind kind = Kind::None;
    ControlId control = 0;    // for the control kinds and ContextItem
    std::string menuCommand;  // for Menu and MenuItem; the item chosen for ContextItem
};

using Handler = std::function<void()>;

// The context menu of a control (a right click): the items it offers as things stand, none for no menu,
// and what choosing one of them does.
struct ContextMenu {
    std::function<std::vector<std::string>()> items;
    std::function<void(const std::string&)> choose;
};

class FormModel {
  public:
    // Throws std::invalid_argument when a row names a container that no earlier row defines as a frame,
    // or when two rows share a name and index. The rows are taken by value: a table built for the window
    // is moved in, strings and lists and all.
    FormModel(WindowSpec window, std::vector<ControlSpec> controls, std::vector<MenuSpec> menus = {});

    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    const WindowSpec& window() const { return window_; }
    const std::vector<MenuSpec>& menus() const { return menus_; }

    // Looking controls up. id() treats an unknown control as a programming error and throws
    // std::out_of_range; find() is for names that come from outside (a scenario, a test).
    std::optional<ControlId> find(std::string_view name, int index = kNoIndex) const;
    ControlId id(Ref ref) const;
    int controlCount() const { return static_cast<int>(controls_.size()); }
    const Control& control(ControlId id) const { return controls_.at(static_cast<std::size_t>(id)); }
    std::string refText(ControlId id) const;

    // Drawn on the screen, as far as the window is concerned: its own Visible and that of every frame
    // around it. (Whether the window itself is open is the platform's business.)
    bool isShown(ControlId id) const;

    bool visible(Ref ref) const { return control(id(ref)).visible; }
    const std::string& caption(Ref ref) const { return control(id(ref)).caption; }
    const std::string& text(Ref ref) const { return control(id(ref)).text; }
    int value(Ref ref) const { return control(id(ref)).value; }

    void setVisible(Ref ref, bool visible);
    void show(Ref ref) { setVisible(ref, true); }
    void hide(Ref ref) { setVisible(ref, false); }
    void setCaption(Ref ref, std::string caption) { setCaption(id(ref), std::move(caption)); }
    void setText(Ref ref, std::string text) { setText(id(ref), std::move(text)); }
    void setValue(Ref ref, int value) { setValue(id(ref), value); }
    // The same by id, for a caller that looked its controls up once.
    void setCaption(ControlId id, std::string caption);
    void setText(ControlId id, std::string text);
    void setValue(ControlId id, int value);
    // The Text and Value a control's table row starts it with.
    const std::string& startText(ControlId id) const {
        return startInputs_.at(static_cast<std::size_t>(id)).text;
    }
    int startValue(ControlId id) const { return startInputs_.at(static_cast<std::size_t>(id)).value; }
    // Every check box and option button shown or hidden as its table row starts it (so "Balance" and
    // "Backfire" wait for a Luck choice again). Texts and values are what the record holds, and the
    // record's to put back.
    void showOptionsAsAtStart();
    // Every control shown or hidden, and captioned, as its table row starts it, as when the window opened.
    void restoreStart();

    // What the user does. Typing writes the text and raises nothing; a pick writes the item and raises
    // Click; a tick or untick writes the check box's new value and raises Click; selecting an option
    // button clears the other option buttons of its frame and raises Click; a click raises Click.
    void userType(ControlId id, std::string text);
    void userPick(ControlId id, std::string item);
    void userCheck(ControlId id, int value);
    void userSelect(ControlId id);
    void userClick(ControlId id);
    void userKeyPress();
    // For a Click handler that refuses the pick or tick it was raised for: the combo box's Text, or the
    // check box's Value, goes back to what it was before the user's input. Outside such a handler, or in
    // one raised by any other input, it does nothing.
    void putBackUserInput();
    // A menu command, chosen from the menu or by its shortcut.
    void userChoose(std::string_view command);
    // The item-th item (from 1) of a menu command with numbered items.
    void userChooseItem(std::string_view command, int item);
    // An item of the control's context menu; one that the menu does not offer now does nothing.
    void userChooseContextItem(ControlId id, const std::string& item);
    // The items the control's context menu offers now; empty when it has none.
    std::vector<std::string> contextItems(ControlId id) const;

    bool hasMenuCommand(std::string_view command) const;
    // The menu command with this shortcut ("F2", "Ctrl+P"), if any.
    std::optional<std::string> commandForShortcut(std::string_view shortcut) const;
    // Throws std::out_of_range for a command the menus do not have.
    const MenuCommandSpec& menuCommand(std::string_view command) const;
    // A command's caption, and whether it can be chosen; choosing a disabled command does nothing.
    void setMenuCommand(std::string_view command, std::string caption, bool enabled);

    // The user input under way, or the last one when none is.
    const UserCommand& lastUserCommand() const { return userCommand_; }
    // While on, every change of what the window shows of its own (a control's Visible or Caption) is
    // noted, in order, with what it was before, until takeChanges hands the notes over. Texts and values
    // are what the controls hold, and whoever keeps that keeps them.
    void noteChanges(bool on);
    std::vector<NotedChange> takeChanges();
    // Sets the property back to what the note says it was, as setVisible or setCaption does.
    void putBack(const NotedChange& change);

    void onClick(Ref ref, Handler handler);
    void onKeyPress(Handler handler) { keyPress_ = std::move(handler); }
    void onMenu(std::string_view command, Handler handler);
    void onMenuItem(std::string_view command, std::function<void(int)> handler);
    void onContextMenu(Ref ref, ContextMenu menu);
    // Set while the window is wired, before a view shows the control: no observer hears of it.
    void setToolTip(Ref ref, std::string toolTip) { mutableControl(id(ref)).toolTip = std::move(toolTip); }
    // Runs once after each user* call and menu choice, when its handlers are done: what follows every
    // input of the user (the title's modified marker) hangs on it.
    void onAfterUserInput(Handler handler) { afterUserInput_ = std::move(handler); }
    // Runs for every control whose Text or Value the user changed, as soon as it changed and before any
    // handler runs (an option button cleared by selecting another one included), and again for the
    // control putBackUserInput puts back: whoever keeps what the controls hold hears of it here.
    void onUserInput(std::function<void(ControlId)> handler) { userInput_ = std::move(handler); }

    // The title the window shows, and whether it marks unsaved changes. It starts as the window's caption.
    // As in Qt, "[*]" in it is where the modified marker goes.
    const std::string& title() const { return title_; }
    // The title as it reads on screen: "[*]" shows as "*" while modified and as nothing otherwise.
    std::string shownTitle() const;
    bool modified() const { return modified_; }
    void setTitle(std::string title, bool modified);

    // The one observer; nullptr to detach.
    void setObserver(FormObserver* observer) { observer_ = observer; }

  private:
    MenuCommandSpec* findMenuCommand(std::string_view command);
    Control& mutableControl(ControlId id) { return controls_.at(static_cast<std::size_t>(id)); }
    void notify(ControlId id, Property property);
    // What every change of a Visible or a Caption goes through, so that it is noted.
    void changeVisible(ControlId id, bool visible);
    void changeCaption(ControlId id, std::string caption);
    // What a pick or tick found in its control, for putBackUserInput.
    struct UserInput {
        ControlId id = 0;
        std::string text;
        int value = 0;
    };
    void raiseClick(ControlId id, std::optional<UserInput> before = std::nullopt);
    // Counts the user inputs under way, so the after-input handler runs once, when the outermost ends
    // (a pick types the item first).
    class UserInputScope {
      public:
        UserInputScope(FormModel& model, UserCommand command);
        ~UserInputScope();
        UserInputScope(const UserInputScope&) = delete;
        UserInputScope& operator=(const UserInputScope&) = delete;

      private:
        FormModel& model_;
    };

    WindowSpec window_;
    std::vector<MenuSpec> menus_;
    std::vector<Control> controls_;
    // What the controls start with, by control id.
    struct StartInput {
        std::string text;
        int value = 0;
        bool visible = true;
        std::string caption;
    };
    std::vector<StartInput> startInputs_;
    // The ids by name and index, hashed with open addressing into a power of two of slots, at least twice
    // as many as there are controls, so that a look-up always reaches an empty slot. Built once, with one
    // allocation: handlers look names up a lot.
    static constexpr ControlId kEmptySlot = -1;
    std::vector<ControlId> slots_;
    // The slot that holds the control of that name and index, or the empty slot where it would go.
    std::size_t slotFor(std::string_view name, int index) const;
    std::unordered_map<ControlId, Handler> clickHandlers_;
    std::unordered_map<std::string, Handler> menuHandlers_;
    std::unordered_map<std::string, std::function<void(int)>> menuItemHandlers_;
    std::unordered_map<ControlId, ContextMenu> contextMenus_;
    Handler afterUserInput_;
    std::function<void(ControlId)> userInput_;
    void userChanged(ControlId id) const {
        if (userInput_) {
            userInput_(id);
        }
    }
    int userInputDepth_ = 0;
    std::string title_;
    bool modified_ = false;
    Handler keyPress_;
    std::optional<UserInput> inputBeingHandled_;
    UserCommand userCommand_;
    bool notingChanges_ = false;
    std::vector<NotedChange> changes_;
    FormObserver* observer_ = nullptr;
};

}  // namespace chargen
