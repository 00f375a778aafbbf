// print-window: opens the program's window as the program itself does, with the real print step, and
// presses Ctrl+P on it. It writes the client area's size ("client WxH") and the text of every message box
// that comes up ("message: TEXT", which it then closes with OK) to stdout, and ends once the print is over.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "ui/form_view.h"
#include "ui/program.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    chargen::ui::prepareApplication();
    chargen::ui::Program program;
    program.show();
    if (!QTest::qWaitForWindowExposed(&program.window())) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    const QSize client = program.window().view().size();
    std::printf("client %dx%d\n", client.width(), client.height());

    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message: %s\n", qPrintable(box->text()));
            box->button(QMessageBox::Ok)->click();
        }
    });
    boxes.start(0);

    program.window().activateWindow();
    QTest::keyClick(&program.window(), Qt::Key_P, Qt::ControlModifier);
    std::fflush(stdout);
    return 0;
}
