#include "tools/character-script/headless_driver.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "forms/form1.h"
#include "forms/platform.h"
#include "forms/splash_form.h"

namespace chargen::script {

namespace {

class HeadlessDriver final : public Driver, private Platform {
  public:
    // The form receives the platform while this object is still being built; sink_ is declared
    // before form1_ and so is already bound by then.
    explicit HeadlessDriver(EventSink& sink) : sink_(sink), form1_(*this) {}

    bool isOpen(std::string_view window) const override {
        return window == kHandbookWindow ? handbookOpen_ : model(window) != nullptr;
    }

    // Gives nothing both for a closed window and for an unknown control; a caller that must tell
    // them apart asks isOpen first, as readControl does.
    std::optional<ControlReading> read(std::string_view window, const ParsedRef& ref) override {
        const FormModel* form = model(window);
        const auto id = form != nullptr ? form->find(ref.name, ref.index) : std::nullopt;
        if (!id) {
            return std::nullopt;
        }
        return reading(window, *form, *id);
    }

    // Ids run from 0 to controlCount() - 1, and controls that are not visible are listed too. A
    // closed window gives an empty list.
    std::vector<ControlReading> readAll(std::string_view window) override {
        std::vector<ControlReading> all;
        if (const FormModel* form = model(window)) {
            for (ControlId id = 0; id < form->controlCount(); ++id) {
                all.push_back(reading(window, *form, id));
            }
        }
        return all;
    }

    const CharacterState& state() const override { return form1_.state(); }
    Character record() const override { return form1_.record(); }
    const std::vector<MenuSpec>& menus() const override { return form1_.model().menus(); }
    int itemCount(std::string_view /*command*/) override { return static_cast<int>(recent_.size()); }
    std::string title() const override { return form1_.model().shownTitle(); }

    void chooseMenu(std::string_view command) override {
        form1_.model().userChoose(command);
        settle();
    }

    void chooseMenuItem(std::string_view command, int item) override {
        form1_.model().userChooseItem(command, item);
        settle();
    }

    void pressShortcut(std::string_view shortcut) override {
        if (const auto command = form1_.model().commandForShortcut(shortcut)) {
            form1_.model().userChoose(*command);
        }
        settle();
    }

    void click(std::string_view window, const ParsedRef& ref) override {
        actOn(window, ref, [](FormModel& form, ControlId id) { form.userClick(id); });
    }

    void pick(std::string_view window, const ParsedRef& ref, const std::string& item) override {
        actOn(window, ref, [&item](FormModel& form, ControlId id) { form.userPick(id, item); });
    }

    void type(std::string_view window, const ParsedRef& ref, const std::string& text) override {
        actOn(window, ref, [&text](FormModel& form, ControlId id) { form.userType(id, text); });
    }

    void tick(std::string_view window, const ParsedRef& ref) override {
        // A toggle on zero or not zero: 0 becomes 1, and 1 or any other value becomes 0.
        actOn(window, ref,
              [](FormModel& form, ControlId id) { form.userCheck(id, form.control(id).value == 0 ? 1 : 0); });
    }

    void select(std::string_view window, const ParsedRef& ref) override {
        actOn(window, ref, [](FormModel& form, ControlId id) { form.userSelect(id); });
    }

    void pressKey(std::string_view window, const std::string& /*character*/) override {
        // No handler reads which key it was, so the model's KeyPress carries none.
        if (FormModel* form = model(window)) {
            form->userKeyPress();
        }
        settle();
    }

    void closeWindow(std::string_view window) override {
        if (window == kMainWindow) {
            // The close button asks about unsaved changes first, as Quit does.
            if (form1_.mayClose()) {
                closeMainWindow();
            }
        } else if (window == kAboutWindow) {
            closeAbout();
        } else if (window == kHandbookWindow) {
            closeHandbook();
        }
        settle();
    }

    std::vector<std::string> contextItems(std::string_view window, const ParsedRef& ref) override {
        const FormModel* form = model(window);
        const auto id = form != nullptr ? form->find(ref.name, ref.index) : std::nullopt;
        return id ? form->contextItems(*id) : std::vector<std::string>();
    }

    void chooseContextItem(std::string_view window, const ParsedRef& ref, const std::string& item) override {
        actOn(window, ref, [&item](FormModel& form, ControlId id) { form.userChooseContextItem(id, item); });
    }

  private:
    // Platform
    // The runner's output line for a message names no kind: the GUI run shows the icon, the line does not.
    void messageBox(const std::string& text, MessageKind /*kind*/) override {
        sink_.messageShown(text, std::string(kProgramTitle));
    }

    std::string inputBox(const std::string& prompt) override {
        return inputBoxOrCancel(prompt).value_or(std::string());
    }

    std::optional<std::string> inputBoxOrCancel(const std::string& prompt) override {
        // Nothing queued: the player stops after this command; until then the box counts as cancelled.
        const auto answer = sink_.inputRequested(prompt);
        if (!answer || answer->cancelled) {
            return std::nullopt;
        }
        return answer->text;
    }

    void printMainWindow() override { sink_.printed(kMainWindow); }

    std::optional<std::string> chooseFile(FileDialogKind kind, const std::string& /*suggested*/) override {
        const auto chosen = sink_.fileRequested(kind == FileDialogKind::Open   ? "open"
                                                : kind == FileDialogKind::Save ? "save"
                                                                               : "export");
        if (!chosen || chosen->cancelled) {
            return std::nullopt;
        }
        // Relative paths are the runner's working folder's, as the real dialog takes them.
        return chosen->path;
    }

    std::string ask(const std::string& question, const std::vector<std::string>& buttons) override {
        const auto pressed = sink_.questionAsked(question, std::string(kProgramTitle), buttons);
        // Without a reply the last button counts as pressed, the one Player also takes for a
        // cancel; buttons must then hold at least one entry.
        return pressed ? *pressed : buttons.back();
    }

    // The run's own list: a scenario never depends on the user's settings.
    std::vector<std::string> recentFiles() override { return recent_; }
    void setRecentFiles(const std::vector<std::string>& paths) override { recent_ = paths; }

    // Headless, nothing is written, as nothing is printed: the runner says where the sheet would go. The
    // window has checked the path as for a real export; a path exported to counts as a file from then
    // on, as the real one would be there.
    std::optional<std::string> exportSheet(const Character& /*character*/, const std::string& path) override {
        exported_.insert(wholePath(path));
        sink_.exported(path);
        return std::nullopt;
    }

    bool fileExists(const std::filesystem::path& path) override {
        return Platform::fileExists(path) || exported_.count(wholePath(path)) != 0;
    }

    static std::filesystem::path wholePath(const std::filesystem::path& path) {
        std::error_code failed;
        const auto whole = std::filesystem::absolute(path, failed);
        return (failed ? path : whole).lexically_normal();
    }

    void openAbout() override {
        if (splash_) {
            return;
        }
        // The model is in place before the event goes out, so isOpen is already true for a sink
        // that asks.
        splash_ = makeSplashForm(*this);
        sink_.windowOpened(kAboutWindow);
    }

    void closeAbout() override {
        if (!splash_) {
            return;
        }
        // Called from the About box's own handlers: the model must outlive the handler that is running,
        // so it is only set aside here and dropped once the user's action has returned (settle).
        closing_ = std::move(splash_);
        // The move has left splash_ null, so the window counts as closed from here on and a
        // repeated call returns at the check above.
        sink_.windowClosed(kAboutWindow);
        reportIfEnded();
    }

    // Headless, the handbook is only open or not: its pages are read by the window that shows them.
    void openHandbook() override {
        if (!handbookOpen_) {
            handbookOpen_ = true;
            sink_.windowOpened(kHandbookWindow);
        }
    }

    void closeHandbook() override {
        if (handbookOpen_) {
            handbookOpen_ = false;
            sink_.windowClosed(kHandbookWindow);
            reportIfEnded();
        }
    }

    // Only the flag changes: form1_ lives on as a member, so a running handler keeps its model,
    // and state() and record() still answer afterwards.
    void closeMainWindow() override {
        if (!form1Open_) {
            return;
        }
        form1Open_ = false;
        sink_.windowClosed(kMainWindow);
        reportIfEnded();
    }

    void reportIfEnded() {
        if (!form1Open_ && !splash_ && !handbookOpen_) {
            sink_.programExited();
        }
    }

    // Must wait until the handler has returned, since it frees the model that handler may belong
    // to. With nothing set aside it has no effect.
    void settle() { closing_.reset(); }

    const FormModel* model(std::string_view window) const {
        if (window == kMainWindow) {
            return form1Open_ ? &form1_.model() : nullptr;
        }
        if (window == kAboutWindow) {
            return splash_.get();
        }
        return nullptr;
    }

    FormModel* model(std::string_view window) {
        return const_cast<FormModel*>(static_cast<const HeadlessDriver*>(this)->model(window));
    }

    // A closed window or unknown control is passed over silently, so complaints have to come from
    // the caller's own checks beforehand.
    template <typename Action>
    void actOn(std::string_view window, const ParsedRef& ref, Action action) {
        FormModel* form = model(window);
        const auto id = form != nullptr ? form->find(ref.name, ref.index) : std::nullopt;
        if (id) {
            action(*form, *id);
        }
        settle();
    }

    static ControlReading reading(std::string_view window, const FormModel& form, ControlId id) {
        const Control& c = form.control(id);
        // Form1's controls go by their plain names, the About box's after its name and a dot.
        const std::string prefix = window == kMainWindow ? "" : std::string(window) + ".";
        ControlReading r;
        r.ref = prefix + form.refText(id);
        r.kind = c.kind;
        r.visible = c.visible;
        r.shown = form.isShown(id);  // only open windows are read
        r.caption = c.caption;
        r.text = c.text;
        r.value = c.value;
        // A control without a container names its window here. A container gets the same prefix as
        // the control itself, so the text equals the ref in the container's own reading.
        r.container = c.container ? prefix + form.refText(*c.container) : std::string(window);
        r.place = c.place;
        r.list = c.list;
        return r;
    }

    EventSink& sink_;
    Form1 form1_;
    bool form1Open_ = true;
    bool handbookOpen_ = false;
    std::unique_ptr<FormModel> splash_;
    std::unique_ptr<FormModel> closing_;
    std::vector<std::string> recent_;
    std::set<std::filesystem::path> exported_;
};

}  // namespace

// The driver keeps only a reference to the sink, which must outlive it.
std::unique_ptr<Driver> makeHeadlessDriver(EventSink& sink) {
    return std::make_unique<HeadlessDriver>(sink);
}

}  // namespace chargen::script
