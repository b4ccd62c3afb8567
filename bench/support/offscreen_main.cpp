// The main of the benchmarks that draw or show windows: one application for
// the whole run, offscreen unless a platform is named (e.g. xcb in an
// xvfb-run session). It lives in main() so that it is gone before Qt's own
// statics are destroyed at exit. Its heap is the program's (see
// limitHeapArenas).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/process_heap.h"

int main(int argc, char** argv)
{
    halvo::core::limitHeapArenas();  // as the program does
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
