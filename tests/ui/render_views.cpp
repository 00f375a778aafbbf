// render-views [DIR]: draws the main window in its start state and in every view, the About box and the
// handbook, to PNG files in DIR (default: docs), on Qt's offscreen platform unless another is asked for. The
// views are reached through the model's menu commands, with a little of a character filled in so the cards
// and the sheet have something to show.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "forms/form1.h"
#include "ui/dialog_window.h"
#include "ui/handbook_window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace {

class Steps {
  public:
    explicit Steps(chargen::FormModel& model) : model_(model) {}

    void menu(const char* command) { model_.userChoose(command); }
    void click(const char* name, int index = chargen::kNoIndex) { model_.userClick(id(name, index)); }
    void pick(const char* name, const char* item, int index = chargen::kNoIndex) {
        model_.userPick(id(name, index), item);
    }
    void type(const char* name, const char* text) { model_.userType(id(name), text); }
    void tick(const char* name) { model_.userCheck(id(name), 1); }

  private:
    chargen::ControlId id(const char* name, int index = chargen::kNoIndex) {
        return model_.id({name, index});
    }
    chargen::FormModel& model_;
};

bool save(QWidget& window, const QDir& dir, const char* name) {
    QApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dir.path()));
        return 1;
    }

    chargen::ui::QtPlatform platform;
    chargen::Form1 form(platform);
    chargen::ui::MainWindow window(form.model());
    platform.setMainWindow(&window);
    window.show();
    // Whole, however small the screen the platform makes up: the window is drawn, not the screen.
    window.resize(window.sizeHint());

    // Nothing below should bring up a box; if one comes, it is dismissed rather than waited on.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "a box came up and was closed: %s\n", qPrintable(modal->windowTitle()));
            modal->close();
        }
    });
    dismiss.start(0);

    Steps steps(form.model());
    bool ok = save(window, dir, "view-start");

    steps.menu("info");
    steps.type("txtname", "Granite");
    steps.type("txtrealname", "Mara Holt");
    steps.pick("cmbfeet", "5");
    steps.pick("cmbInches", "9");
    steps.type("txtWeight", "140 lbs");
    steps.pick("cmbeye", "Green");
    steps.pick("cmbhair", "Black");
    steps.pick("cmbspecies", "Mutant");
    steps.type("txtTeam", "The Quarry");
    steps.click("cmdaddChal");
    steps.pick("cmbChallenge1", "Minor Disability");
    ok = save(window, dir, "view-info") && ok;

    steps.menu("abilities");
    steps.pick("cmBint1", "4");
    steps.pick("cmbstrength1", "9");
    steps.pick("cmbagil1", "3");
    steps.pick("cmbspeed1", "2");
    steps.pick("cmbdur1", "10");
    steps.tick("chkspeed1");
    ok = save(window, dir, "view-abilities") && ok;

    steps.menu("Actions");
    steps.click("cmdAdd");
    steps.pick("action", "Computers", 0);
    steps.pick("cmbLevel", "3");
    steps.tick("comp1");
    steps.pick("ad1", "Area Effect");
    steps.click("Compile");
    steps.click("cmdOK");
    steps.click("cmdAdd");
    steps.pick("action", "Flight", 0);
    steps.pick("cmbLevel", "6");
    steps.tick("flightcarry1");
    steps.tick("flightfit1");
    steps.click("Compile");
    ok = save(window, dir, "view-actions-editor") && ok;
    steps.click("cmdOK");
    // Enough options that the card holds more lines than its box shows, so it scrolls.
    steps.click("cmdAdd");
    steps.pick("action", "Telepathy", 0);
    steps.pick("cmbLevel", "8");
    for (const char* option : {"Illusions", "telepathycontrol", "telpathylink", "Telepathycomm",
                               "tlepathybolts", "telepathyrepair", "telepathyEmpathy", "telepathypain",
                               "telepathypsycho", "telepathyobject", "telepathydead", "telepathymindswap"}) {
        steps.tick(option);
    }
    steps.click("Compile");
    steps.click("cmdOK");
    ok = save(window, dir, "view-actions") && ok;
    // The two panels most crowded with options, left unbought.
    steps.click("cmdAdd");
    steps.pick("action", "Mastery of Element", 0);
    ok = save(window, dir, "view-actions-mastery") && ok;
    steps.pick("action", "Telepathy", 0);
    ok = save(window, dir, "view-actions-telepathy") && ok;

    steps.menu("mods");
    steps.click("cmdAddMod");
    steps.pick("Modifier", "Toughness");
    steps.pick("cmbModLevel", "4");
    steps.tick("ToughAP");
    steps.click("cmdcompilemod");
    steps.click("cmdAccept");
    // Enough modifiers that the sheet runs down to the total line.
    for (const char* modifier : {"Adamantium Skeleton", "Defense, Energy", "Defense, Magical",
                                 "Defense, Mental", "Photographic Memory", "Radar Sense"}) {
        steps.click("cmdAddMod");
        steps.pick("Modifier", modifier);
        steps.pick("cmbModLevel", "2");
        steps.click("cmdcompilemod");
        steps.click("cmdAccept");
    }
    ok = save(window, dir, "view-modifiers") && ok;
    // Two panels picked one after the other: the one picked last lies on top.
    steps.click("cmdAddMod");
    steps.pick("Modifier", "Bone Weapons");
    steps.pick("Modifier", "Claws");
    ok = save(window, dir, "view-modifiers-editor") && ok;

    steps.menu("page1");
    ok = save(window, dir, "view-page1") && ok;
    steps.menu("page2");
    ok = save(window, dir, "view-page2") && ok;

    steps.menu("About");
    if (chargen::ui::DialogWindow* about = platform.aboutWindow()) {
        ok = save(*about, dir, "view-about") && ok;
    } else {
        ok = false;
    }
    steps.menu("Handbook");
    if (chargen::ui::HandbookWindow* handbook = platform.handbookWindow()) {
        ok = save(*handbook, dir, "view-handbook") && ok;
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
