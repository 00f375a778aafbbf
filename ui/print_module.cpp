#include "ui/print_module.h"

#include <dlfcn.h>

#include <QtGlobal>
#include <map>
#include <string>

namespace chargen::ui {

namespace {

using PrintCall = int (*)(const QPixmap*);

// The module's entry, or null when it cannot be had; a module is loaded once and never unloaded. Called
// from here, in the program itself, so that the name is looked for on the program's library path.
PrintCall entryOf(const char* module) {
    static std::map<std::string, PrintCall> loaded;
    if (const auto known = loaded.find(module); known != loaded.end()) {
        return known->second;
    }
    PrintCall call = nullptr;
    if (void* library = dlopen(module, RTLD_NOW | RTLD_LOCAL)) {
        call = reinterpret_cast<PrintCall>(dlsym(library, "chargen_print_on_default_printer"));
        if (call == nullptr) {
            qWarning("%s has no print entry: %s", module, dlerror());
        }
    } else {
        qWarning("printing could not be loaded: %s", dlerror());
    }
    loaded.emplace(module, call);
    return call;
}

}  // namespace

PrintResult printThroughModule(const QPixmap& image, const char* module) {
    const PrintCall call = entryOf(module);
    if (call == nullptr) {
        return PrintResult::Failed;
    }
    const int result = call(&image);
    switch (static_cast<PrintResult>(result)) {
        case PrintResult::Printed:
        case PrintResult::NoPrinter:
        case PrintResult::NoDefaultPrinter:
        case PrintResult::Refused:
        case PrintResult::Failed:
            return static_cast<PrintResult>(result);
    }
    return PrintResult::Failed;
}

}  // namespace chargen::ui
