// Loading and saving a guest list of 10,000 rows by 34 columns, every cell with a font and
// borders, beside the time libxlsxwriter takes only to write the same content and the time
// openpyxl takes to load and save the file. The list comes as the engine writes it (shared
// strings) and as openpyxl writes it (inline strings, by make_guest_list.py). The same jobs as
// whole processes, side by side: xl_io_process_benchmark.
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 34;

// The content of cell (row, column) of the guest list: numbers in the first column, texts with
// a few repeats elsewhere, as a guest list has them.
QString cellText(int row, int column) {
    static const char16_t* const kSurnames[] = {u"山田", u"佐藤", u"鈴木", u"高橋",
                                                u"田中", u"伊藤", u"渡辺", u"中村"};
    switch (column % 4) {
    case 0:
        return QString::fromUtf16(kSurnames[row % 8]) + u" 太郎"_s;
    case 1:
        return u"新郎側"_s;
    case 2:
        return u"友人 %1"_s.arg(row % 50);
    default:
        return u"東京都千代田区%1-%2"_s.arg(row % 9 + 1).arg(column);
    }
}

const QString& sourceFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        auto app = xl::io::makeApplication();
        auto book = app->addWorkbook();
        auto sheet = book->sheet(1);
        for (int r = 1; r <= kRows; ++r) {
            sheet->cells(r, 1).setValue(xl::Value(r));
            for (int c = 2; c <= kColumns; ++c)
                sheet->cells(r, c).setLiteral(cellText(r, c));
        }
        xl::Range all = sheet->range(sheet->cells(1, 1), sheet->cells(kRows, kColumns));
        all.font().setName(u"ＭＳ 明朝"_s);
        all.font().setSize(10);
        all.borders().setLineStyle(xl::LineStyle::Continuous);
        all.borders(xl::BorderIndex::EdgeLeft).setLineStyle(xl::LineStyle::Continuous);
        all.borders(xl::BorderIndex::EdgeTop).setLineStyle(xl::LineStyle::Continuous);
        const QString file = dir.filePath(u"guests.xlsx"_s);
        book->saveAs(file);
        book->close();
        return file;
    }();
    return path;
}

void EngineLoadAndSave(benchmark::State& state) {
    const QString source = sourceFile();
    QTemporaryDir out;
    for (auto _ : state) {
        auto app = xl::io::makeApplication();
        xl::OpenOptions options;
        options.readOnly = true;
        auto book = app->open(source, options);
        book->saveAs(out.filePath(u"copy.xlsx"_s));
        book->close();
    }
}
BENCHMARK(EngineLoadAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same list as openpyxl writes it: inline strings, every non-ASCII character a reference.
const QString& openpyxlFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(u"guests-openpyxl.xlsx"_s);
        QProcess python;
        python.start(u"/usr/bin/python3"_s,
                     {QStringLiteral(MAKE_GUEST_LIST_PATH), QString::number(kRows), file});
        if (!python.waitForFinished(600000) || python.exitCode() != 0)
            return QString();
        return file;
    }();
    return path;
}

void EngineLoadAndSaveOpenpyxlFile(benchmark::State& state) {
    const QString source = openpyxlFile();
    if (source.isEmpty()) {
        state.SkipWithError("openpyxl is not available");
        return;
    }
    QTemporaryDir out;
    for (auto _ : state) {
        auto app = xl::io::makeApplication();
        xl::OpenOptions options;
        options.readOnly = true;
        auto book = app->open(source, options);
        book->saveAs(out.filePath(u"copy.xlsx"_s));
        book->close();
    }
}
BENCHMARK(EngineLoadAndSaveOpenpyxlFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void EngineLoad(benchmark::State& state) {
    const QString source = sourceFile();
    for (auto _ : state) {
        auto app = xl::io::makeApplication();
        xl::OpenOptions options;
        options.readOnly = true;
        app->open(source, options)->close();
    }
}
BENCHMARK(EngineLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The engine in a process of its own (xlinspect loading and saving), for its peak memory.
void EnginePeakMemory(benchmark::State& state) {
    const QString source = sourceFile();
    QTemporaryDir out;
    long peakKiB = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            const QByteArray in = source.toLocal8Bit(),
                             target = out.filePath(u"copy.xlsx"_s).toLocal8Bit();
            execl(XLINSPECT_PATH, "xlinspect", "--quiet", in.constData(), target.constData(),
                  nullptr);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        peakKiB = usage.ru_maxrss;
    }
    state.counters["peak_MiB"] = double(peakKiB) / 1024;
}
BENCHMARK(EnginePeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void LibxlsxwriterWrite(benchmark::State& state) {
    QTemporaryDir out;
    const QByteArray path = out.filePath(u"xlsxwriter.xlsx"_s).toLocal8Bit();
    std::vector<std::vector<QByteArray>> texts(kRows + 1, std::vector<QByteArray>(kColumns + 1));
    for (int r = 1; r <= kRows; ++r)
        for (int c = 2; c <= kColumns; ++c)
            texts[std::size_t(r)][std::size_t(c)] = cellText(r, c).toUtf8();
    for (auto _ : state) {
        lxw_workbook* wb = workbook_new(path.constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_format* format = workbook_add_format(wb);
        format_set_font_name(format, "ＭＳ 明朝");
        format_set_font_size(format, 10);
        format_set_border(format, LXW_BORDER_THIN);
        for (int r = 1; r <= kRows; ++r) {
            worksheet_write_number(ws, lxw_row_t(r - 1), 0, r, format);
            for (int c = 2; c <= kColumns; ++c)
                worksheet_write_string(ws, lxw_row_t(r - 1), lxw_col_t(c - 1),
                                       texts[std::size_t(r)][std::size_t(c)].constData(), format);
        }
        if (workbook_close(wb) != LXW_NO_ERROR)
            state.SkipWithError("libxlsxwriter failed");
    }
}
BENCHMARK(LibxlsxwriterWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void OpenpyxlLoadAndSave(benchmark::State& state) {
    const QString source = sourceFile();
    QTemporaryDir out;
    for (auto _ : state) {
        QProcess python;
        python.start(
            u"/usr/bin/python3"_s,
            {u"-c"_s,
             u"import sys, openpyxl; openpyxl.load_workbook(sys.argv[1]).save(sys.argv[2])"_s,
             source, out.filePath(u"openpyxl.xlsx"_s)});
        if (!python.waitForFinished(600000) || python.exitCode() != 0) {
            state.SkipWithError("openpyxl is not available");
            break;
        }
    }
}
BENCHMARK(OpenpyxlLoadAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
