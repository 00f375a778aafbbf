/*
 * Estimates the memory undo entries hold, from object sizes and text lengths. Larger overloads sum
 * smaller ones, from document through character and slots down to strings. History adds an entry's
 * figure when keeping it and subtracts a fresh one when dropping it, so equal content must give
 * equal results.
 */
#include "forms/history_bytes.h"

namespace chargen {

std::size_t bytesOf(const std::string& text) {
    // Up to 15 characters count as lying inside the string object: 15 add nothing, 16 add 16.
    return sizeof(std::string) + (text.size() > 15 ? text.size() : 0);
}

std::size_t bytesOf(const std::vector<std::string>& lines) {
    std::size_t bytes = sizeof(std::vector<std::string>);
    for (const auto& line : lines) {
        bytes += bytesOf(line);
    }
    return bytes;
}

std::size_t bytesOf(const ActionSlot& s) {
    return sizeof(s) + bytesOf(s.name) + bytesOf(s.advantage1) + bytesOf(s.advantage2) +
           bytesOf(s.disadvantage1) + bytesOf(s.disadvantage2) + bytesOf(s.card.head) + bytesOf(s.card.lines);
}

std::size_t bytesOf(const ModifierSlot& s) {
    return sizeof(s) + bytesOf(s.name) + bytesOf(s.card.head) + bytesOf(s.card.lines);
}

std::size_t bytesOf(const ChallengeSlot& s) {
    return sizeof(s) + bytesOf(s.text) + bytesOf(s.cardChallenge) + bytesOf(s.cardValue) +
           bytesOf(s.cardName);
}

std::size_t bytesOf(const Character& c) {
    std::size_t bytes = sizeof(c) + bytesOf(c.nameBox) + bytesOf(c.state.editChoice);
    // Pointers, because a list of strings would copy each one. A text added to Character must be
    // listed here too, or its length escapes the kBytesKept limit.
    for (const auto* text : {&c.identity.name, &c.identity.realName, &c.identity.feet, &c.identity.inches,
                             &c.identity.weight, &c.identity.eyes, &c.identity.hair, &c.identity.species,
                             &c.identity.team, &c.abilities.intelligence, &c.abilities.strength,
                             &c.abilities.agility, &c.abilities.speed, &c.abilities.durability}) {
        bytes += bytesOf(*text);
    }
    for (const auto& tick : c.options) {
        bytes += sizeof(tick) + bytesOf(tick.name) + bytesOf(tick.caption);
    }
    for (const auto& slot : c.state.actions) {
        bytes += bytesOf(slot);
    }
    for (const auto& slot : c.state.modifiers) {
        bytes += bytesOf(slot);
    }
    for (const auto& slot : c.state.challenges) {
        bytes += bytesOf(slot);
    }
    return bytes;
}

std::size_t bytesOf(const Document& d) {
    std::size_t bytes = sizeof(d) + bytesOf(d.saved) + d.file.native().size();
    // Each holds a whole character: three set aside plus the saved one make four per document.
    for (const auto& aside : d.setAside) {
        bytes += bytesOf(aside.name) + bytesOf(aside.character);
    }
    return bytes;
}

}  // namespace chargen
