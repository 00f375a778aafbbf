#pragma once

// The program's character files: the whole character as UTF-8 JSON text, written so that the same
// character always gives the same bytes, and read back with every field checked before anything is
// returned. docs/file-format.md describes the format key by key.
//
// What a file keeps is the character; the editors' working fields (the slot an editor has open, its last
// edit choice, the prices and counts of its last pricing) are not written, and a character read from a
// file has them at their start values.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/character.h"
#include "files/atomic_write.h"

namespace chargen {

inline constexpr std::string_view kCharacterFileFormat = "korvath-character";
// The format version this program writes. It reads files of this version; a file of a higher one was
// written by a newer program and is refused with a message saying so.
inline constexpr int kCharacterFileVersion = 1;
// The largest file that is opened. A character file is a few tens of kilobytes at most.
inline constexpr std::size_t kCharacterFileLimit = 1048576;

// The character as the text of its file: indented, every key in a fixed order, ending in a newline.
// Throws std::invalid_argument, naming the field by its path in the file, when a text of the character is
// not valid UTF-8 (the file would not be JSON); saveCharacterFile reports that as a failed save.
std::string characterFileText(const Character& character);

// A character read from a file, or why it could not be.
struct CharacterFileResult {
    std::optional<Character> character;  // set when the text was a whole, valid character file
    std::string problem;                 // otherwise one sentence saying what is wrong, and where

    explicit operator bool() const { return character.has_value(); }
};

// Reads the text of a character file. The whole text is checked before the character is returned: a text
// that is not JSON (with the line and column of the fault), of another format or a newer version, with a
// field missing, of the wrong type or out of range (named by its path, as actions[3].level), ticking an
// option the program does not have (core/option_controls.h) or two option buttons of one group, or with a
// challenge card naming no challenge of core/challenge_table.h, gives a problem and no character. Keys the
// format does not have are passed over. Never throws.
CharacterFileResult readCharacterText(std::string_view text);

// Reads a character file: refuses a folder, a file that is not there or cannot be read (with the system's
// reason) and one larger than kCharacterFileLimit, then reads its text as readCharacterText does. Every
// problem is one sentence naming the file: Could not open "NAME": REASON. Never throws.
CharacterFileResult readCharacterFile(const std::filesystem::path& path);

// Writes the character to path through writeFileAtomically: nullopt on success, otherwise the reason, as
// Could not save "NAME": REASON. A character whose text Open would refuse (larger than
// kCharacterFileLimit, or refused by readCharacterText) is not written. On any failure the file that was
// there before is left as it was. Never throws.
std::optional<std::string> saveCharacterFile(const std::filesystem::path& path, const Character& character,
                                             FileCalls& calls = systemFileCalls());

}  // namespace chargen
