#pragma once

// The events whose printed sheets festeria-print-demos makes and prints: copies of the installed
// demos, the banquet of 200 tables (LargeBanquet.h) and the largest event
// (tests/sessions/LargestEvent.h), each taken through the commands that make printed sheets
// (SheetCommands.h), saved, and each printed sheet printed to a PDF of its own.

#include "sessions/LargeGridEvent.h"
#include "support/PdfMeasures.h"
#include "tools/printdemos/AreaPages.h"
#include "tools/printdemos/PrintedSheets.h"
#include "tools/printdemos/SheetCommands.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace printdemos {

struct PrintDemo {
    QString name;          // the event's folder of PDFs and its saved file's base name
    QString installedFile; // the installed demo it copies; empty for an event made anew
    Road road = Road::Standard;
    // The event made anew: on the large grid when its `tables` are set, otherwise on the standard
    // grid with its event's tables (none: not arranged).
    std::function<benchmarks::LargeGridEvent()> plan;
    // The seat-input sheet's design chosen before the commands run; none: the installation's.
    std::optional<int> seatSheetDesign;
    // The seat-named layout drawn too, so that its sheet prints.
    bool seatNamedLayout = false;
};

// What the event holds: its people, guests and arrangement (an installed demo's, or the plan's),
// and the number of its tables.
struct EventContents {
    install::DemoEvent event;
    int tables = 0;
};
EventContents contentsOf(const PrintDemo& demo);

// The installed demos, then the banquet of 200 tables and the largest event.
std::vector<PrintDemo> printDemos();
std::optional<PrintDemo> printDemoNamed(const QString& name);

// A printed sheet and its PDF.
struct PrintedPdf {
    QString book;                  // the event's name, or the report workbook's file name
    QString sheet;                 // the sheet's name in it
    std::optional<SheetKind> kind; // the event's printed sheets have one
    QString pdf;
    // The seat-input sheet's (and its copies') pages, where it prints a list of areas a page each.
    std::optional<AreaPages> areas;
};

struct PrintedEvent {
    QString eventFile; // the saved event
    CommandsTold told;
    QList<PrintedPdf> pdfs;
    QStringList failures; // sheets that printed no PDF, with soffice's output
    QStringList phases;   // the steps of the event's run, each with the seconds it took
};

// Makes the event (or copies the installed demo), runs the commands on it, saves it as
// `folder`/NAME.xlsx, saves ④'s report workbooks into `folder`/NAME and prints each printed sheet
// of the event and, `withReports`, every filled sheet of the report workbooks to
// `folder`/NAME/SHEET.pdf (a report workbook's sheets as "(筆耕用)SHEET.pdf" and
// "(印刷用)SHEET.pdf"), with up to `jobs` soffice runs at once. Throws std::runtime_error when the
// event cannot be made.
PrintedEvent printDemo(const PrintDemo& demo, const QString& folder, int jobs,
                       bool withReports = true);
// The same, printing only the event's printed sheets that `prints` takes (and no report
// workbook): the event is made and saved whole all the same.
PrintedEvent printDemoSheets(const PrintDemo& demo, const QString& folder, int jobs,
                             const std::function<bool(const QString& sheet)>& prints);

// The event's prints as an earlier run saved them in `folder` (its saved workbook, its report
// workbooks and its PDFs), to judge them again without printing: the PDFs missing are its
// failures. Throws std::runtime_error when the event was not saved there.
PrintedEvent savedPrints(const PrintDemo& demo, const QString& folder);

// One line of measures for a sheet's PDF; sizes are type sizes in points.
struct SheetMeasures {
    int pages = 0;
    int words = 0;
    int wordsUnder6 = 0; // words under 6 pt type
    double medianSize = 0;
    double smallestSize = 0;
    int hashes = 0;
    int blankPages = 0;
    double firstSpan = 0;     // the share of its first page that the ink spans
    double leastSpan = 0;     // the least of its pages
    int firstHeadUninked = 0; // words of page 1's title and header band that print no ink
};
SheetMeasures measuresOf(const QList<testsupport::PdfPage>& pages);

} // namespace printdemos
