#pragma once

// The printed sheets of the goal tests' events: each event taken through the commands that make
// its printed sheets and printed one sheet a PDF (tools/printdemos' printDemo) into the test folder
// FESTERIA_PRINTED_FOLDER, once for all tests (`--print`), and each PDF measured once a process.

#include "support/PdfMeasures.h"
#include "tools/printdemos/GuestNames.h"
#include "tools/printdemos/PrintedSheets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace testing_printed {

// The wedding demo of eight tables and the banquet of 200 tables and 1,500 guests.
inline const QString kWedding = QStringLiteral("Demo-婚礼-配列型");
inline const QString kBanquet = QStringLiteral("宴会-200卓");
// The other installed demos, printed for the comparison with LibreOffice's print: the wedding of
// linked tables, the simulated wedding, the golden wedding and the ceremony.
inline const QString kLinkedWedding = QStringLiteral("Demo-婚礼-連結サンプル");
inline const QString kSimulatedWedding = QStringLiteral("Demo-シミュレート-招待者設定済");
inline const QString kGoldenWedding = QStringLiteral("Demo-宴会-金婚式");
inline const QString kCeremony = QStringLiteral("Demo-宴会-.記念式典");
// The largest event (625 tables on the large grid), of which only the sheets of
// largestWeddingSheets() print: LibreOffice takes half a minute to open it for each sheet, and
// twenty minutes for them all.
inline const QString kLargestWedding = QStringLiteral("最大の婚礼");
QStringList largestWeddingSheets();

// Whether LibreOffice and poppler's tools are installed.
bool toolsAvailable();

// Prints the seven events afresh; false when one could not be made or printed (told on stderr).
bool printEvents();

struct PrintedSheet {
    QString name;
    printdemos::SheetKind kind;
    QList<testsupport::PdfPage> pages;
};

// The printed sheets of `event` in the workbook's order, printed first when `--print` has not.
const std::vector<PrintedSheet>& printedSheets(const QString& event);
// What the commands warned of, and the sheets that printed no PDF.
QStringList warnings(const QString& event);

// The parts of the names of `event`'s principals and guests that show a name in print
// (printdemos::guestNameParts).
QStringList guestNameParts(const QString& event);

// The printed words of a sheet that hold a guest's name, and their heights.
printdemos::NameWords nameWords(const PrintedSheet& sheet, const QStringList& nameParts);

} // namespace testing_printed
