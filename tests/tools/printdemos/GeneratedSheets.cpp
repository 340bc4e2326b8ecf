/*
 * Writes a generated event to a workbook in a temporary folder, opens a program session on it and
 * builds the printed sheets there, for tests to read from the session.
 */
#include "GeneratedSheets.h"

#include "PrintedPages.h"
#include "sessions/MasterEvent.h"
#include "tools/printdemos/SheetCommands.h"
#include "xl/model/Workbook.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace testing_pages {

GeneratedSheets generatedSheets(unsigned seed, int number) {
    // The result owns the folder, which is deleted with it, so the files last as long as the
    // caller keeps the result.
    GeneratedSheets made{printdemos::generatedEvent(seed, number),
                         {},
                         std::make_unique<QTemporaryDir>(),
                         nullptr,
                         {}};
    const printdemos::PrintDemo& demo = made.generated.demo;
    if (!demo.plan)
        return made;
    made.plan = demo.plan();
    const QDir folder(made.folder->path());
    const QString file = folder.filePath(u"event.xlsx"_s);
    // Saved first, as the session works on this file.
    benchmarks::writeEventFromMaster(made.plan.event, file)->edited().save();
    made.session = sessionOn(file);
    if (demo.seatSheetDesign)
        benchmarks::chooseSeatSheetDesign(*made.session, *demo.seatSheetDesign);
    const QString reports = folder.filePath(u"reports"_s);
    QDir().mkpath(reports);
    made.warnings = printdemos::makePrintedSheets(*made.session, demo.road, reports).warnings;
    return made;
}

} // namespace testing_pages
