#pragma once

// The character file's keys and the members of the character they hold, in the order the file is
// written: the one list that both writing and reading go through. Map is a FieldWriter (and the character
// const) or a FieldReader; each call names a key, the member, and for a number the range it must lie in.
// docs/file-format.md describes the same keys for a person.

#include "core/character.h"

namespace chargen::files {

template <typename Map, typename Card>
void cardFields(Map& card, Card& c) {
    card.text("head", c.head);
    card.lines("lines", c.lines);
}

template <typename Map, typename Slot>
void actionFields(Map& map, Slot& slot) {
    map.text("name", slot.name);
    map.number("level", slot.level);
    map.number("cost", slot.cost);
    map.number("number", slot.number);
    map.pair("advantages", slot.advantage1, slot.advantage2);
    map.pair("disadvantages", slot.disadvantage1, slot.disadvantage2);
    map.object("card", [&](Map& card) { cardFields(card, slot.card); });
}

template <typename Map, typename Slot>
void modifierFields(Map& map, Slot& slot) {
    map.text("name", slot.name);
    map.number("level", slot.level);
    map.number("cost", slot.cost);
    map.object("card", [&](Map& card) { cardFields(card, slot.card); });
}

template <typename Map, typename Slot>
void challengeFields(Map& map, Slot& slot) {
    map.text("text", slot.text);
    map.number("stones", slot.stones);
    map.object("card", [&](Map& card) {
        card.text("challenge", slot.cardChallenge);
        card.text("value", slot.cardValue);
        card.text("name", slot.cardName);
    });
}

// One ticked option: the control by name and index, and its caption for a person reading the file.
template <typename Map, typename Tick>
void optionFields(Map& map, Tick& tick) {
    map.text("control", tick.name);
    map.index("index", tick.index);
    map.note("caption", tick.caption);
}

template <typename Map, typename Who>
void identityFields(Map& map, Who& who) {
    map.text("name", who.name);
    map.text("realName", who.realName);
    map.object("height", [&](Map& height) {
        height.text("feet", who.feet);
        height.text("inches", who.inches);
    });
    map.text("weight", who.weight);
    map.text("eyes", who.eyes);
    map.text("hair", who.hair);
    map.text("species", who.species);
    map.text("team", who.team);
}

template <typename Map, typename Entries>
void abilityFields(Map& map, Entries& a) {
    map.text("intelligence", a.intelligence);
    map.text("strength", a.strength);
    map.text("agility", a.agility);
    map.text("speed", a.speed);
    map.text("durability", a.durability);
    map.flag("specialIntelligence", a.specialIntelligence);
    map.flag("speedForOrderOfActions", a.speedForOrder);
}

template <typename Map, typename State>
void costFields(Map& map, State& s) {
    map.number("intelligence", s.intelligenceCost);
    map.number("strength", s.strengthCost);
    map.number("agility", s.agilityCost);
    map.number("speed", s.speedCost);
    map.number("durability", s.durabilityCost);
    map.number("abilities", s.abilitiesCost);
    map.number("total", s.totalCost);
}

// Everything after the format and the version.
template <typename Map, typename C>
void characterFields(Map& map, C& c) {
    auto& s = c.state;
    map.object("identity", [&](Map& identity) { identityFields(identity, c.identity); });
    map.object("abilities", [&](Map& abilities) { abilityFields(abilities, c.abilities); });
    map.object("costs", [&](Map& costs) {
        costFields(costs, s);
        costs.optionalFlag("totalShown", c.totalShown);
        // Files written before the budget have none.
        costs.optionalNumber("budget", s.budget, 0, kMostBudgetWhiteStones * 3);
    });
    map.slots("actions", "action slots", s.actions, [](Map& slot, auto& a) { actionFields(slot, a); });
    map.slots("modifiers", "modifier slots", s.modifiers,
              [](Map& slot, auto& m) { modifierFields(slot, m); });
    map.slots("challenges", "challenge slots", s.challenges,
              [](Map& slot, auto& ch) { challengeFields(slot, ch); });
    map.options("options", c.options, [](Map& entry, auto& tick) { optionFields(entry, tick); });
    map.text("nameBox", c.nameBox);
    map.number("actionRange", s.actionRange);
    map.object("closeCombat", [&](Map& closeCombat) {
        closeCombat.number("count", s.closeCombatCount);
        closeCombat.number("slot", s.closeCombatSlot, 0, kActionSlots);
    });
    // Any whole number the user answered: one outside 1 to 9 names no action, and is kept as it was.
    map.number("prescienceActionSlot", s.prescienceActionSlot);
}

}  // namespace chargen::files
