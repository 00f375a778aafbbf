#include "ui/print_module.h"

#include <dlfcn.h>
#include <link.h>

#include <QtGlobal>
#include <map>
#include <string>
#include <vector>

namespace chargen::ui {

namespace {

using PrintCall = int (*)(const QPixmap*);

// The folders the dynamic linker searches for the program's own libraries, its RUNPATH among them with
// $ORIGIN filled in. dlopen() by a bare name would search the path of whatever object calls it, and a
// sanitizer's interceptor, calling it on the program's behalf, has none.
std::vector<std::string> programLibraryPath() {
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (program == nullptr || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) {
        return {};
    }
    // Dl_serinfo elements, so that the buffer is aligned as the list in it must be.
    std::vector<Dl_serinfo> buffer(size.dls_size / sizeof(Dl_serinfo) + 1);
    Dl_serinfo* info = buffer.data();
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info) != 0) {
        return {};
    }
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i) {
        folders.emplace_back(info->dls_serpath[i].dls_name);
    }
    return folders;
}

void* load(const char* module) {
    for (const auto& folder : programLibraryPath()) {
        if (void* library = dlopen((folder + '/' + module).c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return library;
        }
    }
    // Not in the program's folders: where the system keeps libraries, as the linker would look last.
    return dlopen(module, RTLD_NOW | RTLD_LOCAL);
}

// The module's entry, or null when it cannot be had; a module is loaded once and never unloaded.
PrintCall entryOf(const char* module) {
    static std::map<std::string, PrintCall> loaded;
    if (const auto known = loaded.find(module); known != loaded.end()) {
        return known->second;
    }
    PrintCall call = nullptr;
    if (void* library = load(module)) {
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
