#pragma once

// The places a test program finds its helpers and data in: the programs of this build it starts, and the
// source folders it reads. They are the only text that differs between two builds of the same sources in
// two folders, so they are compiled into one small file of each test program's own (chargen_build_paths
// in tests/CMakeLists.txt) rather than into every file that uses them: a build in a fresh folder then
// compiles that small file again and finds the others in ccache. A program defines only the ones it names.
namespace chargen::test::paths {

extern const char* const kSourceDir;     // the sources' top folder
extern const char* const kFilesTestDir;  // tests/files
extern const char* const kScript;        // character-script
extern const char* const kRenderViews;   // render-views
extern const char* const kPrintWindow;   // print-window
extern const char* const kExportSheet;   // export-sheet

}  // namespace chargen::test::paths
