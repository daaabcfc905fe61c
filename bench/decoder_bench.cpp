// How long the decoder takes on large pasted key texts: it must stay linear.

#include "codes/code_table.h"
#include "common/remove_all.h"
#include "sequences/decoder.h"
#include "sequences/display_sequence.h"
#include "sequences/print_sequence.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// What users paste: print and display sequences in both code forms, on
// several lines, now and then in lower case, with program steps between them.
QString keyText(const CodeTable& table, qsizetype length)
{
    const QString words[] = {
        QStringLiteral("HELLO"),       QStringLiteral("ti-59 pc100"), QStringLiteral("x=(a+b)/2"),
        QStringLiteral("RESULT: 42!"), QStringLiteral("{?^}\\@ %#"),  QStringLiteral("hello world 1234567"),
    };
    const QString junk[] = {
        QStringLiteral("LBL A "), QStringLiteral("R/S"), QStringLiteral("GTO 1 2"), QStringLiteral("Prt"),
        QStringLiteral("\tSTO 07\r\n"), QStringLiteral("op"), QStringLiteral("CLR"),
    };
    std::mt19937 random(1958);
    QString text;
    text.reserve(length + 200);
    while (text.size() < length) {
        const QString& word = words[random() % std::size(words)];
        const CodeForm form = random() % 4 == 0 ? CodeForm::TwoDigit : CodeForm::OneDigit;
        QString sequence;
        if (random() % 5 == 0) {
            sequence = displaySequence(paddedDisplayText(word), form);
        } else {
            const QString centred = centredPrintText(word);
            std::array<QString, 4> lines;
            for (int i = 1; i <= 4; ++i)
                lines[i - 1] = columnLine(table, centred, i, form);
            PrintChecks checks{};
            for (bool& check : checks)
                check = random() % 3 != 0;
            sequence = printSequenceOf(lines, checks);
        }
        if (random() % 3 == 0)
            sequence = sequence.toLower();
        sequence.replace(QStringLiteral(" OP"), QStringLiteral("\r\nOP"));
        text.append(sequence);
        text.append(QStringLiteral("\r\n"));
        text.append(junk[random() % std::size(junk)]);
    }
    text.truncate(length);
    return text;
}

void decodeKeyText(benchmark::State& state)
{
    CodeTable table;
    OP_init(table);
    const QString text = keyText(table, state.range(0));
    for (auto _ : state) {
        const QString normalised = normaliseKeyText(text);
        const QString line = decodedLine(decodeColumns(table, normalised));
        benchmark::DoNotOptimize(line.constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Every removal joins two characters into the next match: "aaa...bbb" by "ab".
void removeAllNestedMatches(benchmark::State& state)
{
    const qsizetype half = state.range(0) / 2;
    const QString text = QString(half, QLatin1Char('a')) + QString(half, QLatin1Char('b'));
    const QString search = QStringLiteral("ab");
    for (auto _ : state) {
        const QString result = RemoveAll(text, search, 2);
        benchmark::DoNotOptimize(result.constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

// 30 MB shows the time per character beyond the processor's caches: from
// 10 MB on the texts no longer stay in the cache between runs.
BENCHMARK(decodeKeyText)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(30'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(removeAllNestedMatches)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

