#include "files/character_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/challenge_table.h"
#include "core/option_controls.h"
#include "files/utf8.h"

namespace chargen {

namespace {

// Where a value sits in the file, as the messages name it: identity.name, actions[3].card.lines[0]. A path
// is a chain of values on the stack, each pointing to its parent, so naming a place costs nothing until a
// message needs it.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;  // empty for an element of a list
    int index = -1;

    Path operator/(std::string_view child) const { return {this, child, -1}; }
    Path operator[](int element) const { return {this, {}, element}; }

    std::string text() const {
        std::string out = parent != nullptr ? parent->text() : std::string();
        if (!key.empty()) {
            if (!out.empty()) {
                out += '.';
            }
            out += key;
        } else if (parent != nullptr) {
            out += '[' + std::to_string(index) + ']';
        }
        return out;
    }
};

constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

// ---- Writing ----------------------------------------------------------------------------------------------

using OutJson = nlohmann::ordered_json;

OutJson textOut(const std::string& text, const Path& path) {
    if (!isUtf8(text)) {
        throw std::invalid_argument(path.text() + " is not valid UTF-8 text");
    }
    return text;
}

OutJson linesOut(const std::vector<std::string>& lines, const Path& path) {
    auto out = OutJson::array();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        out.push_back(textOut(lines[k], path[static_cast<int>(k)]));
    }
    return out;
}

OutJson pairOut(const std::string& first, const std::string& second, const Path& path) {
    return OutJson::array({textOut(first, path[0]), textOut(second, path[1])});
}

OutJson actionOut(const ActionSlot& slot, const Path& path) {
    OutJson out;
    out["name"] = textOut(slot.name, path / "name");
    out["level"] = slot.level;
    out["cost"] = slot.cost;
    out["number"] = slot.number;
    out["advantages"] = pairOut(slot.advantage1, slot.advantage2, path / "advantages");
    out["disadvantages"] = pairOut(slot.disadvantage1, slot.disadvantage2, path / "disadvantages");
    const auto card = path / "card";
    out["card"]["head"] = textOut(slot.card.head, card / "head");
    out["card"]["lines"] = linesOut(slot.card.lines, card / "lines");
    return out;
}

OutJson modifierOut(const ModifierSlot& slot, const Path& path) {
    OutJson out;
    out["name"] = textOut(slot.name, path / "name");
    out["level"] = slot.level;
    out["cost"] = slot.cost;
    const auto card = path / "card";
    out["card"]["head"] = textOut(slot.card.head, card / "head");
    out["card"]["lines"] = linesOut(slot.card.lines, card / "lines");
    return out;
}

OutJson challengeOut(const ChallengeSlot& slot, const Path& path) {
    OutJson out;
    out["text"] = textOut(slot.text, path / "text");
    out["stones"] = slot.stones;
    const auto card = path / "card";
    out["card"]["challenge"] = textOut(slot.cardChallenge, card / "challenge");
    out["card"]["value"] = textOut(slot.cardValue, card / "value");
    out["card"]["name"] = textOut(slot.cardName, card / "name");
    return out;
}

template <typename Slot, int Count, typename Write>
OutJson slotsOut(const SlotArray<Slot, Count>& slots, const Path& path, Write write) {
    auto out = OutJson::array();
    for (int slot = 1; slot <= Count; ++slot) {
        out.push_back(write(slots(slot), path[slot - 1]));
    }
    return out;
}

// ---- Reading ----------------------------------------------------------------------------------------------

using InJson = nlohmann::json;

// What is wrong with the text; thrown by the checks below and caught once, in readCharacterText.
struct Problem {
    std::string message;
};

[[noreturn]] void refuse(std::string message) {
    throw Problem{std::move(message)};
}

// A value as a message quotes it: a text or number as written (a long text cut short), a list or an
// object by its kind.
std::string shown(const InJson& value) {
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    auto text = value.dump(-1, ' ', false, InJson::error_handler_t::replace);
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) {
        std::size_t cut = kLongest - 4;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;  // not inside a character
        }
        text = text.substr(0, cut) + (value.is_string() ? "...\"" : "...");
    }
    return text;
}

[[noreturn]] void refuse(const Path& path, const std::string& what) {
    refuse(path.text() + " " + what);
}

const InJson& member(const InJson& object, const Path& path) {
    const auto at = object.find(path.key);
    if (at == object.end()) {
        refuse(path, "is missing");
    }
    return *at;
}

const InJson& asObject(const InJson& value, const Path& path) {
    if (!value.is_object()) {
        refuse(path, "must be an object, not " + shown(value));
    }
    return value;
}

const InJson& objectAt(const InJson& object, const Path& path) {
    return asObject(member(object, path), path);
}

std::string asText(const InJson& value, const Path& path) {
    if (!value.is_string()) {
        refuse(path, "must be text, not " + shown(value));
    }
    return value.get_ref<const std::string&>();
}

std::string textAt(const InJson& object, const Path& path) {
    return asText(member(object, path), path);
}

// A whole number as a signed 64-bit value; nullopt for one beyond that. (The library keeps a number
// without a sign as unsigned.)
std::optional<std::int64_t> signedValue(const InJson& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(u)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(u);
    }
    return value.get<std::int64_t>();
}

std::int16_t numberAt(const InJson& object, const Path& path, int lowest = kInt16Min,
                      int highest = kInt16Max) {
    const auto& value = member(object, path);
    if (!value.is_number_integer()) {
        refuse(path, "must be a whole number, not " + shown(value));
    }
    const auto number = signedValue(value);
    if (!number || *number < lowest || *number > highest) {
        refuse(path, "must be from " + std::to_string(lowest) + " to " + std::to_string(highest) + ", not " +
                         shown(value));
    }
    return static_cast<std::int16_t>(*number);
}

bool flagAt(const InJson& object, const Path& path) {
    const auto& value = member(object, path);
    if (!value.is_boolean()) {
        refuse(path, "must be true or false, not " + shown(value));
    }
    return value.get<bool>();
}

// A list; with count, of exactly that many things (named by noun in the message).
const InJson& listAt(const InJson& object, const Path& path, std::optional<std::size_t> count = std::nullopt,
                     std::string_view noun = {}) {
    const auto& value = member(object, path);
    if (!value.is_array()) {
        refuse(path, "must be a list, not " + shown(value));
    }
    if (count && value.size() != *count) {
        refuse(path, "must list " + std::to_string(*count) + " " + std::string(noun) + ", not " +
                         std::to_string(value.size()));
    }
    return value;
}

std::vector<std::string> linesAt(const InJson& object, const Path& path) {
    const auto& list = listAt(object, path);
    std::vector<std::string> lines;
    lines.reserve(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        lines.push_back(asText(list[k], path[static_cast<int>(k)]));
    }
    return lines;
}

ActionSlot actionIn(const InJson& value, const Path& path) {
    const auto& in = asObject(value, path);
    ActionSlot slot;
    slot.name = textAt(in, path / "name");
    slot.level = numberAt(in, path / "level");
    slot.cost = numberAt(in, path / "cost");
    slot.number = numberAt(in, path / "number");
    const auto advantages = path / "advantages";
    const auto& pros = listAt(in, advantages, 2, "advantages");
    slot.advantage1 = asText(pros[0], advantages[0]);
    slot.advantage2 = asText(pros[1], advantages[1]);
    const auto disadvantages = path / "disadvantages";
    const auto& cons = listAt(in, disadvantages, 2, "disadvantages");
    slot.disadvantage1 = asText(cons[0], disadvantages[0]);
    slot.disadvantage2 = asText(cons[1], disadvantages[1]);
    const auto cardPath = path / "card";
    const auto& card = objectAt(in, cardPath);
    slot.card.head = textAt(card, cardPath / "head");
    slot.card.lines = linesAt(card, cardPath / "lines");
    return slot;
}

ModifierSlot modifierIn(const InJson& value, const Path& path) {
    const auto& in = asObject(value, path);
    ModifierSlot slot;
    slot.name = textAt(in, path / "name");
    slot.level = numberAt(in, path / "level");
    slot.cost = numberAt(in, path / "cost");
    const auto cardPath = path / "card";
    const auto& card = objectAt(in, cardPath);
    slot.card.head = textAt(card, cardPath / "head");
    slot.card.lines = linesAt(card, cardPath / "lines");
    return slot;
}

ChallengeSlot challengeIn(const InJson& value, const Path& path) {
    const auto& in = asObject(value, path);
    ChallengeSlot slot;
    slot.text = textAt(in, path / "text");
    slot.stones = numberAt(in, path / "stones");
    const auto cardPath = path / "card";
    const auto& card = objectAt(in, cardPath);
    slot.cardChallenge = textAt(card, cardPath / "challenge");
    slot.cardValue = textAt(card, cardPath / "value");
    slot.cardName = textAt(card, cardPath / "name");
    return slot;
}

template <typename Slot, int Count, typename Read>
void slotsIn(const InJson& top, const Path& path, std::string_view noun, SlotArray<Slot, Count>& slots,
             Read read) {
    const auto& list = listAt(top, path, Count, noun);
    for (int slot = 1; slot <= Count; ++slot) {
        slots(slot) = read(list[static_cast<std::size_t>(slot - 1)], path[slot - 1]);
    }
}

OptionTicks optionsIn(const InJson& top, const Path& path) {
    const auto& list = listAt(top, path);
    OptionTicks ticks;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const auto entryPath = path[static_cast<int>(k)];
        const auto& entry = asObject(list[k], entryPath);
        const auto name = textAt(entry, entryPath / "control");
        const auto indexPath = entryPath / "index";
        const auto& index = member(entry, indexPath);
        if (!index.is_number_integer()) {
            refuse(indexPath, "must be a whole number, not " + shown(index));
        }
        const auto wanted = signedValue(index);
        const auto* known = wanted && std::in_range<int>(*wanted)
                                ? findOptionControl({name, static_cast<int>(*wanted)})
                                : nullptr;
        if (known == nullptr) {
            const auto control =
                wanted == -1 ? "\"" + name + "\"" : "\"" + name + "\" with index " + shown(index);
            refuse(entryPath, "names the option " + control + ", which this program does not have");
        }
        // The caption is the program's own; the file's is there for a person reading it.
        ticks.tick(known->control(), std::string(known->caption));
    }
    return ticks;
}

// The line and column (from 1, counted in characters) of the byte at offset in text.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte order mark is no character
    for (std::size_t k = start; k < offset; ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

std::string notJson(std::string_view text, const nlohmann::json::parse_error& error) {
    // error.byte counts from 1, and is one past the end when the text ended too early.
    const auto [line, column] = lineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1);
    // The library's sentence after its own position ("...parse error at line 1, column 2: syntax error
    // while parsing value - invalid literal; last read: 'x'").
    std::string_view detail = error.what();
    if (const auto at = detail.find("parse error"); at != std::string_view::npos) {
        detail.remove_prefix(at);
        if (const auto colon = detail.find(": "); colon != std::string_view::npos) {
            detail.remove_prefix(colon + 2);
        }
    }
    // The library quotes what it read, which may be the very bytes that are not UTF-8.
    return "it is not valid JSON (line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": " + validUtf8(detail) + ")";
}

// A group's option buttons are one choice: a file may select at most one of them.
void refuseDoubleSelection(const OptionTicks& ticks) {
    const auto& rows = optionControls();
    for (auto a = rows.begin(); a != rows.end(); ++a) {
        if (a->kind != OptionKind::OptionButton || !ticks.isSet(a->control())) {
            continue;
        }
        for (auto b = std::next(a); b != rows.end(); ++b) {
            if (b->kind == OptionKind::OptionButton && b->group == a->group && ticks.isSet(b->control())) {
                refuse("both \"" + std::string(a->caption) + "\" and \"" + std::string(b->caption) +
                       "\" are selected, but only one of them can be");
            }
        }
    }
}

// A challenge card names a challenge of the table (or none): the program never writes another, and a
// card of a challenge it does not know would show nothing.
void refuseUnknownChallenge(const CharacterState& state, const Path& root) {
    const auto challenges = root / "challenges";
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        const auto& named = state.challenges(slot).cardChallenge;
        if (!named.empty() && findChallenge(named) == nullptr) {
            refuse(challenges[slot - 1] / "card" / "challenge",
                   "names \"" + named + "\", which is no challenge this program has");
        }
    }
}

Character characterIn(const InJson& top) {
    const Path root;
    if (!top.is_object()) {
        refuse("it is not a character file: its text is " + shown(top) + ", not an object");
    }
    const auto format = top.find("format");
    if (format == top.end()) {
        refuse("it is not a character file: it has no \"format\"");
    }
    if (!format->is_string() || format->get_ref<const std::string&>() != kCharacterFileFormat) {
        refuse("it is not a character file: its format is " + shown(*format) + ", not \"" +
               std::string(kCharacterFileFormat) + "\"");
    }
    const auto& version = member(top, root / "version");
    if (!version.is_number_integer()) {
        refuse("version must be a whole number, not " + shown(version));
    }
    const auto number = signedValue(version);
    if (!number || *number > kCharacterFileVersion) {
        refuse("it was saved by a newer version of this program (its format version is " + shown(version) +
               ", and this version reads " + std::to_string(kCharacterFileVersion) +
               "): open it with a newer version");
    }
    if (*number < kCharacterFileVersion) {
        refuse("version must be " + std::to_string(kCharacterFileVersion) + ", not " + shown(version));
    }

    Character c;
    const auto identityPath = root / "identity";
    const auto& identity = objectAt(top, identityPath);
    c.identity.name = textAt(identity, identityPath / "name");
    c.identity.realName = textAt(identity, identityPath / "realName");
    const auto heightPath = identityPath / "height";
    const auto& height = objectAt(identity, heightPath);
    c.identity.feet = textAt(height, heightPath / "feet");
    c.identity.inches = textAt(height, heightPath / "inches");
    c.identity.weight = textAt(identity, identityPath / "weight");
    c.identity.eyes = textAt(identity, identityPath / "eyes");
    c.identity.hair = textAt(identity, identityPath / "hair");
    c.identity.species = textAt(identity, identityPath / "species");
    c.identity.team = textAt(identity, identityPath / "team");

    const auto abilitiesPath = root / "abilities";
    const auto& abilities = objectAt(top, abilitiesPath);
    c.abilities.intelligence = textAt(abilities, abilitiesPath / "intelligence");
    c.abilities.strength = textAt(abilities, abilitiesPath / "strength");
    c.abilities.agility = textAt(abilities, abilitiesPath / "agility");
    c.abilities.speed = textAt(abilities, abilitiesPath / "speed");
    c.abilities.durability = textAt(abilities, abilitiesPath / "durability");
    c.abilities.specialIntelligence = flagAt(abilities, abilitiesPath / "specialIntelligence");
    c.abilities.speedForOrder = flagAt(abilities, abilitiesPath / "speedForOrderOfActions");

    auto& s = c.state;
    const auto costsPath = root / "costs";
    const auto& costs = objectAt(top, costsPath);
    s.intelligenceCost = numberAt(costs, costsPath / "intelligence");
    s.strengthCost = numberAt(costs, costsPath / "strength");
    s.agilityCost = numberAt(costs, costsPath / "agility");
    s.speedCost = numberAt(costs, costsPath / "speed");
    s.durabilityCost = numberAt(costs, costsPath / "durability");
    s.abilitiesCost = numberAt(costs, costsPath / "abilities");
    s.totalCost = numberAt(costs, costsPath / "total");

    slotsIn(top, root / "actions", "action slots", s.actions, actionIn);
    slotsIn(top, root / "modifiers", "modifier slots", s.modifiers, modifierIn);
    slotsIn(top, root / "challenges", "challenge slots", s.challenges, challengeIn);

    c.options = optionsIn(top, root / "options");
    c.nameBox = textAt(top, root / "nameBox");

    s.actionRange = numberAt(top, root / "actionRange");
    const auto closeCombatPath = root / "closeCombat";
    const auto& closeCombat = objectAt(top, closeCombatPath);
    s.closeCombatCount = numberAt(closeCombat, closeCombatPath / "count");
    s.closeCombatSlot = numberAt(closeCombat, closeCombatPath / "slot", 0, kActionSlots);
    // Any whole number the user answered: one outside 1 to 9 names no action, and is kept as it was.
    s.prescienceActionSlot = numberAt(top, root / "prescienceActionSlot");
    // What no single key shows: checked once the whole file has been read as it should be.
    refuseDoubleSelection(c.options);
    refuseUnknownChallenge(c.state, root);
    return c;
}

CharacterFileResult refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

std::string openFailure(const std::filesystem::path& path, std::string_view reason) {
    return "Could not open \"" + shownFileName(path) + "\": " + std::string(reason);
}

std::string tooLarge() {
    return "it is larger than 1 MiB (" + std::to_string(kCharacterFileLimit) +
           " bytes), too large for a character file";
}

// Reads the file's bytes into bytes; nullopt when they were all read, else why not. Never more than the
// limit is read, even of a file that grows while it is read.
std::optional<std::string> readBytes(const std::filesystem::path& path, std::string& bytes) {
    // O_NONBLOCK: a named pipe must not hang the program before it is found not to be a file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return std::strerror(errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return "it is a folder, not a file";
    }
    if (!S_ISREG(info.st_mode)) {
        return "it is not a regular file";
    }
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > kCharacterFileLimit) {
        return tooLarge();
    }
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    // In whole chunks, and never past the limit: the size above may no longer be the size.
    char chunk[65536];
    for (;;) {
        const auto got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::strerror(errno);
        }
        if (got == 0) {
            break;
        }
        if (static_cast<std::size_t>(got) > kCharacterFileLimit - bytes.size()) {
            return tooLarge();
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return std::nullopt;
}

}  // namespace

std::string characterFileText(const Character& c) {
    const Path root;
    const auto& s = c.state;
    OutJson out;
    out["format"] = kCharacterFileFormat;
    out["version"] = kCharacterFileVersion;

    const auto identityPath = root / "identity";
    auto& identity = out["identity"];
    identity["name"] = textOut(c.identity.name, identityPath / "name");
    identity["realName"] = textOut(c.identity.realName, identityPath / "realName");
    const auto heightPath = identityPath / "height";
    identity["height"]["feet"] = textOut(c.identity.feet, heightPath / "feet");
    identity["height"]["inches"] = textOut(c.identity.inches, heightPath / "inches");
    identity["weight"] = textOut(c.identity.weight, identityPath / "weight");
    identity["eyes"] = textOut(c.identity.eyes, identityPath / "eyes");
    identity["hair"] = textOut(c.identity.hair, identityPath / "hair");
    identity["species"] = textOut(c.identity.species, identityPath / "species");
    identity["team"] = textOut(c.identity.team, identityPath / "team");

    const auto abilitiesPath = root / "abilities";
    auto& abilities = out["abilities"];
    abilities["intelligence"] = textOut(c.abilities.intelligence, abilitiesPath / "intelligence");
    abilities["strength"] = textOut(c.abilities.strength, abilitiesPath / "strength");
    abilities["agility"] = textOut(c.abilities.agility, abilitiesPath / "agility");
    abilities["speed"] = textOut(c.abilities.speed, abilitiesPath / "speed");
    abilities["durability"] = textOut(c.abilities.durability, abilitiesPath / "durability");
    abilities["specialIntelligence"] = c.abilities.specialIntelligence;
    abilities["speedForOrderOfActions"] = c.abilities.speedForOrder;

    auto& costs = out["costs"];
    costs["intelligence"] = s.intelligenceCost;
    costs["strength"] = s.strengthCost;
    costs["agility"] = s.agilityCost;
    costs["speed"] = s.speedCost;
    costs["durability"] = s.durabilityCost;
    costs["abilities"] = s.abilitiesCost;
    costs["total"] = s.totalCost;

    out["actions"] = slotsOut(s.actions, root / "actions", actionOut);
    out["modifiers"] = slotsOut(s.modifiers, root / "modifiers", modifierOut);
    out["challenges"] = slotsOut(s.challenges, root / "challenges", challengeOut);

    const auto optionsPath = root / "options";
    auto& options = out["options"] = OutJson::array();
    int k = 0;
    for (const auto& tick : c.options) {
        const auto entryPath = optionsPath[k++];
        OutJson entry;
        entry["control"] = textOut(tick.name, entryPath / "control");
        entry["index"] = tick.index;
        entry["caption"] = textOut(tick.caption, entryPath / "caption");
        options.push_back(std::move(entry));
    }
    out["nameBox"] = textOut(c.nameBox, root / "nameBox");

    out["actionRange"] = s.actionRange;
    out["closeCombat"]["count"] = s.closeCombatCount;
    out["closeCombat"]["slot"] = s.closeCombatSlot;
    out["prescienceActionSlot"] = s.prescienceActionSlot;

    // Every text was checked above, so the strict handler cannot throw here.
    auto text = out.dump(2, ' ', false, OutJson::error_handler_t::strict);
    text += '\n';
    return text;
}

CharacterFileResult readCharacterText(std::string_view text) {
    try {
        if (text.empty()) {
            return refused("it is empty");
        }
        InJson top;
        try {
            top = InJson::parse(text.begin(), text.end());
        } catch (const nlohmann::json::parse_error& error) {
            return refused(notJson(text, error));
        }
        return {characterIn(top), {}};
    } catch (const Problem& problem) {
        return refused(problem.message);
    } catch (const std::bad_alloc&) {
        return refused("there was not enough memory to read it");
    } catch (const std::exception& error) {
        return refused(std::string("it could not be read: ") + error.what());
    }
}

CharacterFileResult readCharacterFile(const std::filesystem::path& path) {
    try {
        std::string bytes;
        if (auto problem = readBytes(path, bytes)) {
            return refused(openFailure(path, *problem));
        }
        auto result = readCharacterText(bytes);
        if (!result) {
            result.problem = openFailure(path, result.problem);
        }
        return result;
    } catch (const std::bad_alloc&) {
        return refused(openFailure(path, "there was not enough memory to read it"));
    } catch (const std::exception& error) {
        return refused(openFailure(path, error.what()));
    }
}

std::optional<std::string> saveCharacterFile(const std::filesystem::path& path, const Character& character,
                                             FileCalls& calls) {
    const auto failure = [&](std::string_view reason) {
        return "Could not save \"" + shownFileName(path) + "\": " + std::string(reason);
    };
    try {
        return writeFileAtomically(path, characterFileText(character), calls);
    } catch (const std::bad_alloc&) {
        return failure("there was not enough memory to write it");
    } catch (const std::exception& error) {
        return failure(error.what());  // a text that is not UTF-8, named by its place in the file
    }
}

}  // namespace chargen
