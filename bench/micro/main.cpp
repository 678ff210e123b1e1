// The micro-benchmarks run inside one QApplication on Qt's offscreen platform unless told otherwise.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "qt/Utf8Ctype.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ChooseUtf8Ctype();
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
