// A character saved to a file and opened in another run of character-script is the same character and
// goes on the same way. For each seed a random walk builds a character; run A plays the walk, dumps the
// window, saves the character as hero.kchar, opens the file again, dumps the window and goes on with
// more random steps. Run B, a new process in a folder of its own with a copy of the file, opens it,
// saves it under another name, opens hero.kchar again, dumps the window and plays the same further
// steps. From the Open onward both runs must write the same lines, byte for byte, except the values of
// the editors' working fields in the record, which the file does not keep; A's record must be the same
// before the save and after the Open; the file saved again must be the file that was opened. Both modes
// of the runner are played, and A's lines must not depend on the mode either.
//
// The runs on the widgets print for real, so ctest plays them under tests/print/with-printer, with a
// default printer of their own; played by hand, they want the same.
//
// CHARGEN_TRIP_SEED (the first seed, 1), CHARGEN_TRIP_COUNT (seeds per mode) and CHARGEN_TRIP_STEPS
// (the walk's steps before the save) widen a run by hand; CHARGEN_WALK_FAULTS names a folder to write
// the two scenarios of a failing seed into.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/walk/script_run.h"
#include "tests/walk/walker.h"

namespace chargen::walk {
namespace {

namespace fs = std::filesystem;

// Runs are played in blocks, so that ctest can play them side by side.
constexpr int kBlocks = 4;

// A walk needs several hundred steps before a patient user has filled ten slots or more; the runs after
// the Open need fewer to show that the character goes on the same way. A seed costs about a fifth of a
// second headless and four seconds on the widgets, where it is played three times.
constexpr int kWalkSteps = 600;
constexpr int kMoreSteps = 60;
#ifdef __OPTIMIZE__
constexpr std::uint64_t kHeadlessSeeds = 48;
constexpr std::uint64_t kGuiSeeds = 8;
#else
constexpr std::uint64_t kHeadlessSeeds = 12;
constexpr std::uint64_t kGuiSeeds = 4;
#endif

constexpr std::string_view kFileName = "hero.kchar";
constexpr std::string_view kSavedAgain = "again.kchar";

// The record's fields that a file does not keep and that Open leaves as they are.
constexpr std::array<std::string_view, 8> kWorkingFields = {
    "currentActionSlot", "currentModifierSlot", "currentChallengeSlot", "editChoice",
    "actionCost",        "modifierNumber",      "modifierCost",         "visionOptionCount",
};

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// ---- Lines of text ----

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The end of a JSON value that starts at `at` (a string, an array, an object or a bare word), read as
// text only: nothing past the brackets and the quotes. npos when the line ends first.
std::size_t valueEnd(std::string_view line, std::size_t at) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 0) {
                    return i + 1;
                }
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) {
                return i;  // the end of the object around a bare word
            }
            if (--depth == 0) {
                return i + 1;
            }
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

constexpr std::string_view kStateStart = R"({"state":{)";

bool isStateLine(std::string_view line) {
    return line.starts_with(kStateStart);
}

// A {"state":{...}} line with the working fields' values written as "<working>", so that two records
// that differ only in those read the same; nullopt when the line is not such a record or lacks one of
// the fields.
std::optional<std::string> maskWorkingFields(std::string_view line) {
    if (!isStateLine(line) || !line.ends_with("}}")) {
        return std::nullopt;
    }
    std::string masked(kStateStart);
    std::size_t at = kStateStart.size();
    std::size_t found = 0;
    const std::size_t end = line.size() - 2;
    while (at < end) {
        const auto keyEnd = valueEnd(line, at);
        if (line[at] != '"' || keyEnd == std::string_view::npos || keyEnd >= end || line[keyEnd] != ':') {
            return std::nullopt;
        }
        const auto key = line.substr(at + 1, keyEnd - at - 2);
        const auto valueStart = keyEnd + 1;
        const auto valueStop = valueEnd(line, valueStart);
        if (valueStop == std::string_view::npos || valueStop > end || valueStop == valueStart) {
            return std::nullopt;
        }
        bool working = false;
        for (const auto field : kWorkingFields) {
            working = working || key == field;
        }
        found += working ? 1 : 0;
        masked += line.substr(at, valueStart - at);
        masked +=
            working ? std::string_view(R"("<working>")") : line.substr(valueStart, valueStop - valueStart);
        at = valueStop;
        if (at < end) {
            if (line[at] != ',') {
                return std::nullopt;
            }
            masked += ',';
            ++at;
        }
    }
    if (at != end || found != kWorkingFields.size()) {
        return std::nullopt;
    }
    masked += "}}";
    return masked;
}

// ---- The stories ----

bool queuesAnAnswer(const std::string& line) {
    return line.starts_with("answer ") || line == "cancel";
}

std::size_t queueLinesIn(const Step& step) {
    std::size_t count = 0;
    for (const auto& line : step.lines) {
        count += queuesAnAnswer(line) ? 1 : 0;
    }
    return count;
}

std::string fileLine(std::string_view path) {
    return "file " + quoted(std::string(path));
}

// Saves the character as PATH and opens PATH again: nothing has changed since the save, so the Open asks
// only about the work New Character set aside in the walk, if any, which is discarded.
std::vector<std::string> saveAndOpen(std::string_view path, int setAside) {
    std::vector<std::string> lines = {fileLine(path), "menu SaveAs"};
    lines.insert(lines.end(), static_cast<std::size_t>(setAside), R"(reply "Discard")");
    lines.push_back(fileLine(path));
    lines.emplace_back("menu Open");
    return lines;
}

std::string openedLine(std::string_view path) {
    return R"({"file":"open","path":)" + quoted(std::string(path)) + "}";
}

struct Story {
    std::vector<std::string> walk;  // ends with no answer queued, the About box and the handbook closed
    std::vector<std::string> more;  // the steps after the Open
    int walkSteps = 0;
    int moreSteps = 0;
    int setAside = 0;     // the characters New Character set aside with changes in the walk, asked about
    Character saved;      // the record when the walk ended, in the process that made the story
    Character opened;     // the record after the Open there
    std::string problem;  // why the story could not be made: the program refused a step
};

// The last count lines of the walk that queue an answer, taken out.
void dropLastAnswers(std::vector<std::string>& walk, int count) {
    for (auto left = count; left > 0; --left) {
        const auto last = std::find_if(walk.rbegin(), walk.rend(), queuesAnAnswer);
        if (last == walk.rend()) {
            return;
        }
        walk.erase(std::next(last).base());
    }
}

// The walk, the save and the Open, and the steps after them, made by a random user watching a headless
// program of this process. `scratch` is a folder for that program's own file.
Story makeStory(std::uint64_t seed, int walkSteps, int moreSteps, const fs::path& scratch) {
    Story story;
    RandomSteps user(seed);
    Session walking;
    for (int i = 0; i < walkSteps; ++i) {
        auto step = user.next(walking.driver());
        if (step.quits) {
            // The walk goes past a quit rather than ending: the answers that step queued go with it.
            user.answered(static_cast<int>(queueLinesIn(step)));
            continue;
        }
        if (auto error = walking.play(step.lines)) {
            story.problem = "the walk's step " + std::to_string(i + 1) + " was refused: " + *error;
            return story;
        }
        user.answered(walking.takeAnswered());
        story.walk.insert(story.walk.end(), step.lines.begin(), step.lines.end());
        ++story.walkSteps;
    }
    // The answers queued and never taken are the last ones queued: no input box saw them, so the walk
    // without them plays the same, and the file dialogs to come find nothing queued in front of them.
    dropLastAnswers(story.walk, user.queued());
    user.answered(user.queued());

    Session session;
    if (auto error = session.play(story.walk)) {
        story.problem = "the walk without its last answers was refused: " + *error;
        return story;
    }
    if (!(session.driver().record() == walking.driver().record())) {
        story.problem = "the walk without its last answers ends with another record";
        return story;
    }
    // The About box and the handbook are no part of the character, and a new run does not show them.
    for (const auto& [window, close] : {std::pair{script::kAboutWindow, R"(key frmSplash "x")"},
                                        std::pair{script::kHandbookWindow, "close frmHandbook"}}) {
        if (session.driver().isOpen(window)) {
            story.walk.emplace_back(close);
            if (auto error = session.play({story.walk.back()})) {
                story.problem = "closing " + std::string(window) + " was refused: " + *error;
                return story;
            }
        }
    }
    story.saved = session.driver().record();
    session.discardWorkSetAside(true);
    if (auto error = session.play(saveAndOpen((scratch / kFileName).string(), 0))) {
        story.problem = "the save and the Open were refused: " + *error;
        return story;
    }
    session.discardWorkSetAside(false);
    story.setAside = session.takeWorkSetAsideDiscarded();
    story.opened = session.driver().record();
    user.answered(session.takeAnswered());
    for (int i = 0; i < moreSteps; ++i) {
        auto step = user.next(session.driver());
        if (auto error = session.play(step.lines)) {
            story.problem = "the step " + std::to_string(i + 1) + " after the Open was refused: " + *error;
            return story;
        }
        user.answered(session.takeAnswered());
        story.more.insert(story.more.end(), step.lines.begin(), step.lines.end());
        ++story.moreSteps;
        if (step.quits) {
            break;
        }
    }
    return story;
}

// Run A: the walk, the window, the save and the Open, the window again, the steps after.
std::vector<std::string> scenarioA(const Story& story) {
    auto lines = story.walk;
    lines.emplace_back("dump");
    for (auto& line : saveAndOpen(kFileName, story.setAside)) {
        lines.push_back(std::move(line));
    }
    lines.emplace_back("dump");
    lines.insert(lines.end(), story.more.begin(), story.more.end());
    return lines;
}

// Run B: the file opened, saved under another name, opened again; the window, the steps after.
std::vector<std::string> scenarioB(const Story& story) {
    std::vector<std::string> lines = {fileLine(kFileName), "menu Open", fileLine(kSavedAgain), "menu SaveAs",
                                      fileLine(kFileName)};
    lines.emplace_back("menu Open");
    lines.emplace_back("dump");
    lines.insert(lines.end(), story.more.begin(), story.more.end());
    return lines;
}

// ---- Comparing ----

// The lines from the first one equal to `line` onward, or nullopt.
std::optional<std::vector<std::string>> fromLine(const std::vector<std::string>& lines,
                                                 const std::string& line, int occurrence) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == line && --occurrence == 0) {
            return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
        }
    }
    return std::nullopt;
}

std::string shortened(const std::string& line) {
    constexpr std::size_t kShown = 600;
    return line.size() <= kShown ? line : line.substr(0, kShown) + "...";
}

// Where two runs' lines first differ, compared one by one; nullopt where they do not. State lines are
// compared with their working fields masked when `maskWorking`.
std::optional<std::string> firstDifference(const std::vector<std::string>& a,
                                           const std::vector<std::string>& b, bool maskWorking) {
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::string left = a[i];
        std::string right = b[i];
        if (maskWorking && isStateLine(left) && isStateLine(right)) {
            const auto maskedLeft = maskWorkingFields(left);
            const auto maskedRight = maskWorkingFields(right);
            if (!maskedLeft || !maskedRight) {
                return "line " + std::to_string(i + 1) + ", a record the test cannot read:\n  " +
                       shortened(maskedLeft ? right : left);
            }
            left = *maskedLeft;
            right = *maskedRight;
        }
        if (left != right) {
            return "line " + std::to_string(i + 1) + ":\n  " + shortened(left) + "\n  " + shortened(right);
        }
    }
    if (a.size() != b.size()) {
        const auto& longer = a.size() > b.size() ? a : b;
        return "the end: one run writes " + std::to_string(a.size()) + " lines, the other " +
               std::to_string(b.size()) + "; the first extra line:\n  " + shortened(longer[n]);
    }
    return std::nullopt;
}

// ---- One seed ----

std::string differingParts(const Character& a, const Character& b) {
    std::string parts;
    const auto note = [&parts](bool same, const char* part) {
        if (!same) {
            parts += (parts.empty() ? "" : ", ") + std::string(part);
        }
    };
    note(a.identity == b.identity, "identity");
    note(a.abilities == b.abilities, "abilities");
    note(a.options == b.options, "ticked options");
    note(a.nameBox == b.nameBox, "action name box");
    note(a.state == b.state, "record fields");
    return parts;
}

class Trip {
  public:
    Trip(std::uint64_t seed, bool gui) : seed_(seed), gui_(gui) {
        folder_ = fs::temp_directory_path() / ("chargen-trip-" + std::to_string(getpid()) + "-" + modeName() +
                                               "-" + std::to_string(seed));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "scratch");
    }
    ~Trip() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    Trip(const Trip&) = delete;
    Trip& operator=(const Trip&) = delete;

    std::string modeName() const { return gui_ ? "gui" : "headless"; }
    const fs::path& folder() const { return folder_; }

    // Every check of the seed; the faults found, empty when all held.
    std::vector<std::string> play(int walkSteps, int moreSteps) {
        story_ = makeStory(seed_, walkSteps, moreSteps, folder_ / "scratch");
        if (!story_.problem.empty()) {
            return {story_.problem};
        }
        if (!(story_.opened == story_.saved)) {
            faults_.push_back("in this process, the record after the Open is not the one saved: its " +
                              differingParts(story_.saved, story_.opened) +
                              " differ (run A dumps the window before the save and after the Open)");
        }
        a_ = scenarioA(story_);
        b_ = scenarioB(story_);
        writeBytes(folder_ / "a.scenario", textOf(a_));
        writeBytes(folder_ / "b.scenario", textOf(b_));

        const auto ranA = run("a", gui_);
        fs::create_directories(folder_ / "b");
        std::error_code copyFailed;
        fs::copy_file(folder_ / "a" / kFileName, folder_ / "b" / kFileName, copyFailed);
        if (copyFailed) {
            faults_.push_back("run A wrote no " + std::string(kFileName) + ": " + copyFailed.message());
            return faults_;
        }
        const auto ranB = run("b", gui_);
        if (!exitedWell("A", ranA) || !exitedWell("B", ranB)) {
            return faults_;
        }
        const auto linesA = linesOf(ranA.output);
        const auto linesB = linesOf(ranB.output);
        compareRuns(linesA, linesB);
        compareFiles();
        if (gui_) {
            compareModes(ranA);
        }
        return faults_;
    }

    double seconds() const { return seconds_; }
    const Story& story() const { return story_; }

    // The two scenarios with a header each, for someone to play again with the runner alone.
    std::string report(const std::vector<std::string>& faults) const {
        const auto seed = std::to_string(seed_);
        const std::string flag = gui_ ? " --gui" : "";
        const auto name = "trip-" + modeName() + "-" + seed;
        std::string text = "The file round trip with seed " + seed + " (" + modeName() + ") fails:\n";
        for (const auto& fault : faults) {
            text += "- " + fault + "\n";
        }
        const auto header = [&](const char* which) {
            return "# file round trip, seed " + seed + ", run " + which + ": a walk of " +
                   std::to_string(story_.walkSteps) + " steps, " + std::to_string(story_.moreSteps) +
                   " more after the Open; play with\n#   mkdir a && cd a && " + "character-script" + flag +
                   " ../" + name + "-a.scenario\n#   mkdir ../b && cp hero.kchar ../b && " +
                   "cd ../b && character-script" + flag + " ../" + name +
                   "-b.scenario\n# and compare the outputs " + "from the line " + openedLine(kFileName) +
                   " on (B's second one).\n";
        };
        const auto textA = header("A") + textOf(a_);
        const auto textB = header("B") + textOf(b_);
        if (const char* folder = std::getenv("CHARGEN_WALK_FAULTS"); folder != nullptr && *folder != '\0') {
            fs::create_directories(folder);
            writeBytes(fs::path(folder) / (name + "-a.scenario"), textA);
            writeBytes(fs::path(folder) / (name + "-b.scenario"), textB);
            text += "The scenarios are in " + std::string(folder) + " as " + name + "-a.scenario and " +
                    name + "-b.scenario.\n";
        } else {
            text += "--- " + name + "-a.scenario\n" + textA + "--- " + name + "-b.scenario\n" + textB;
        }
        return text;
    }

  private:
    // The run of a.scenario or b.scenario in the folder of that name; in the other mode than the seed's,
    // in a folder of its own.
    Ran run(const std::string& which, bool gui) {
        const auto folder = folder_ / (which + (gui != gui_ ? "-other" : ""));
        fs::create_directories(folder);
        auto ran = runScript(folder, folder_ / (which + ".scenario"), gui);
        seconds_ += ran.seconds;
        return ran;
    }

    bool exitedWell(const char* which, const Ran& ran) {
        if (ran.status == 0) {
            return true;
        }
        const auto lines = linesOf(ran.output);
        faults_.push_back(std::string("run ") + which + " exits with " + std::to_string(ran.status) +
                          ", ending " +
                          (lines.empty() ? std::string("with no output") : shortened(lines.back())) +
                          (ran.errors.empty() ? "" : "; standard error: " + shortened(ran.errors)));
        return false;
    }

    void compareRuns(const std::vector<std::string>& linesA, const std::vector<std::string>& linesB) {
        const auto opened = openedLine(kFileName);
        const auto afterA = fromLine(linesA, opened, 1);
        const auto afterB = fromLine(linesB, opened, 2);
        if (!afterA || !afterB) {
            faults_.push_back(std::string("run ") + (afterA ? "B" : "A") + " never writes " + opened);
            return;
        }
        if (const auto difference = firstDifference(*afterA, *afterB, true)) {
            faults_.push_back("from the Open on, run B differs from run A at its " + *difference);
        }
        // The record A dumped just before the save is the one it dumps after the Open, working fields and
        // all: Open leaves those as they were.
        const auto before = std::find_if(linesA.begin(), linesA.end(), isStateLine);
        const auto after = std::find_if(afterA->begin(), afterA->end(), isStateLine);
        if (before == linesA.end() || after == afterA->end()) {
            faults_.emplace_back("run A does not print its record before the save and after the Open");
        } else if (*before != *after) {
            faults_.push_back("run A's record after the Open is not the one it saved:\n  " +
                              shortened(*before) + "\n  " + shortened(*after));
        }
    }

    void compareFiles() {
        const auto opened = readBytes(folder_ / "b" / kFileName);
        const auto savedAgain = readBytes(folder_ / "b" / kSavedAgain);
        if (opened.empty() || opened != savedAgain) {
            faults_.push_back("the file opened and saved again in run B is not the file opened (" +
                              std::to_string(opened.size()) + " and " + std::to_string(savedAgain.size()) +
                              " bytes)");
        }
    }

    // The runner writes the same lines in both modes: A played headless writes what it wrote on the
    // widgets, and saves the same file.
    void compareModes(const Ran& ranGui) {
        const auto ranHeadless = run("a", false);
        if (!exitedWell("A (headless)", ranHeadless)) {
            return;
        }
        if (const auto difference =
                firstDifference(linesOf(ranGui.output), linesOf(ranHeadless.output), false)) {
            const bool noPrinter = difference->find("No printer is set up") != std::string::npos;
            faults_.push_back("run A played headless differs from run A played on the widgets at its " +
                              *difference +
                              (noPrinter ? "\n  (the widgets print for real: ctest plays these runs under "
                                           "tests/print/with-printer)"
                                         : ""));
        }
        if (readBytes(folder_ / "a" / kFileName) != readBytes(folder_ / "a-other" / kFileName)) {
            faults_.emplace_back("run A saves another file headless than on the widgets");
        }
    }

    std::uint64_t seed_;
    bool gui_;
    fs::path folder_;
    Story story_;
    std::vector<std::string> a_;
    std::vector<std::string> b_;
    std::vector<std::string> faults_;
    double seconds_ = 0;
};

int filledSlots(const CharacterState& s) {
    int filled = 0;
    for (const auto& slot : s.actions) {
        filled += slot.name.empty() ? 0 : 1;
    }
    for (const auto& slot : s.modifiers) {
        filled += slot.name.empty() ? 0 : 1;
    }
    for (const auto& slot : s.challenges) {
        filled += slot.text.empty() ? 0 : 1;
    }
    return filled;
}

struct Mode {
    bool gui;
    std::uint64_t seeds;
};

void playBlock(const Mode& mode, int block) {
    const auto first = setting("CHARGEN_TRIP_SEED", 1);
    const auto count = setting("CHARGEN_TRIP_COUNT", mode.seeds);
    const auto steps = static_cast<int>(setting("CHARGEN_TRIP_STEPS", kWalkSteps));
    const auto started = std::chrono::steady_clock::now();
    double seconds = 0;
    int played = 0;
    int richest = 0;
    int slots = 0;
    for (auto seed = first + static_cast<std::uint64_t>(block); seed < first + count; seed += kBlocks) {
        Trip trip(seed, mode.gui);
        const auto faults = trip.play(steps, kMoreSteps);
        seconds += trip.seconds();
        ++played;
        const int filled = filledSlots(trip.story().saved.state);
        slots += filled;
        richest = std::max(richest, filled);
        if (!faults.empty()) {
            ADD_FAILURE() << trip.report(faults);
        }
    }
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - started;
    std::cout << played << " seeds (" << (mode.gui ? "--gui" : "headless") << "), " << slots
              << " action, modifier and challenge slots filled in all, at most " << richest
              << " in one character; " << whole.count() << " s, " << seconds
              << " s of it in character-script\n";
}

TEST(FileRoundTripParts, MaskOnlyTheWorkingFieldsOfARecord) {
    const std::string working =
        R"("actionCost":3,"modifierNumber":2,"modifierCost":1,"visionOptionCount":0,"currentActionSlot":4,)"
        R"("currentModifierSlot":0,"currentChallengeSlot":5,"editChoice":"Edit")";
    const std::string masked =
        R"("actionCost":"<working>","modifierNumber":"<working>","modifierCost":"<working>",)"
        R"("visionOptionCount":"<working>","currentActionSlot":"<working>","currentModifierSlot":"<working>",)"
        R"("currentChallengeSlot":"<working>","editChoice":"<working>")";
    struct Case {
        std::string line;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {R"({"state":{"totalCost":7,)" + working + "}}", R"({"state":{"totalCost":7,)" + masked + "}}"},
        // Texts that look like keys, brackets and escaped quotes stay inside their strings.
        {R"({"state":{"actionNames":["a\"b","\"actionCost\":9}",""],)" + working +
             R"(,"x":[[1,2],{"y":"]"}]}})",
         R"({"state":{"actionNames":["a\"b","\"actionCost\":9}",""],)" + masked +
             R"(,"x":[[1,2],{"y":"]"}]}})"},
        // A record without one of the fields cannot be compared with the others masked.
        {R"({"state":{"totalCost":7,"actionCost":3}})", std::nullopt},
        {R"({"control":"lblCost","caption":""})", std::nullopt},
        {R"({"state":{"totalCost":7,)" + working + "}", std::nullopt},
        {R"({"state":{"totalCost":)" + working + "}}", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maskWorkingFields(c.line), c.expected) << c.line;
    }
}

TEST(FileRoundTripParts, TellTheFirstLineThatDiffers) {
    const std::vector<std::string> a = {"x", R"({"state":{"totalCost":1,"actionCost":3}})", "z"};
    EXPECT_EQ(firstDifference(a, a, false), std::nullopt);
    EXPECT_EQ(firstDifference(a, {"x", a[1], "y"}, false), "line 3:\n  z\n  y");
    EXPECT_NE(firstDifference(a, {"x", a[1]}, false), std::nullopt);
    EXPECT_NE(firstDifference({"x"}, {"x", "y"}, false), std::nullopt);
    // A record the mask cannot read is a difference, never a pass.
    EXPECT_NE(firstDifference(a, a, true), std::nullopt);
}

TEST(FileRoundTripParts, RandomStepsWalkAsRandomWalkDoes) {
    constexpr int kSteps = 120;
    for (const std::uint64_t seed : {3, 4, 5}) {
        const auto walk = randomWalk(seed, kSteps);
        RandomSteps user(seed);
        Session session;
        for (std::size_t i = 0; i < walk.steps.size(); ++i) {
            const auto step = user.next(session.driver());
            ASSERT_EQ(step.lines, walk.steps[i].lines) << "seed " << seed << ", step " << i + 1;
            ASSERT_EQ(session.play(step.lines), std::nullopt);
            user.answered(session.takeAnswered());
        }
    }
}

class HeadlessRoundTrip : public testing::TestWithParam<int> {};
class GuiRoundTrip : public testing::TestWithParam<int> {};

TEST_P(HeadlessRoundTrip, SavedCharacterOpensTheSameInANewRun) {
    playBlock({.gui = false, .seeds = kHeadlessSeeds}, GetParam());
}

TEST_P(GuiRoundTrip, SavedCharacterOpensTheSameInANewRun) {
    if (!CHARGEN_SCRIPT_HAS_GUI) {
        GTEST_SKIP() << "this character-script was built without the GUI mode";
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    playBlock({.gui = true, .seeds = kGuiSeeds}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Blocks, HeadlessRoundTrip, testing::Range(0, kBlocks));
INSTANTIATE_TEST_SUITE_P(Blocks, GuiRoundTrip, testing::Range(0, kBlocks));

}  // namespace
}  // namespace chargen::walk
