// The random user: at every step an action among the controls shown now, written as scenario lines.

#include <initializer_list>
#include <random>
#include <set>

#include "tests/walk/crash_trail.h"
#include "tests/walk/walker.h"

namespace chargen::walk {

using script::ControlReading;
using script::kAboutWindow;
using script::kMainWindow;

namespace {

// What a user types: nothing, words, numbers of every awkward kind, letters from beyond ASCII.
const std::vector<std::string>& junk() {
    static const std::vector<std::string> texts = {
        "",      "abc", "2.5",      "-1",
        "0",     "7",   "40000",    "99999999999",
        " 3 ",   "ünf", "+4",       "1e3",
        "3 4",   "12",  "13",       "-32768",
        "32767", "\t2", "Level",    "Select Action",
        "-9999", "1",   "5",        "ß",
        "0x1",   "٣",   "32768000", std::string(200, '9'),
    };
    return texts;
}

// What a user answers an input box with, Cancel aside.
const std::vector<std::string>& answers() {
    static const std::vector<std::string> texts = {
        "0",  "1", "2", "3",   "4",  "5",   "6",   "7",           "8",     "9",   "10", "11",
        "12", "",  "",  "abc", "-1", "2.5", " 3 ", "99999999999", "40000", "ünf", "+2", "13",
    };
    return texts;
}

// The keys pressed on a window: a letter, a digit, blank, Enter, Escape, a letter beyond ASCII.
const std::vector<std::string>& keys() {
    static const std::vector<std::string> texts = {"x", "7", " ", "\r", "\u001b", "ü"};
    return texts;
}

enum class Move {
    Pick,
    Type,
    Tick,
    Select,
    Button,
    ClickOther,
    Menu,
    Shortcut,
    MainKey,
    AboutKey,
    AboutClick
};

struct Weighted {
    Move move;
    int weight;
};

// Buttons and lists move the story on; the rest are there to be tried in between.
constexpr Weighted kMoves[] = {
    {Move::Pick, 20},   {Move::Type, 6},       {Move::Tick, 4},       {Move::Select, 6},
    {Move::Button, 16}, {Move::ClickOther, 2}, {Move::Menu, 5},       {Move::Shortcut, 1},
    {Move::MainKey, 1}, {Move::AboutKey, 4},   {Move::AboutClick, 3},
};

// About one walk in ten ends by quitting, somewhere along the way.
constexpr std::uint64_t kQuitOdds = 3000;

class RandomUser {
  public:
    // One walk in three is a patient user, who never starts a new character and seldom leaves a view:
    // only such walks fill most slots and run into what a full character does.
    explicit RandomUser(std::uint64_t seed) : random_(seed), patient_(below(3) == 0) {}

    Step next(script::Driver& driver) {
        // A character with changes is marked in the title; New Character sets it aside, and quitting then
        // asks about it, which the answers queued ahead would meet.
        const bool changed = driver.title().find('*') != std::string::npos;
        Step step = nextStep(driver, changed);
        for (const auto& line : step.lines) {
            if (changed && (line == "menu New" || line == "shortcut F2")) {
                setAside_ = true;
            }
        }
        return step;
    }

    void answered(int count) { queued_ -= count; }
    int queued() const { return queued_; }

  private:
    Step nextStep(script::Driver& driver, bool changed) {
        Step step;
        // Two answers always wait, so an input box never finds the queue empty.
        while (queued_ < 2) {
            step.lines.push_back(answerLine());
            ++queued_;
        }
        main_ = shownControls(driver, kMainWindow);
        about_ = shownControls(driver, kAboutWindow);
        menus_ = &driver.menus();
        const auto fresh = justShown();
        if (below(kQuitOdds) == 0 && !changed && !setAside_) {
            // Quitting with changes in no file, or with work New Character set aside, asks about them, and
            // the answers queued ahead would meet that question: the walk quits only with nothing to lose.
            step.lines.push_back(quitLine());
            step.quits = true;
            return step;
        }
        // What the last step brought up is most often what a user goes on with: the level list after the
        // action, "Accept" after the price. Without that, few walks would ever buy anything.
        if (!fresh.empty() && below(4) < (patient_ ? 3u : 2u)) {
            step.lines.push_back(useControl(*anyOf(fresh)));
            return step;
        }
        for (;;) {
            if (auto line = tryMove(chooseMove())) {
                step.lines.push_back(std::move(*line));
                return step;
            }
        }
    }

  private:
    std::uint64_t below(std::uint64_t n) { return random_() % n; }

    template <typename T>
    const T& anyOf(const std::vector<T>& items) {
        return items[below(items.size())];
    }

    static std::vector<ControlReading> shownControls(script::Driver& driver, std::string_view window) {
        std::vector<ControlReading> shown;
        if (driver.isOpen(window)) {
            auto all = driver.readAll(window);
            shown.reserve(all.size());
            for (auto& reading : all) {
                if (reading.shown) {
                    shown.push_back(std::move(reading));
                }
            }
        }
        return shown;
    }

    // The controls a user acts on that are shown now and were not before the last step.
    std::vector<const ControlReading*> justShown() {
        std::set<std::string> before = std::move(shownBefore_);
        shownBefore_.clear();
        std::vector<const ControlReading*> fresh;
        for (const auto* c :
             ofKind(main_, {ControlKind::ComboBox, ControlKind::TextBox, ControlKind::CheckBox,
                            ControlKind::OptionButton, ControlKind::CommandButton})) {
            shownBefore_.insert(c->ref);
            if (!before.contains(c->ref) && (c->kind != ControlKind::ComboBox || !c->list.empty())) {
                fresh.push_back(c);
            }
        }
        return fresh;
    }

    std::string useControl(const ControlReading& c) {
        switch (c.kind) {
            case ControlKind::ComboBox:
                return below(4) != 0 ? "pick " + c.ref + " " + quoted(anyOf(c.list))
                                     : "type " + c.ref + " " + quoted(typedText(c));
            case ControlKind::TextBox:
                return "type " + c.ref + " " + quoted(typedText(c));
            case ControlKind::CheckBox:
                return "tick " + c.ref;
            case ControlKind::OptionButton:
                return "select " + c.ref;
            default:
                return "click " + c.ref;
        }
    }

    std::vector<const ControlReading*> ofKind(const std::vector<ControlReading>& controls,
                                              std::initializer_list<ControlKind> kinds) const {
        std::vector<const ControlReading*> found;
        for (const auto& c : controls) {
            for (const auto kind : kinds) {
                if (c.kind == kind) {
                    found.push_back(&c);
                }
            }
        }
        return found;
    }

    Move chooseMove() {
        int total = 0;
        const auto weight = [this](const Weighted& m) {
            return patient_ && m.move == Move::Menu ? 2 : m.weight;
        };
        for (const auto& m : kMoves) {
            total += weight(m);
        }
        auto roll = static_cast<int>(below(static_cast<std::uint64_t>(total)));
        for (const auto& m : kMoves) {
            if (roll < weight(m)) {
                return m.move;
            }
            roll -= weight(m);
        }
        return Move::Button;
    }

    // A line for the move, or nullopt when nothing shown now allows it.
    std::optional<std::string> tryMove(Move move) {
        switch (move) {
            case Move::Pick: {
                std::vector<const ControlReading*> lists;
                for (const auto* c : ofKind(main_, {ControlKind::ComboBox})) {
                    if (!c->list.empty()) {
                        lists.push_back(c);
                    }
                }
                if (lists.empty()) {
                    return std::nullopt;
                }
                const auto* combo = anyOf(lists);
                return "pick " + combo->ref + " " + quoted(anyOf(combo->list));
            }
            case Move::Type: {
                const auto boxes = ofKind(main_, {ControlKind::ComboBox, ControlKind::TextBox});
                if (boxes.empty()) {
                    return std::nullopt;
                }
                const auto* box = anyOf(boxes);
                return "type " + box->ref + " " + quoted(typedText(*box));
            }
            case Move::Tick:
                return onOneOf("tick", ofKind(main_, {ControlKind::CheckBox}));
            case Move::Select:
                return onOneOf("select", ofKind(main_, {ControlKind::OptionButton}));
            case Move::Button:
                return clickButton();
            case Move::ClickOther:
                return onOneOf("click",
                               ofKind(main_, {ControlKind::Label, ControlKind::Frame, ControlKind::Image}));
            case Move::Menu: {
                const auto names = commands([](const MenuCommandSpec& c) { return c.name; });
                return names.empty() ? std::nullopt : std::optional("menu " + byMenuWeight(names));
            }
            case Move::Shortcut: {
                const auto shortcuts = commands([](const MenuCommandSpec& c) { return c.shortcut; });
                return shortcuts.empty() ? std::nullopt : std::optional("shortcut " + anyOf(shortcuts));
            }
            case Move::MainKey:
                return "key Form1 " + quoted(anyOf(keys()));
            case Move::AboutKey:
                if (about_.empty()) {
                    return std::nullopt;
                }
                return "key frmSplash " + quoted(anyOf(keys()));
            case Move::AboutClick:
                return onOneOf("click", ofKind(about_, {ControlKind::CommandButton, ControlKind::Label,
                                                        ControlKind::Frame, ControlKind::Image}));
        }
        return std::nullopt;
    }

    // The Remove buttons empty a slot at each click: as often as the others, they would leave little to
    // look at.
    std::optional<std::string> clickButton() {
        std::vector<const ControlReading*> buttons;
        for (const auto* b : ofKind(main_, {ControlKind::CommandButton})) {
            const bool removes = b->ref.find("Remove") != std::string::npos;
            for (int copies = removes ? 1 : 3; copies > 0; --copies) {
                buttons.push_back(b);
            }
        }
        return onOneOf("click", buttons);
    }

    std::optional<std::string> onOneOf(const char* verb, const std::vector<const ControlReading*>& controls) {
        if (controls.empty()) {
            return std::nullopt;
        }
        return std::string(verb) + " " + anyOf(controls)->ref;
    }

    // The views are where the work is done; New Character undoes it all, and the sheet pages, Print and
    // Help only look, so a user who chose them as often as the views would never get far.
    const std::string& byMenuWeight(const std::vector<std::string>& names) {
        static const std::vector<std::pair<std::string_view, int>> weights = {
            {"info", 4}, {"abilities", 4}, {"Actions", 6}, {"mods", 6}, {"New", 1},
        };
        std::vector<int> cumulative;
        int total = 0;
        for (const auto& name : names) {
            int weight = 2;
            for (const auto& [command, w] : weights) {
                weight = command == name ? w : weight;
            }
            total += weight;
            cumulative.push_back(total);
        }
        const auto roll = static_cast<int>(below(static_cast<std::uint64_t>(total)));
        std::size_t i = 0;
        while (cumulative[i] <= roll) {
            ++i;
        }
        return names[i];
    }

    // Junk, an item of the box's own list, or an item of some other list.
    std::string typedText(const ControlReading& box) {
        const auto roll = below(4);
        if (roll == 0 && !box.list.empty()) {
            return anyOf(box.list);
        }
        if (roll == 1) {
            const auto lists = ofKind(main_, {ControlKind::ComboBox});
            const auto* other = lists.empty() ? nullptr : anyOf(lists);
            if (other != nullptr && !other->list.empty()) {
                return anyOf(other->list);
            }
        }
        return anyOf(junk());
    }

    // The menu commands' names or shortcuts, Quit's left out: quitting ends a walk and has its own odds.
    // The character file commands are left out too: their dialogs want paths and replies, not the
    // answers the walk keeps queued.
    template <typename Field>
    std::vector<std::string> commands(Field field) const {
        std::vector<std::string> found;
        for (const auto& menu : *menus_) {
            for (const auto& command : menu.commands) {
                const bool files = command.name == "Open" || command.name == "Recent" ||
                                   command.name == "Save" || command.name == "SaveAs" ||
                                   command.name == "ExportPdf";
                // Left to the budget scenarios: with it, the walks of the file round trip meet a seed
                // whose steps after the Open are steps in one run and none in the other, as the editors'
                // working fields (which no file keeps) differ there, so an undo takes back another step.
                const bool budget = command.name == "Budget";
                // Undo and Redo are greyed while there is nothing to undo or redo.
                // The handbook is a window with nothing in it a walk acts on or looks at.
                const bool left = command.name == "Quit" || command.name == "Handbook" || files || budget ||
                                  !command.enabled || (patient_ && command.name == "New");
                if (!left && !field(command).empty()) {
                    found.push_back(field(command));
                }
            }
        }
        return found;
    }

    std::string answerLine() {
        if (below(6) == 0) {
            return "cancel";
        }
        return "answer " + quoted(anyOf(answers()));
    }

    // The menu command, its shortcut, or the window's close button.
    std::string quitLine() {
        std::string shortcut;
        for (const auto& menu : *menus_) {
            for (const auto& command : menu.commands) {
                if (command.name == "Quit") {
                    shortcut = command.shortcut;
                }
            }
        }
        switch (below(3)) {
            case 0:
                return "menu Quit";
            case 1:
                if (!shortcut.empty()) {
                    return "shortcut " + shortcut;
                }
                [[fallthrough]];
            default:
                return "close Form1";
        }
    }

    std::mt19937_64 random_;
    bool patient_;
    // A New Character may have set work aside: quitting would ask about it.
    bool setAside_ = false;
    int queued_ = 0;
    std::vector<ControlReading> main_;
    std::vector<ControlReading> about_;
    std::set<std::string> shownBefore_;
    const std::vector<MenuSpec>* menus_ = nullptr;
};

}  // namespace

struct RandomSteps::User {
    RandomUser user;
};

RandomSteps::RandomSteps(std::uint64_t seed) : user_(std::make_unique<User>(User{RandomUser(seed)})) {}
RandomSteps::~RandomSteps() = default;

Step RandomSteps::next(script::Driver& driver) {
    return user_->user.next(driver);
}

void RandomSteps::answered(int count) {
    user_->user.answered(count);
}

int RandomSteps::queued() const {
    return user_->user.queued();
}

Walk randomWalk(std::uint64_t seed, int steps, const Tolerated& tolerated) {
    Walk walk;
    walk.seed = seed;
    startTrail("# random walk, seed " + std::to_string(seed) + "\n");
    Session session;
    RandomUser user(seed);
    for (int i = 0; i < steps; ++i) {
        walk.steps.push_back(user.next(session.driver()));
        const Step& step = walk.steps.back();
        extendTrail(step);
        if (auto fault = playStep(session, step, tolerated)) {
            walk.failure = Failure{walk.steps.size() - 1, std::move(*fault)};
            break;
        }
        user.answered(session.takeAnswered());
        if (step.quits) {
            break;
        }
    }
    walk.output = session.output();
    walk.finalState = session.driver().state();
    return walk;
}

}  // namespace chargen::walk
