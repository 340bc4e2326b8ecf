/*
 * Prints whole events to PDFs in a folder that outlives the process, and reads them back as
 * measured pages. Each event's subfolder also gets two text files, the warnings and then the list
 * of sheets; the presence of that list is what tells `printedSheets` that it need not print again.
 * Measured pages are kept in memory for the rest of the process, so a later change to the PDFs
 * goes unseen there. `printEvents` prints regardless of what is already in the folder.
 */
#include "PrintedEvents.h"

#include "install/DemoEvents.h"
#include "support/LibreOffice.h"
#include "tools/printdemos/LargeBanquet.h"
#include "tools/printdemos/PrintDemos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <exception>
#include <iostream>
#include <map>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace testing_printed {
namespace {

QString folder() {
    return QStringLiteral(FESTERIA_PRINTED_FOLDER);
}

QString listingOf(const QString& event) {
    return QDir(folder()).filePath(event + u"/printed-sheets.txt"_s);
}

QString warningsOf(const QString& event) {
    return QDir(folder()).filePath(event + u"/warnings.txt"_s);
}

void writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((lines.join(u'\n') + u'\n').toUtf8());
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Drops the empty piece after the last line break. An empty list is written as a lone line
    // break, which splits into two empty strings and so reads back as an empty list.
    lines.removeAll(QString());
    return lines;
}

// Prints `event` and lists its printed sheets, the listing last, so that a listing names a
// finished print.
bool printEvent(const QString& event) {
    // Without this, a print that throws would leave an earlier run's listing to pass for its own.
    QFile::remove(listingOf(event));
    try {
        const auto demo = printdemos::printDemoNamed(event);
        if (!demo)
            throw std::runtime_error("no such event");
        const printdemos::PrintedEvent printed =
            event == kLargestWedding
                ? printdemos::printDemoSheets(
                      *demo, folder(), 2,
                      [](const QString& sheet) { return largestWeddingSheets().contains(sheet); })
                : printdemos::printDemo(*demo, folder(), 2, false);
        QStringList sheets;
        for (const printdemos::PrintedPdf& pdf : printed.pdfs)
            sheets << pdf.sheet;
        // The sheets that failed join the warnings rather than making the function return false;
        // only an exception does that.
        writeLines(warningsOf(event), printed.told.warnings + printed.failures);
        writeLines(listingOf(event), sheets);
        return true;
    } catch (const std::exception& failure) {
        std::cerr << event.toStdString() << ": " << failure.what() << '\n';
        return false;
    }
}

} // namespace

QStringList largestWeddingSheets() {
    return {QStringLiteral("3.1席次表(印刷用)"), QStringLiteral("3.3引出物注文表")};
}

bool toolsAvailable() {
    return testsupport::libreOfficeAvailable() && testsupport::pdfMeasuringToolsAvailable();
}

bool printEvents() {
    bool printed = true;
    for (const QString& event : {kWedding, kBanquet, kLinkedWedding, kSimulatedWedding,
                                 kGoldenWedding, kCeremony, kLargestWedding})
        printed = printEvent(event) && printed;
    return printed;
}

const std::vector<PrintedSheet>& printedSheets(const QString& event) {
    // References into a std::map stay valid as other events are added, so callers may hold the
    // returned list while asking for another event.
    static std::map<QString, std::vector<PrintedSheet>> measured;
    const auto known = measured.find(event);
    if (known != measured.end())
        return known->second;
    // If this print fails there is still no listing; the event is then remembered as having no
    // sheets and is not tried again in this process.
    if (!QFile::exists(listingOf(event)))
        printEvent(event);
    std::vector<PrintedSheet> sheets;
    for (const QString& name : readLines(listingOf(event))) {
        const QString pdf = QDir(folder()).filePath(event + u'/' + name + u".pdf"_s);
        sheets.push_back({name, *printdemos::printedKind(name), testsupport::measurePdf(pdf)});
    }
    return measured.emplace(event, std::move(sheets)).first->second;
}

QStringList warnings(const QString& event) {
    // Called for its effect: it prints the event if need be, so that the warnings file is there to
    // read.
    printedSheets(event);
    return readLines(warningsOf(event));
}

QStringList guestNameParts(const QString& event) {
    install::DemoEvent people;
    if (event == kBanquet)
        people = printdemos::largeBanquet().event;
    for (const install::DemoEvent& demo : install::demoEvents())
        if (QFileInfo(demo.fileName).completeBaseName() == event)
            people = demo;
    return printdemos::guestNameParts(people);
}

printdemos::NameWords nameWords(const PrintedSheet& sheet, const QStringList& nameParts) {
    return printdemos::nameWords(sheet.pages, nameParts);
}

} // namespace testing_printed
