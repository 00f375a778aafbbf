// The sheet exported as a PDF: the full character of the PDF tests (every slot full, the longest cards),
// on A4, to a file, through the offscreen platform. Fonts are loaded before the first timed export. Like
// the other benchmarks it takes its repetitions from the command line, as scripts/bench.sh gives them
// (--benchmark_repetitions=9 --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true); the goal
// is a median under 100 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "sheet_characters.h"
#include "ui/sheet_pdf.h"

namespace {

void ExportFullCharacter(benchmark::State& state) {
    const chargen::Character character = chargen::pdftest::richCharacter();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const chargen::ui::SheetPdfOptions options{.pageSize = QPageSize(QPageSize::A4),
                                               .version = QStringLiteral("1.5")};
    if (const auto failed = chargen::ui::writeSheetPdf(character, path, options)) {
        state.SkipWithError(failed->c_str());
        return;
    }
    for (auto _ : state) {
        const auto failed = chargen::ui::writeSheetPdf(character, path, options);
        if (failed) {
            state.SkipWithError(failed->c_str());
            break;
        }
    }
}
BENCHMARK(ExportFullCharacter);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
