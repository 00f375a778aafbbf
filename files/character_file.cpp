#include "files/character_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

#include "core/challenge_table.h"
#include "core/option_controls.h"
#include "files/character_fields.h"
#include "files/json_fields.h"
#include "files/json_text.h"

namespace chargen {

namespace {

using files::InJson;
using files::member;
using files::OutJson;
using files::Path;
using files::refuse;
using files::shown;
using files::signedValue;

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

// The line and column (from 1, counted in characters) of the byte at offset in text.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset) {
    // Keeps the loop inside the text when the error lies at or past its end.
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

// Said as a player can act on it: a file cut short is found at its end, any other fault at its place.
std::string notJson(std::string_view text, const files::NotJsonText& fault) {
    const auto [line, column] = lineAndColumn(text, fault.offset);
    const auto place = "line " + std::to_string(line) + ", column " + std::to_string(column);
    return fault.endsEarly ? "it is not a character file: it breaks off at " + place
                           : "it is not a character file: something that is not JSON stands at " + place;
}

// The format and the version, which say whether the rest can be read at all.
void checkHeader(const InJson& top, const Path& root) {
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
    if (!files::isWholeNumber(version)) {
        refuse("version must be a whole number, not " + shown(version));
    }
    const auto number = signedValue(version);
    if (number > kCharacterFileVersion) {
        refuse("it was saved by a newer version of this program (its format version is " + shown(version) +
               ", and this version reads " + std::to_string(kCharacterFileVersion) +
               "): open it with a newer version");
    }
    if (number < kCharacterFileVersion) {
        refuse("version must be " + std::to_string(kCharacterFileVersion) + ", not " + shown(version));
    }
}

Character characterOfFile(const InJson& top) {
    const Path root;
    checkHeader(top, root);
    Character c;
    const files::FieldReader reader(top, root);
    files::characterFields(reader, c);
    if (!top.at("costs").contains("totalShown")) {
        // A file written before the total line was kept: the line showed when its total was worked out
        // from the prices the file holds, and New Character left none that was not 0.
        c.totalShown = c.state.totalCost != 0 && totalCostOf(c.state) == c.state.totalCost;
    }
    // What no single key shows: checked once the whole file has been read as it should be.
    refuseDoubleSelection(c.options);
    refuseUnknownChallenge(c.state, root);
    return c;
}

CharacterFileResult refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// Puts the file's name before a reason, as in: Could not open "NAME": it is empty.
std::string openFailure(const std::filesystem::path& path, std::string_view reason) {
    return "Could not open \"" + shownFileName(path) + "\": " + std::string(reason);
}

// The byte count follows the constant but the words "1 MiB" do not, so a change of the limit needs
// both.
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
    // Closes the file on every way out. The returned reason is built before this runs, so close
    // cannot change errno before strerror has read it.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open file and not the path, so the checks below concern the very file that is
    // read, even if the path is given to another one meanwhile.
    if (::fstat(fd, &info) != 0) {
        return std::strerror(errno);
    }
    // A folder can be opened for reading, so it has to be told apart here to get a clear reason.
    if (S_ISDIR(info.st_mode)) {
        return "it is a folder, not a file";
    }
    if (!S_ISREG(info.st_mode)) {
        return "it is not a regular file";
    }
    // Refuses a large file before any of it is read. The test for a negative size comes first
    // because the cast would turn it into a huge number.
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
            // A signal interrupted the read before it got any bytes; nothing is lost by asking
            // again.
            if (errno == EINTR) {
                continue;
            }
            return std::strerror(errno);
        }
        if (got == 0) {
            break;
        }
        // Written as a subtraction from the limit, which cannot go below zero since bytes never
        // grows beyond it. A file of exactly the limit passes, as the next read gives 0; a single
        // byte more is refused before it is appended.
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
    OutJson out;
    out["format"] = kCharacterFileFormat;
    out["version"] = kCharacterFileVersion;
    files::FieldWriter writer(out, root);
    files::characterFields(writer, c);
    // Every text was checked as it was put in, so the strict handler cannot throw here.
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
            top = files::parseJsonText(text);
        } catch (const files::NotJsonText& fault) {
            return refused(notJson(text, fault));
        }
        return {characterOfFile(top), {}};
    } catch (const files::Problem& problem) {
        return refused(problem.message);
    } catch (const std::bad_alloc&) {
        return refused("there was not enough memory to read it");
    } catch (const std::exception&) {
        // No check throws anything else; should one, its words are the library's, not a sentence for the
        // user.
        return refused("it could not be read");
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
    } catch (const std::exception&) {
        return refused(openFailure(path, "it could not be read"));
    }
}

std::optional<std::string> saveCharacterFile(const std::filesystem::path& path, const Character& character,
                                             FileCalls& calls) {
    const auto failure = [&](std::string_view reason) {
        return "Could not save \"" + shownFileName(path) + "\": " + std::string(reason);
    };
    try {
        const auto text = characterFileText(character);
        // Every file the program writes must open again: what Open would refuse is not written at all.
        if (text.size() > kCharacterFileLimit) {
            return failure("it would be larger than 1 MiB (" + std::to_string(kCharacterFileLimit) +
                           " bytes), too large for a character file");
        }
        if (const auto reread = readCharacterText(text); !reread) {
            return failure("it would not open again: " + reread.problem);
        }
        return writeFileAtomically(path, text, calls);
    } catch (const std::bad_alloc&) {
        return failure("there was not enough memory to write it");
    } catch (const std::exception& error) {
        return failure(error.what());  // a text that is not UTF-8, named by its place in the file
    }
}

}  // namespace chargen
