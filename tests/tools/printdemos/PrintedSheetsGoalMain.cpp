// The main of the printed sheets' goal tests: `--print` prints the events afresh into the test
// folder (ctest runs it first, as the fixture printed_sheets); otherwise the tests run on what
// it printed. `--compare FOLDER` compares every printed sheet of the events that
// scripts/print-demos printed into FOLDER (FOLDER/EVENT.xlsx and FOLDER/EVENT/SHEET.pdf) with the
// program's own print of it, as the comparison test compares the goal tests' events, tells the
// differences (the first 20 of each sheet, every one with `--all` after FOLDER) and ends with 1
// when there are any.

#include "OwnPrints.h"
#include "PrintedEvents.h"
#include "support/PrintedSheetDifferences.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

int compareFolder(const QString& folder, qsizetype shownPerSheet) {
    int differing = 0;
    for (const QFileInfo& event :
         QDir(folder).entryInfoList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name)) {
        testing_printed::OwnPrints ours(event.filePath());
        const QDir pdfs(QDir(folder).filePath(event.completeBaseName()));
        for (const QFileInfo& pdf :
             pdfs.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
            const QString sheet = pdf.completeBaseName();
            if (sheet.startsWith(u'(')) // a report workbook's sheet, of a workbook of its own
                continue;
            if (testsupport::leftOutOfComparison(sheet)) {
                std::printf("%s / %s: left out\n", qPrintable(event.completeBaseName()),
                            qPrintable(sheet));
                continue;
            }
            const QStringList faults =
                ours.differencesFrom(sheet, testsupport::measurePdf(pdf.filePath()));
            std::printf("%s / %s: %lld differences\n", qPrintable(event.completeBaseName()),
                        qPrintable(sheet), static_cast<long long>(faults.size()));
            for (const QString& fault : faults.mid(0, shownPerSheet))
                std::printf("    %s\n", qPrintable(fault));
            differing += faults.isEmpty() ? 0 : 1;
        }
    }
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--print") == 0) {
        // Without LibreOffice or poppler the tests skip: there is nothing to print.
        if (!testing_printed::toolsAvailable())
            return 0;
        return testing_printed::printEvents() ? 0 : 1;
    }
    if ((argc == 3 || (argc == 4 && std::strcmp(argv[3], "--all") == 0)) &&
        std::strcmp(argv[1], "--compare") == 0)
        return compareFolder(QString::fromLocal8Bit(argv[2]), argc == 4 ? -1 : 20);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
