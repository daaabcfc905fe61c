// A register bank file that holds one huge value: how long its load takes,
// each later showing of the File view, and a left press that inspects it.
// Run each case on its own (--benchmark_filter) to read its peak memory.

#include "registers/fichier_view.h"
#include "testing/scripted_dialogs.h"
#include "window/main_form.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// A started window on its File view, with a bank file of one value of the given length.
struct HugeValue {
    explicit HugeValue(qsizetype length)
        : dialogs(new ScriptedDialogs)
        , form(folder.path(), std::unique_ptr<Dialogs>(dialogs))
    {
        bank = folder.filePath(QStringLiteral("huge_01.wri"));
        QFile file(bank);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(length, '1') + "3#\r\n");
        form.StartUp();
        form.show();
        form.ShowFrame(3);
    }

    void load()
    {
        dialogs->answers.push_back(bank);
        form.Fichier->Command6->click();
        // Shown as the user sees it once the load is over.
        benchmark::DoNotOptimize(form.Fichier->grab());
    }

    QTemporaryDir folder;
    // Owned by the window; declared before it so that it is made first.
    ScriptedDialogs* dialogs;
    MainForm form;
    QString bank;
};

void reportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void loadHugeValue(benchmark::State& state)
{
    HugeValue huge(state.range(0));
    for (auto _ : state)
        huge.load();
    reportPeakMemory(state);
}

void showFileViewWithHugeValue(benchmark::State& state)
{
    HugeValue huge(state.range(0));
    huge.load();
    for (auto _ : state) {
        huge.form.ShowFrame(1);
        huge.form.ShowFrame(3);
        benchmark::DoNotOptimize(huge.form.Fichier->grab());
    }
    reportPeakMemory(state);
}

void inspectHugeValue(benchmark::State& state)
{
    HugeValue huge(state.range(0));
    huge.load();
    controls::Label* value = huge.form.Fichier->ContReg[0];
    for (auto _ : state) {
        QTest::mouseClick(value, Qt::LeftButton);
        benchmark::DoNotOptimize(huge.form.Fichier->Text7->text());
    }
    reportPeakMemory(state);
}

BENCHMARK(loadHugeValue)->Arg(1'000'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(showFileViewWithHugeValue)->Arg(1'000'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(inspectHugeValue)->Arg(1'000'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
