// How long a whole decode takes in the window on a large paste: the rewrite
// of the key box and its redraw count, as the user waits for both.

#include "sequences/decod_view.h"
#include "window/main_form.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A listing of print sequences, one OP group a line, as it comes from a program printout.
QString pastedListing(qsizetype length)
{
    const QString lines = QStringLiteral("0 0 0 0 0 0 2 3 1 7\r\nOP 02\r\n2 7 2 7 3 2 0 0 0 0\r\nOP 03\r\n");
    QString text;
    text.reserve(length + lines.size());
    while (text.size() < length)
        text += lines;
    text.truncate(length);
    return text;
}

void decodeInTheWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    MainForm form(folder.path());
    form.StartUp();
    form.show();
    form.ShowFrame(4);
    const QString listing = pastedListing(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        form.Decod->Text5->setText(listing);
        QApplication::processEvents();
        state.ResumeTiming();

        form.Decod->Command3->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.Decod->Text6->text().constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(decodeInTheWindow)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
