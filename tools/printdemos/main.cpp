// festeria-print-demos: every printed sheet of the demo events, the banquet of 200 tables, the
// largest event and the generated events (GeneratedEvents.h), made by the program's own commands
// and printed by LibreOffice, one PDF a sheet, with each PDF's measures and its verdicts against
// the print goals (scripts/print-demos runs it; PrintDemos.h tells what it does).
#include "tools/printdemos/GeneratedEvents.h"
#include "tools/printdemos/PrintDemos.h"
#include "tools/printdemos/PrintVerdicts.h"
#include "xl/core/LargePages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString tableLine(const QStringList& cells) {
    return u"| "_s + cells.join(u" | "_s) + u" |"_s;
}

QString percent(double share) {
    return QString::number(share * 100, 'f', 1) + u" %"_s;
}

// The pages of every PDF, `jobs` PDFs at once: poppler takes long over a page of thousands of
// words.
std::vector<QList<testsupport::PdfPage>>
measuredInParallel(const QList<printdemos::PrintedPdf>& pdfs, int jobs) {
    std::vector<QList<testsupport::PdfPage>> pages(std::size_t(pdfs.size()));
    std::atomic<qsizetype> next = 0;
    std::vector<std::thread> measurers;
    for (int i = 0; i < std::max(jobs, 1); ++i)
        measurers.emplace_back([&] {
            for (qsizetype n = next++; n < pdfs.size(); n = next++)
                pages[std::size_t(n)] = testsupport::measurePdf(pdfs[n].pdf);
        });
    for (std::thread& measurer : measurers)
        measurer.join();
    return pages;
}

QString sheetOf(const printdemos::PrintedPdf& pdf) {
    return pdf.kind ? pdf.sheet : pdf.book + u" / "_s + pdf.sheet;
}

void writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((lines.join(u'\n') + u'\n').toUtf8());
}

// The measures of every PDF of the event, as a table to read and as OUT/EVENT/measures.tsv.
QString measuresTable(const printdemos::PrintDemo& demo, const printdemos::PrintedEvent& printed,
                      const std::vector<QList<testsupport::PdfPage>>& pages,
                      const QString& folder) {
    QStringList lines{tableLine({u"event"_s, u"sheet"_s, u"pages"_s, u"words"_s, u"< 6 pt"_s,
                                 u"smallest pt"_s, u"median pt"_s, u"###"_s, u"blank"_s,
                                 u"span p. 1"_s, u"least span"_s, u"no ink p. 1"_s})};
    lines << tableLine(QStringList(12, u"---"_s));
    QStringList tsv{u"event\tbook\tsheet\tpages\twords\tunder6\tsmallest\tmedian\thashes\tblank\t"
                    u"span1\tleastspan\tuninked1"_s};
    for (qsizetype i = 0; i < printed.pdfs.size(); ++i) {
        const printdemos::PrintedPdf& pdf = printed.pdfs[i];
        const printdemos::SheetMeasures m = printdemos::measuresOf(pages[std::size_t(i)]);
        lines << tableLine({demo.name, sheetOf(pdf), QString::number(m.pages),
                            QString::number(m.words), QString::number(m.wordsUnder6),
                            QString::number(m.smallestSize, 'f', 1),
                            QString::number(m.medianSize, 'f', 1), QString::number(m.hashes),
                            QString::number(m.blankPages), percent(m.firstSpan),
                            percent(m.leastSpan), QString::number(m.firstHeadUninked)});
        tsv << QStringList{demo.name,
                           pdf.book,
                           pdf.sheet,
                           QString::number(m.pages),
                           QString::number(m.words),
                           QString::number(m.wordsUnder6),
                           QString::number(m.smallestSize, 'f', 2),
                           QString::number(m.medianSize, 'f', 2),
                           QString::number(m.hashes),
                           QString::number(m.blankPages),
                           QString::number(m.firstSpan, 'f', 4),
                           QString::number(m.leastSpan, 'f', 4),
                           QString::number(m.firstHeadUninked)}
                   .join(u'\t');
    }
    writeLines(QDir(folder).filePath(demo.name + u"/measures.tsv"_s), tsv);
    return lines.join(u'\n');
}

// The verdicts on every PDF of the event, as lines to read and as OUT/EVENT/verdicts.tsv.
QStringList verdictLines(const printdemos::PrintDemo& demo, const printdemos::PrintedEvent& printed,
                         const std::vector<QList<testsupport::PdfPage>>& pages,
                         const QString& folder) {
    const printdemos::EventContents contents = printdemos::contentsOf(demo);
    QStringList shown;
    QStringList tsv{u"event\tsheet\tfault\tcount\tdetail"_s};
    for (qsizetype i = 0; i < printed.pdfs.size(); ++i) {
        const printdemos::PrintedPdf& pdf = printed.pdfs[i];
        for (const printdemos::Verdict& v : printdemos::verdictsOf(
                 contents, sheetOf(pdf), pdf.kind, pages[std::size_t(i)], pdf.areas)) {
            shown << u"   fault: %1: %2 (%3) %4"_s.arg(v.sheet, v.fault).arg(v.count).arg(v.detail);
            tsv << QStringList{demo.name, v.sheet, v.fault, QString::number(v.count),
                               QString(v.detail).replace(u'\t', u' ')}
                       .join(u'\t');
        }
    }
    writeLines(QDir(folder).filePath(demo.name + u"/verdicts.tsv"_s), tsv);
    return shown;
}

// The event named `name`: a demo, or a generated event (told what it is in `description`).
std::optional<printdemos::PrintDemo> eventNamed(const QString& name, QString& description) {
    if (const auto generated = printdemos::generatedEventNamed(name)) {
        description = generated->description;
        return generated->demo;
    }
    return printdemos::printDemoNamed(name);
}

} // namespace

int main(int argc, char** argv) {
    xl::useLargePagesForHeap(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Makes every printed sheet of the demo events, a banquet of 200 tables and the largest "
        "event with the program's own commands, saves each event as OUT/EVENT.xlsx and prints "
        "each printed sheet to OUT/EVENT/SHEET.pdf through LibreOffice, with its measures in "
        "OUT/EVENT/measures.tsv."_s);
    parser.addHelpOption();
    const QCommandLineOption list(u"list"_s, u"Lists the events and ends."_s);
    const QCommandLineOption jobs(u"jobs"_s, u"soffice runs at once (default 2)."_s, u"N"_s,
                                  u"2"_s);
    const QCommandLineOption generated(
        u"generated"_s,
        u"With --list: lists N generated events (gen-SEED-1 …) in place of the demos."_s, u"N"_s);
    const QCommandLineOption seed(u"seed"_s, u"The generated events' seed (default 1)."_s, u"S"_s,
                                  u"1"_s);
    const QCommandLineOption describe(
        u"describe"_s, u"With --generated: tells what each generated event is, and ends."_s);
    const QCommandLineOption only(u"only"_s, u"With --generated: event K alone."_s, u"K"_s);
    parser.addOption(list);
    parser.addOption(jobs);
    parser.addOption(generated);
    parser.addOption(seed);
    parser.addOption(only);
    parser.addOption(describe);
    const QCommandLineOption seatNamed(
        u"seat-named"_s, u"Draws each event's seat-named layout too, so that it prints."_s);
    parser.addOption(seatNamed);
    const QCommandLineOption rejudge(
        u"rejudge"_s,
        u"Judges again the saved books and PDFs an earlier run wrote into FROM, printing nothing, "
        "and writes the measures and verdicts into OUT."_s,
        u"FROM"_s);
    parser.addOption(rejudge);
    parser.addPositionalArgument(u"OUT"_s, u"The folder of the saved events and their PDFs."_s);
    parser.addPositionalArgument(u"EVENT"_s, u"The events to print (default: all)."_s,
                                 u"[EVENT...]"_s);
    parser.process(application);
    QTextStream out(stdout);
    if ((parser.isSet(list) || parser.isSet(describe)) && parser.isSet(generated)) {
        const unsigned s = parser.value(seed).toUInt();
        const int count = parser.value(generated).toInt();
        for (int k = 1; k <= count; ++k)
            if (!parser.isSet(only) || parser.value(only).toInt() == k)
                out << (parser.isSet(describe) ? printdemos::generatedEvent(s, k).description
                                               : printdemos::generatedEventName(s, k))
                    << '\n';
        return 0;
    }
    if (parser.isSet(list)) {
        for (const printdemos::PrintDemo& demo : printdemos::printDemos())
            out << demo.name << '\n';
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        parser.showHelp(2);
    const QString folder = QDir(arguments.front()).absolutePath();
    QDir().mkpath(folder);
    std::vector<std::pair<printdemos::PrintDemo, QString>> demos;
    for (const QString& name : arguments.mid(1)) {
        QString description;
        const auto demo = eventNamed(name, description);
        if (!demo) {
            std::fprintf(stderr, "festeria-print-demos: no event %s (--list names them)\n",
                         qPrintable(name));
            return 2;
        }
        demos.emplace_back(*demo, description);
    }
    if (demos.empty())
        for (const printdemos::PrintDemo& demo : printdemos::printDemos())
            demos.emplace_back(demo, QString());
    for (auto& [demo, description] : demos)
        demo.seatNamedLayout = parser.isSet(seatNamed);
    int failed = 0;
    for (const auto& [demo, description] : demos) {
        out << "== " << demo.name << '\n';
        if (!description.isEmpty())
            out << "   event: " << description << '\n';
        out.flush();
        try {
            QDir().mkpath(QDir(folder).filePath(demo.name));
            const printdemos::PrintedEvent printed =
                parser.isSet(rejudge)
                    ? printdemos::savedPrints(demo, QDir(parser.value(rejudge)).absolutePath())
                    : printdemos::printDemo(demo, folder, parser.value(jobs).toInt());
            for (const QString& phase : printed.phases)
                out << "   " << phase << '\n';
            for (const QString& command : printed.told.commands)
                out << "   " << command << '\n';
            for (const QString& shown : printed.told.shown)
                out << "   shown: " << QString(shown).replace(u'\n', u' ').replace(u'\r', u' ')
                    << '\n';
            for (const QString& warning : printed.told.warnings)
                out << "   warned: " << QString(warning).replace(u'\n', u' ') << '\n';
            for (const QString& failure : printed.failures)
                out << "   not printed: " << failure << '\n';
            failed += !printed.failures.isEmpty();
            const std::vector<QList<testsupport::PdfPage>> pages =
                measuredInParallel(printed.pdfs, parser.value(jobs).toInt());
            out << measuresTable(demo, printed, pages, folder) << '\n';
            for (const QString& verdict : verdictLines(demo, printed, pages, folder))
                out << verdict << '\n';
        } catch (const std::exception& e) {
            out << "   failed: " << e.what() << '\n';
            ++failed;
        }
        out.flush();
    }
    return failed == 0 ? 0 : 1;
}
