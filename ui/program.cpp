#include "ui/program.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "files/character_file.h"
#include "files/export_target.h"
#include "ui/sheet_pdf.h"
#include "ui/text.h"

namespace chargen::ui {

namespace {

// A message of Qt's while the application is being made, kept until it is known whether it started.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct Starting {
    std::function<void(const std::string&)> refused;
    int exitStatus = EXIT_FAILURE;
    std::vector<HeldMessage> held;
};

Starting* starting = nullptr;

// The options QGuiApplication and QApplication take out of the command line themselves (Qt's
// documentation of the two classes lists them); any other unknown option is the user's mistake.
const QStringList kQtOptions = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("reverse"),       QStringLiteral("session"),
    QStringLiteral("display"),       QStringLiteral("geometry"),
    QStringLiteral("style"),         QStringLiteral("stylesheet"),
    QStringLiteral("widgetcount"),   QStringLiteral("nograb"),
    QStringLiteral("dograb"),        QStringLiteral("visual"),
    QStringLiteral("ncols"),         QStringLiteral("cmap"),
    QStringLiteral("name"),          QStringLiteral("title"),
    QStringLiteral("dialogs"),       QStringLiteral("fontengine"),
    QStringLiteral("sync"),          QStringLiteral("testability"),
};

// The bytes of the arguments the parser takes as files, read from argv once Qt has taken its own options
// out: QCoreApplication::arguments() decodes each entry, and a name that is not UTF-8 would come back
// with U+FFFD where its bytes were, naming another file. By then --help and --version have ended the
// process and an unknown option has been refused, so --export-pdf is the one option left.
struct ArgumentBytes {
    std::vector<std::string> files;
    std::string exportTarget;
};

ArgumentBytes argumentBytes(int argc, char** argv) {
    constexpr std::string_view kLong = "--export-pdf";
    constexpr std::string_view kSingle = "-export-pdf";
    ArgumentBytes bytes;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            bytes.files.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == kLong || argument == kSingle) {
            if (i + 1 < argc) {
                bytes.exportTarget = argv[++i];
            }
        } else if (const auto equals = argument.find('=');
                   equals != std::string_view::npos &&
                   (argument.substr(0, equals) == kLong || argument.substr(0, equals) == kSingle)) {
            bytes.exportTarget = argument.substr(equals + 1);
        }
    }
    return bytes;
}

// Whether the bytes are what the parser saw, decoded as QCoreApplication decodes argv.
bool sameAsParsed(const std::vector<std::string>& bytes, const QStringList& parsed) {
    return std::equal(bytes.begin(), bytes.end(), parsed.begin(), parsed.end(),
                      [](const std::string& raw, const QString& seen) {
                          return QString::fromLocal8Bit(raw.data(), static_cast<qsizetype>(raw.size())) ==
                                 seen;
                      });
}

std::string whyNoPlatform() {
    constexpr auto kAdvice = "; set DISPLAY or QT_QPA_PLATFORM";
    if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM"); !platform.isEmpty()) {
        return "no display: QT_QPA_PLATFORM \"" + platform.toStdString() + "\" could not be started" +
               kAdvice;
    }
    if (const QByteArray display = qgetenv("DISPLAY"); !display.isEmpty()) {
        return "no display: DISPLAY \"" + display.toStdString() + "\" does not answer" + kAdvice;
    }
    return "no display: set DISPLAY or QT_QPA_PLATFORM";
}

// Qt gives up on a platform with qFatal, which aborts once the handler returns, so the handler is the
// one place to end the program with a word of its own.
void holdStartingMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        starting->refused(whyNoPlatform());
        std::fflush(nullptr);
        std::_Exit(starting->exitStatus);
    }
    starting->held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv,
                                              const std::function<void(const std::string&)>& refused,
                                              int exitStatus) {
    // Whether a platform can start is learnt by starting it: a check beforehand would have to redo Qt's
    // choice of plugin (QT_QPA_PLATFORM, -platform, fallback lists, plugin paths) and could still not tell
    // a DISPLAY that answers from one that does not, and a trial start in a child process would double
    // the start-up time. So the application is made as usual, and Qt's own fatal message is caught. What
    // Qt says on the way is held back: after a failure its advice is noise, after a success it is shown.
    Starting state{refused, exitStatus, {}};
    starting = &state;
    const QtMessageHandler previous = qInstallMessageHandler(holdStartingMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    starting = nullptr;
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

void prepareApplication() {
    // The About box has no caption; its title bar then shows the program's name rather than the file's.
    QApplication::setApplicationDisplayName(toQString(kProgramTitle));
}

CommandLine::CommandLine() {
    parser_.setApplicationDescription(
        toQString(kProgramTitle) +
        QStringLiteral(": a character builder for a superhero tabletop role-playing game."));
    // Single-dash words as Qt's own options are written (-platform), not as bundles of letters that
    // could spell -v.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A character file to open."),
                                  QStringLiteral("[file]"));
    parser_.addOption(
        {QStringLiteral("export-pdf"),
         QStringLiteral("Write the sheet of each character file as a PDF without opening a window: to "
                        "<pdf> for one file, or into the folder <pdf> as NAME.pdf. Nothing is written "
                        "over one of the files, over a character file or over a file that is not a "
                        "PDF, and no two sheets go to one path."),
         QStringLiteral("pdf")});
}

void CommandLine::answerHelpAndVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Other errors wait for check(): Qt's own options are unknown here, and so what they take.
    (void)parser_.parse(arguments);
    const bool answers = parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all")) ||
                         parser_.isSet(QStringLiteral("version"));
    const QStringList unknown = parser_.unknownOptionNames();
    const auto notQts = std::find_if(unknown.begin(), unknown.end(),
                                     [](const QString& name) { return !kQtOptions.contains(name); });
    if (answers || notQts != unknown.end()) {
        // The help names the program as it was called; that takes an application, but no display. An
        // option that neither the program nor Qt takes is refused here too, before a display is sought.
        QCoreApplication core(argc, argv);
        parser_.process(core);
    }
}

bool CommandLine::check(const QCoreApplication& app, int argc, char** argv) {
    parser_.process(app);
    takePathBytes(argc, argv);
    if (exportsPdf()) {
        if (parser_.positionalArguments().isEmpty()) {
            std::fprintf(stderr, "%s: --export-pdf needs a character file.\n",
                         qPrintable(QCoreApplication::applicationName()));
            return false;
        }
        return true;
    }
    if (const QStringList extra = parser_.positionalArguments(); extra.size() > 1) {
        std::fprintf(stderr, "%s: Unexpected argument '%s'.\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(extra.at(1)));
        return false;
    }
    return true;
}

void CommandLine::takePathBytes(int argc, char** argv) {
    ArgumentBytes bytes = argumentBytes(argc, argv);
    const QStringList parsed = parser_.positionalArguments();
    const QString target = parser_.value(QStringLiteral("export-pdf"));
    // Should the parser ever split the command line otherwise, its reading is the one acted on, in UTF-8.
    if (!sameAsParsed(bytes.files, parsed) || !sameAsParsed({bytes.exportTarget}, {target})) {
        bytes.files.clear();
        for (const QString& file : parsed) {
            bytes.files.push_back(file.toStdString());
        }
        bytes.exportTarget = target.toStdString();
    }
    files_.assign(bytes.files.begin(), bytes.files.end());
    exportTarget_ = bytes.exportTarget;
}

bool CommandLine::exportsPdf() const {
    return parser_.isSet(QStringLiteral("export-pdf"));
}

int CommandLine::exportPdf() const {
    const auto complain = [](const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), why.c_str());
    };
    const ExportPlan plan = planExports(exportTarget_, files_);
    // Every sheet's place is checked before the first is written: a refused command writes nothing.
    for (const std::string& refusal : plan.refusals) {
        complain(refusal);
    }
    if (!plan.refusals.empty()) {
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;
    for (const PlannedExport& planned : plan.exports) {
        const auto read = readCharacterFile(planned.file);
        if (!read.character) {
            complain(read.problem);
            status = EXIT_FAILURE;
            continue;
        }
        if (const auto problem = writeSheetPdf(*read.character, planned.pdf)) {
            complain(*problem);
            status = EXIT_FAILURE;
        }
    }
    return status;
}

std::filesystem::path CommandLine::file() const {
    return files_.empty() ? std::filesystem::path() : files_.front();
}

Program::Program() : form_(platform_), window_(form_.model()) {
    platform_.setMainWindow(&window_);
    connectMainWindow(window_, form_, platform_);
}

void connectMainWindow(MainWindow& window, Form1& form, QtPlatform& platform) {
    window.setCloseQuestion([&form] { return form.mayClose(); });
    window.setNumberedItems(
        [&platform] {
            QStringList paths;
            for (const auto& path : platform.recentFiles()) {
                paths << toQString(path);
            }
            return paths;
        },
        [&platform] { platform.setRecentFiles({}); });
}

void Program::open(const std::filesystem::path& path) {
    form_.openAtStart(path);
}

}  // namespace chargen::ui
