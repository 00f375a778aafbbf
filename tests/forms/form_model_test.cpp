/*
 * Exercises the window model on a small made-up form, without any real window behind it. The tests
 * play three parts: the user, through the calls that begin with "user"; the handlers, registered
 * with calls such as onClick and onMenu; and the observer that mirrors changes to a display. The
 * rule running through them is that user input changes a control, then runs its handler and
 * finally the after-input handler, whereas a write by the program is reported to the observer but
 * raises no handler.
 */
#include "forms/form_model.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

// A small window: a frame with two option buttons and a check box, a second frame with one option
// button, a combo box and a button outside.
FormModel makeForm() {
    // The frame "box" starts hidden while its controls keep their own Visible, which the tests on
    // hiding build on. An array element is named with its index, as in "other(0)". "card" exists
    // only with indexes 1 and 2, so the bare name finds nothing. Of the two menu commands "go" has
    // the shortcut F2, and "recent" has none but is chosen with an item number.
    return FormModel(
        {.name = "Test", .caption = "Test", .clientWidth = 1000, .clientHeight = 1000},
        {
            {.name = "box", .kind = ControlKind::Frame, .visible = false},
            {.name = "optA", .kind = ControlKind::OptionButton, .container = "box"},
            {.name = "optB", .kind = ControlKind::OptionButton, .container = "box"},
            {.name = "chk", .kind = ControlKind::CheckBox, .container = "box"},
            {.name = "other", .index = 0, .kind = ControlKind::Frame},
            {.name = "optC", .kind = ControlKind::OptionButton, .container = "other(0)"},
            {.name = "cmb", .kind = ControlKind::ComboBox, .initial = "Pick", .list = {"a", "b"}},
            {.name = "card", .index = 1, .kind = ControlKind::Label},
            {.name = "card", .index = 2, .kind = ControlKind::Label, .initial = "two"},
        },
        {{"m", "Menu", {{"go", "Go", "F2"}, {"recent", "Recent", "", true, true}}}});
}

// Keeps the reports in the order they arrive, repeats included, so a test can check both how often
// and in which order the model speaks. The model is given a pointer, so the recorder has to live
// as long as changes are made.
struct Recorder : FormObserver {
    std::vector<std::pair<ControlId, Property>> changes;
    void propertyChanged(ControlId id, Property property) override { changes.emplace_back(id, property); }
};

TEST(FormModel, SettingPropertiesRaisesNoEventButTellsTheObserver) {
    auto form = makeForm();
    int clicks = 0;
    form.onClick("cmb", [&] { ++clicks; });
    Recorder recorder;
    form.setObserver(&recorder);
    // "a" is an item of the list, so picking it as a user would raise the click handler; writing
    // it from the program must not.
    form.setText("cmb", "a");
    form.setVisible("cmb", false);
    form.setCaption({"card", 1}, "one");
    EXPECT_EQ(clicks, 0);
    const std::vector<std::pair<ControlId, Property>> expected = {{form.id("cmb"), Property::Text},
                                                                  {form.id("cmb"), Property::Visible},
                                                                  {form.id({"card", 1}), Property::Caption}};
    EXPECT_EQ(recorder.changes, expected);
    // Writing the same value again changes nothing and is not reported.
    form.setText("cmb", "a");
    EXPECT_EQ(recorder.changes.size(), 3u);
}

TEST(FormModel, TypingRaisesNothingAPickRaisesClickWithTheItemInPlace) {
    auto form = makeForm();
    std::vector<std::string> seen;
    // The handler reads the text while it runs, which proves that the picked item is stored before
    // the click is raised.
    form.onClick("cmb", [&] { seen.push_back(form.text("cmb")); });
    // A combo box takes text that is not in its list, and typing alone calls no click handler.
    form.userType(form.id("cmb"), "typed");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(form.text("cmb"), "typed");
    form.userPick(form.id("cmb"), "b");
    EXPECT_EQ(seen, std::vector<std::string>{"b"});
}

TEST(FormModel, ARefusedPickOrTickPutsTheControlBackAndTellsTheObserver) {
    auto form = makeForm();
    // The handler captures this by reference, so setting it to false further down lets the later
    // picks through without registering a new handler.
    bool refuse = true;
    form.onClick("cmb", [&] {
        if (refuse) {
            form.putBackUserInput();
        }
    });
    form.onClick("chk", [&] { form.putBackUserInput(); });
    form.onClick({"card", 1}, [&] { form.putBackUserInput(); });
    Recorder recorder;
    form.setObserver(&recorder);

    form.userType(form.id("cmb"), "typed");
    form.userPick(form.id("cmb"), "b");
    EXPECT_EQ(form.text("cmb"), "typed");  // as before the pick, typed text and all
    form.userCheck(form.id("chk"), 1);
    EXPECT_EQ(form.value("chk"), 0);
    // The typing gives one report. The refused pick gives two, "b" going in and "typed" coming
    // back, and so does the refused tick, 1 and then 0. A display that missed the second report
    // would go on showing the refused input.
    const std::vector<std::pair<ControlId, Property>> expected = {{form.id("cmb"), Property::Text},
                                                                  {form.id("cmb"), Property::Text},
                                                                  {form.id("cmb"), Property::Text},
                                                                  {form.id("chk"), Property::Value},
                                                                  {form.id("chk"), Property::Value}};
    EXPECT_EQ(recorder.changes, expected);

    // A pick that is let stand stays; a click has no input to put back.
    refuse = false;
    form.userPick(form.id("cmb"), "a");
    EXPECT_EQ(form.text("cmb"), "a");
    form.setCaption({"card", 1}, "one");
    // The handler of card(1) asks for a put-back although a click changes nothing. The pick of "a"
    // before it is already finished, so it must not be taken back in its place.
    form.userClick(form.id({"card", 1}));
    EXPECT_EQ(form.caption({"card", 1}), "one");
    EXPECT_EQ(form.text("cmb"), "a");
}

TEST(FormModel, SelectingAnOptionClearsOnlyItsOwnFrame) {
    auto form = makeForm();
    EXPECT_EQ(form.value("optA") + form.value("optB") + form.value("optC"), 0);
    // optC is selected first, so the two later selections in the frame "box" both have the chance
    // to clear it wrongly.
    form.userSelect(form.id("optC"));
    form.userSelect(form.id("optA"));
    form.userCheck(form.id("chk"), 1);
    // optA and optB share a frame, so this selection sets optB to 1 and drops optA to 0.
    form.userSelect(form.id("optB"));
    EXPECT_EQ(form.value("optA"), 0);
    EXPECT_EQ(form.value("optB"), 1);
    EXPECT_EQ(form.value("optC"), 1);  // another frame
    EXPECT_EQ(form.value("chk"), 1);   // not an option button
}

TEST(FormModel, ShowingTheOptionsAsAtStartTouchesNothingElse) {
    auto form = makeForm();
    form.setText("cmb", "a");
    form.userSelect(form.id("optA"));
    form.hide("optB");
    form.hide("cmb");
    // The frame opens hidden, so showing it makes it differ from its start state; the call under
    // test has to leave that alone because a frame is not an option.
    form.show("box");
    Recorder recorder;
    // Set only after the preparations, so the recorder holds nothing but what the restoring call
    // reports.
    form.setObserver(&recorder);
    form.showOptionsAsAtStart();

    EXPECT_TRUE(form.visible("optB"));
    // Texts and values are the record's; the Visible of what is no choice is the handlers'.
    EXPECT_EQ(form.text("cmb"), "a");
    EXPECT_EQ(form.value("optA"), 1);
    EXPECT_FALSE(form.visible("cmb"));
    EXPECT_TRUE(form.visible("box"));
    // The binding mirrors only what it is told of, so every restored property is reported, once.
    const std::vector<std::pair<ControlId, Property>> expected = {{form.id("optB"), Property::Visible}};
    EXPECT_EQ(recorder.changes, expected);
}

// Back to the window as it opened: every kind's Visible and Caption; what the boxes hold is the record's.
TEST(FormModel, RestoringTheStartPutsBackWhatShowsAndTheCaptions) {
    auto form = makeForm();
    form.setCaption({"card", 2}, "changed");
    form.hide({"card", 1});
    form.show("box");
    form.setText("cmb", "a");
    // Reaches further than showOptionsAsAtStart: captions return too, and the frame shown above is
    // hidden again. The text picked for "cmb" stays.
    form.restoreStart();
    EXPECT_EQ(form.caption({"card", 2}), "two");
    EXPECT_TRUE(form.visible({"card", 1}));
    EXPECT_FALSE(form.visible("box"));
    EXPECT_EQ(form.text("cmb"), "a");
}

TEST(FormModel, AHiddenFrameHidesItsControlsButLeavesTheirOwnVisible) {
    auto form = makeForm();
    EXPECT_TRUE(form.visible("optA"));
    // visible() gives the control's own flag, isShown() also asks whether the frame around it is
    // shown.
    EXPECT_FALSE(form.isShown(form.id("optA")));
    form.show("box");
    EXPECT_TRUE(form.isShown(form.id("optA")));
    form.hide("optA");
    form.hide("box");
    // Hiding and showing the frame must not overwrite the flags inside it: optA stays away because
    // it was hidden by itself, while optB comes back with the frame.
    form.show("box");
    EXPECT_FALSE(form.isShown(form.id("optA")));
    EXPECT_TRUE(form.isShown(form.id("optB")));
}

TEST(FormModel, ControlArraysAndMenus) {
    auto form = makeForm();
    EXPECT_EQ(form.caption({"card", 2}), "two");
    EXPECT_EQ(form.refText(form.id({"card", 2})), "card(2)");
    // The index is part of the identity: a name without one does not stand for the first element
    // of its array.
    EXPECT_FALSE(form.find("card").has_value());
    EXPECT_FALSE(form.find("card", 3).has_value());
    // find() answers an unknown name with an empty optional, id() throws. Code that names a
    // control in the source uses id(), so a misspelling is noticed at once.
    EXPECT_THROW(form.id("nothing"), std::out_of_range);
    int chosen = 0;
    form.onMenu("go", [&] { ++chosen; });
    form.userChoose(*form.commandForShortcut("F2"));
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(form.commandForShortcut("F3").has_value());
    // A handler for a command that no menu has is refused when it is registered, not when the
    // command is chosen.
    EXPECT_THROW(form.onMenu("stop", [] {}), std::out_of_range);
}

TEST(FormModel, RefusesTablesThatNameNoFrameOrRepeatAControl) {
    const WindowSpec w{.name = "Bad"};
    EXPECT_THROW(FormModel(w, {{.name = "x", .container = "nowhere"}}), std::invalid_argument);
    // The container is there this time, but its kind is left at the default, which is no frame, so
    // it cannot hold other controls.
    EXPECT_THROW(FormModel(w, {{.name = "lbl"}, {.name = "x", .container = "lbl"}}), std::invalid_argument);
    EXPECT_THROW(FormModel(w, {{.name = "x"}, {.name = "x"}}), std::invalid_argument);
    // Name and index together have to be unique; the same name under two indexes is fine, as
    // card(1) and card(2) in makeForm show.
    EXPECT_THROW(FormModel(w, {{.name = "x", .index = 2}, {.name = "x", .index = 2}}), std::invalid_argument);
    // A window without any controls is valid; lookups in it simply find nothing.
    const FormModel empty(w, {});
    EXPECT_FALSE(empty.find("x").has_value());
}

// What follows every input runs once it is done, once however the input raises further ones, and only
// for what the user does: a handler's own writes are no input.
TEST(FormModel, TheAfterInputHandlerRunsOnceAfterEachUserInput) {
    auto form = makeForm();
    std::vector<std::string> seen;
    form.onClick("cmb", [&] { seen.push_back("click " + form.text("cmb")); });
    form.onMenu("go", [&] { seen.emplace_back("go"); });
    form.onMenuItem("recent", [&](int item) { seen.push_back("recent " + std::to_string(item)); });
    form.onAfterUserInput([&] { seen.emplace_back("after"); });
    form.userPick(form.id("cmb"), "a");
    form.userType(form.id("cmb"), "typed");
    form.userChoose("go");
    form.userChooseItem("recent", 3);
    form.userSelect(form.id("optA"));
    form.userCheck(form.id("chk"), 1);
    form.userClick(form.id({"card", 1}));
    form.userKeyPress();
    form.setText("cmb", "b");
    // Eight inputs give eight times "after", each following whatever its own handler wrote.
    // Typing, selecting, ticking, clicking and pressing a key have no handler of their own here
    // and still end in "after". The setText at the end adds nothing.
    const std::vector<std::string> expected = {"click a", "after", "after", "go",    "after", "recent 3",
                                               "after",   "after", "after", "after", "after"};
    EXPECT_EQ(seen, expected);
}

// A context menu offers what its handler says now; choosing an item it offers is one user command named by
// the item, and choosing one it does not offer runs nothing.
TEST(FormModel, AContextMenuRunsOnlyAnItemItOffers) {
    auto form = makeForm();
    // The items callback reads this whenever it is asked, so changing it later changes what the
    // menu offers at that moment.
    bool filled = true;
    std::vector<std::string> chosen;
    form.onContextMenu(
        {"card", 2},
        {.items =
             [&] {
                 return filled ? std::vector<std::string>{"Edit", "Remove"} : std::vector<std::string>();
             },
         .choose = [&](const std::string& item) { chosen.push_back(item); }});
    int afterInputs = 0;
    form.onAfterUserInput([&] { ++afterInputs; });
    const auto card = form.id({"card", 2});

    EXPECT_EQ(form.contextItems(card), (std::vector<std::string>{"Edit", "Remove"}));
    // A control without a context menu handler offers an empty list rather than failing.
    EXPECT_TRUE(form.contextItems(form.id({"card", 1})).empty());
    form.userChooseContextItem(card, "Remove");
    EXPECT_EQ(form.lastUserCommand().kind, UserCommand::Kind::ContextItem);
    EXPECT_EQ(form.lastUserCommand().control, card);
    EXPECT_EQ(form.lastUserCommand().menuCommand, "Remove");
    form.userChooseContextItem(card, "Rename");
    filled = false;
    EXPECT_TRUE(form.contextItems(card).empty());
    form.userChooseContextItem(card, "Edit");
    form.userChooseContextItem(form.id({"card", 1}), "Edit");
    EXPECT_EQ(chosen, (std::vector<std::string>{"Remove"}));
    // Four choices were made: one that ran, one not on offer, one from a menu that had become
    // empty and one on a card without a menu. All four count as user input, though only the first
    // reached the choose handler.
    EXPECT_EQ(afterInputs, 4);
}

TEST(FormModel, TheTitleShowsItsMarkerOnlyWhileModified) {
    auto form = makeForm();
    // Counts title reports; property changes are of no interest here and are dropped.
    struct TitleRecorder : FormObserver {
        int titles = 0;
        void propertyChanged(ControlId, Property) override {}
        void titleChanged() override { ++titles; }
    } recorder;
    form.setObserver(&recorder);
    EXPECT_EQ(form.title(), "Test");
    EXPECT_EQ(form.shownTitle(), "Test");
    form.setTitle("a.kchar[*] - Test", false);
    // "[*]" marks the place of the marker: it vanishes while unmodified and turns into "*" once
    // modified.
    EXPECT_EQ(form.shownTitle(), "a.kchar - Test");
    form.setTitle("a.kchar[*] - Test", true);
    EXPECT_EQ(form.shownTitle(), "a.kchar* - Test");
    // A title without the marker's place shows none, modified or not.
    form.setTitle("Test", true);
    EXPECT_EQ(form.shownTitle(), "Test");
    form.setTitle("Test", true);
    // The first three calls each change something, the second of them just the modified flag. The
    // fourth repeats title and flag and is not reported, so the count stays at 3.
    EXPECT_EQ(recorder.titles, 3);
}

TEST(ParseRef, NamesAndArrayElements) {
    EXPECT_EQ(parseRef("lblCost")->name, "lblCost");
    EXPECT_EQ(parseRef("lblCost")->index, kNoIndex);
    EXPECT_EQ(parseRef("actionbox(3)")->name, "actionbox");
    EXPECT_EQ(parseRef("actionbox(3)")->index, 3);
    // A reference needs a name, and brackets, where there are any, must hold a number that is not
    // negative and must close the text. "a(1)(2)" fails because something follows the first
    // closing bracket.
    for (const char* bad : {"", "(3)", "a(", "a()", "a(x)", "a(-1)", "a)b", "a(1)(2)"}) {
        EXPECT_FALSE(parseRef(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace chargen
