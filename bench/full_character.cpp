/*
 * Plays a user's inputs from tables onto the form's model until every slot and identity field is
 * taken, so benchmarks can start from one known, heavy character. The steps run in a fixed order:
 * identity, abilities, challenges, actions, modifiers, each opening its view before it touches a
 * control. The table rows hold control names and list items, which go through User, where an input
 * on a hidden control or an item missing from its list throws. The form keeps all the state, and
 * at the end checkFull reads it back, together with the platform's message count.
 */
#include "bench/full_character.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace chargen::bench {

namespace {

// An action with the options of its panel that its card writes (sheet/action_card.cpp), and the choices
// of the four lists, which its card writes too. nullptr: no name box, or nothing chosen in that list.
struct ActionPurchase {
    const char* action;
    const char* level;
    const char* nameBox;
    // Control names, ticked in this order once the action and its level are picked.
    std::vector<const char*> options;
    const char* advantage1;
    const char* advantage2;
    const char* disadvantage1;
    const char* disadvantage2;
};

// The panels with the most options that reach a card, nine of them.
const std::vector<ActionPurchase>& actionPurchases() {
    // Built at the first call and kept until the process ends, so the reference returned stays
    // valid. The items are compared with the form's lists as exact text, so their spelling here
    // has to follow the lists, oddities included. Telepathy stays first: it takes slot 1, the slot
    // the Prescience input box is answered with.
    static const std::vector<ActionPurchase> purchases = {
        // clang-format off
        {"Telepathy", "3", nullptr, telepathyOptions(),
         "Area Effect", "Overstrain", "One Target Only", "Only works in Limbo"},
        {"Teleportation", "4", nullptr,
         {"teleporguest", "Teleportbeen", "teleportdimension", "teleportlimit", "teleportnotravel",
          "teleportopen", "teleportrealm", "teleportstellar", "telepotportal", "telporttime"},
         "Others Benifit From Power", "Overstrain", "Takes Extra time to prepar", "Not Particularly Useful"},
        {"Mastery of Magnitism", "3", nullptr,
         {"mastermagabsorb1", "mastermagclose1", "mastermagregen1", "mastermagfield1", "mastermagaccumulate1",
          "mastermagcreate1", "mastermagblast1", "mastermagimune1", "mastermagtrans1"},
         "Area Effect", "Power Damages or Stuns at will", "One Target Only", "Only used to Save Lives"},
        {"Mastery of Element", "3", "Storm-Glass",
         {"masterelementabsorb1", "masterelementclose1", "masterelementregen1", "masterelemntfield1",
          "masterelemtaccumulate1", "masterelemtcreate1", "masterelemtforce", "masterelemtimune1",
          "masterelemttransform1"},
         "Each Aditional Elemtent", "Overstrain", "Power out of control without divice", "One Target Only"},
        {"Drain Energy", "4", nullptr,
         {"drainimprove1", "Drainrange1", "Locatedrain1", "drainblast1", "draindeath1"},
         "Attack vs Enemy Ability", "Overstrain", "Counterattack only, may not initate attack", "One Target Only"},
        {"Mastery of Death", "3", nullptr,
         {"masterdeadcall1", "masterdeadread1", "masterdeathcom1"},
         "Area Effect", "Overstrain", "Power weaker away from power source", "Not Particularly Useful"},
        {"Telekenisis", "4", nullptr,
         {"telekinintel1", "telekintelepath1", "telekinweaponmod"},
         "Damage x2", "Area Effect", "Others not Shielded from Power use", "One Target Only"},
        {"Flight", "5", nullptr,
         {"flightcarry1", "flightman1", "filghtmax1"},
         "Others Benifit From Power", "Overstrain", "Takes Extra time to prepar", "Only used to Save Lives"},
        {"Genetic Engineering", "3", nullptr,
         {"geneenhance1", "grenelab1"},
         "Area Effect", "Overstrain", "Affect only Non-living substances", "One Target Only"},
        // clang-format on
    };
    return purchases;
}

// A modifier with every option that writes a line on its card (sheet/modifier_card.cpp); nullptr: the
// modifier has no level list.
struct ModifierPurchase {
    const char* modifier;
    const char* level;
    std::vector<const char*> options;
};

// One row for each modifier slot to fill. A row too few leaves a slot free, and checkFull throws.
const std::vector<ModifierPurchase>& modifierPurchases() {
    static const std::vector<ModifierPurchase> purchases = {
        // clang-format off
        {"Vision, Enhanced", "2",
         {"VisBlind", "VisElect", "VisFog", "VisInfra", "VisGas", "VisLife", "VisMag", "VisMicro", "VisWave",
          "VisPhased", "VisPher", "VisPsionic", "VisAura", "VisEnergy", "VisDark", "VisDimensions", "VisSonic",
          "Vistele", "VisUV", "VisWater", "VisX"}},
        {"Invulnerability", nullptr,
         {"InvulnerabilityPhysical", "InvulnerabilityMental", "InvulnerabilityMagical", "InvulnerabilityEnergy"}},
        {"Toughness", "4", {"ToughAP", "Tough2x"}},
        {"Bone Weapons", nullptr, {"Bone3"}},
        {"Claws", "3", {"clawretract"}},
        {"Healing Factor", nullptr, {"optadvanced"}},
        // Its input box is answered with slot 1: "For use with Telepathy".
        {"Prescience", nullptr, {"PrescienceLimited"}},
        {"Reconstitute Self", nullptr, {"ReconstituteNext"}},
        // clang-format on
    };
    return purchases;
}

// A challenge with its value list's pick and its name box's text; nullptr where it has none.
struct ChallengeTaken {
    const char* challenge;
    const char* valueList;
    const char* value;
    const char* name;
};

// The value list to pick from depends on the challenge: "Deadly Enemy" takes its 5 from cmb15,
// "Haunted past" its 2 from cmb13. The list named here has to be the one on show for that
// challenge, or the pick is refused.
constexpr ChallengeTaken kChallenges[] = {
    {"Deadly Enemy", "cmb15", "5", "Doctor Morrow, Lord of the Unending Midnight Parade"},
    {"Special Vulnerabilities", "cmb15", "4", "silver from the mountains of the north"},
    {"Conflicting intrests", "cmb15", "3", "the Vigil's oath and her brother's crooked business"},
    {"Won't go to certain place", nullptr, nullptr, "the drowned cathedral of Saint-Emilion-sur-Mer"},
    {"Haunted past", "cmb13", "2", nullptr},
};

// The user's inputs, each refused as the scenario runner refuses it: on a control that is not shown, or
// an item that is not in the list.
class User {
  public:
    explicit User(FormModel& model) : m_(model) {}

    // A menu command goes straight to the model, with no check that anything is shown. The other
    // inputs pass through shown() first.
    void choose(const char* command) { m_.userChoose(command); }
    void type(Ref ref, const char* text) { m_.userType(shown(ref), text); }
    void pick(Ref ref, const char* item) {
        const ControlId id = shown(ref);
        // Checked before the pick so that a misspelt or renamed item stops the build with its name
        // in the message, and no benchmark runs on a character that lacks it.
        if (std::ranges::find(m_.control(id).list, item) == m_.control(id).list.end()) {
            throw std::runtime_error(std::string("the full character: ") + item + " is not in " +
                                     m_.refText(id));
        }
        m_.userPick(id, item);
    }
    void click(Ref ref) { m_.userClick(shown(ref)); }
    // A check box is ticked, an option button selected.
    void tick(Ref ref) {
        const ControlId id = shown(ref);
        // The tables list option buttons and check boxes alike, so the kind is looked up here and
        // a row need not say which it is.
        if (m_.control(id).kind == ControlKind::OptionButton) {
            m_.userSelect(id);
        } else {
            m_.userCheck(id, 1);
        }
    }

  private:
    // Turns a reference into a control's id and throws if the control is not shown. This also
    // guards the order of the steps: an input played before the one that brings up its control
    // fails here.
    ControlId shown(Ref ref) {
        const ControlId id = m_.id(ref);
        if (!m_.isShown(id)) {
            throw std::runtime_error("the full character: " + m_.refText(id) + " is not shown");
        }
        return id;
    }

    FormModel& m_;
};

void fillIdentity(User& user) {
    user.choose("info");
    user.type("txtname", "Nightjar of the Northern Lights");
    user.type("txtrealname", "Ada Quill-Overgaard de la Montana Alta");
    user.pick("cmbfeet", "5");
    user.pick("cmbInches", "11");
    user.type("txtWeight", "140 lbs");
    user.pick("cmbeye", "Green");
    user.pick("cmbhair", "Black");
    user.pick("cmbspecies", "Mutant");
    user.type("txtTeam", "Ligue des Heros Extraordinaires de Montreal");
}

constexpr std::pair<const char*, const char*> kAbilityLevels[] = {
    {"cmBint1", "5"}, {"cmbstrength1", "4"}, {"cmbagil1", "6"}, {"cmbspeed1", "5"}, {"cmbdur1", "4"},
};

// The levels are picked first, then the two ability options are ticked, all in the one view.
void pickAbilities(User& user) {
    user.choose("abilities");
    for (const auto& [list, level] : kAbilityLevels) {
        user.pick(list, level);
    }
    user.tick("chkint1");
    user.tick("chkspeed1");
}

void takeChallenges(User& user) {
    // Back to the info view, as pickAbilities left the abilities view open.
    user.choose("info");
    for (const auto& c : kChallenges) {
        user.click("cmdaddChal");
        user.pick("cmbChallenge1", c.challenge);
        // The two inputs are independent. "Won't go to certain place" skips the value and types a
        // name; "Haunted past" picks a value and types nothing.
        if (c.valueList != nullptr) {
            user.pick(c.valueList, c.value);
        }
        if (c.name != nullptr) {
            user.type("txtchallenge1", c.name);
        }
        user.click("cmdAcceptChal");
    }
}

// Buys one action per row, each through the same panel: add, pick the action, name it if it has a
// name box, pick the level, tick the options, choose the four lists, compile, accept. The action
// comes first because the options belong to its panel.
void buyActions(User& user) {
    user.choose("Actions");
    for (const auto& a : actionPurchases()) {
        user.click("cmdAdd");
        // This control is given by name and index, where the others need only a name.
        user.pick({"action", 0}, a.action);
        if (a.nameBox != nullptr) {
            user.type("txtenter", a.nameBox);
        }
        user.pick("cmbLevel", a.level);
        for (const auto* option : a.options) {
            user.tick(option);
        }
        // Each list shows once the one above it has a pick.
        user.pick("ad1", a.advantage1);
        user.pick("ad2", a.advantage2);
        user.pick("dad1", a.disadvantage1);
        user.pick("dad2", a.disadvantage2);
        user.click("Compile");
        user.click("cmdOK");
    }
}

// Follows the same path as buyActions, without the four lists. The last cmdAccept is also the last
// step of the whole build, so UndoFull in handlers_bench.cpp takes back and redoes just that. An
// input added after this loop would change what it measures.
void buyModifiers(User& user) {
    user.choose("mods");
    for (const auto& mod : modifierPurchases()) {
        user.click("cmdAddMod");
        user.pick("Modifier", mod.modifier);
        if (mod.level != nullptr) {
            user.pick("cmbModLevel", mod.level);
        }
        for (const auto* option : mod.options) {
            user.tick(option);
        }
        user.click("cmdcompilemod");
        user.click("cmdAccept");
    }
}

void checkFull(const Form1& form, const QuietPlatform& platform) {
    auto fail = [](const std::string& what) { throw std::runtime_error("the full character: " + what); };
    // The count covers the platform's whole life, so the platform must have shown no message
    // before the build began.
    if (platform.messages != 0) {
        fail(std::to_string(platform.messages) + " message boxes came up while it was built");
    }
    const CharacterState& s = form.state();
    // The loops run to the slot constants, not to the table sizes. With nine actions in the table,
    // a tenth slot would be found free and throw until a row is added for it.
    for (int k = 1; k <= kActionSlots; ++k) {
        if (s.actions(k).isFree()) {
            fail("action slot " + std::to_string(k) + " is free");
        }
    }
    for (int k = 1; k <= kModifierSlots; ++k) {
        if (s.modifiers(k).isFree()) {
            fail("modifier slot " + std::to_string(k) + " is free");
        }
    }
    for (int k = 1; k <= kChallengeSlots; ++k) {
        if (s.challenges(k).isFree()) {
            fail("challenge slot " + std::to_string(k) + " is free");
        }
    }
    const Identity& i = form.record().identity;
    // Pointers let one loop test each field without copying it. An identity field added later
    // needs an entry here and an input in fillIdentity, or it stays empty unnoticed.
    for (const auto* field :
         {&i.name, &i.realName, &i.feet, &i.inches, &i.weight, &i.eyes, &i.hair, &i.species, &i.team}) {
        if (field->empty()) {
            fail("an identity field is empty");
        }
    }
}

}  // namespace

// Shared by the Telepathy row above and by editTelepathy in handlers_bench.cpp, so a change here
// moves the figures of both.
const std::vector<const char*>& telepathyOptions() {
    static const std::vector<const char*> options = {
        // clang-format off
        "telepathyastral", "Telepathycomm", "telepathycontrol", "telepathydead", "telepathyEmpathy",
        "telepathyintell", "telepathymentalblock", "telepathymindswap", "telepathynoread", "telepathyobject",
        "telepathypain", "telepathyposses", "telepathypsycho", "telepathyreflect", "telepathyrepair",
        "tlepathybolts", "tlepathyeye", "telpathylink", "Illusions",
        // clang-format on
    };
    return options;
}

// Expects a new form, and the platform that form was built on: the platform is only read here, for
// the messages the form sent it. Any throw leaves the form partly filled, so the caller should
// drop it.
void fillCharacter(Form1& form, const QuietPlatform& platform) {
    User user(form.model());
    fillIdentity(user);
    pickAbilities(user);
    takeChallenges(user);
    // The actions before the modifiers: limited prescience names an action bought.
    buyActions(user);
    buyModifiers(user);
    checkFull(form, platform);
}

}  // namespace chargen::bench
