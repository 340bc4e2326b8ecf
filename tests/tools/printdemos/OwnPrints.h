#pragma once

// A saved event's printed sheets printed by the program's own renderer (ui/print), each alone to
// a PDF of its own as festeria-print-demos has LibreOffice print it, so that the two prints of a
// sheet can be compared page by page (support/PrintComparison.h).

#include "support/PdfMeasures.h"
#include "support/PrintComparison.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace xl {
class Application;
class Workbook;
} // namespace xl

namespace testing_printed {

// A sheet's pages as the program prints it, and how LibreOffice's print of it reads against them.
struct OwnPrint {
    QList<testsupport::PdfPage> pages;
    testsupport::OtherPrint other;
};

class OwnPrints {
public:
    // Opens the saved event read-only; throws std::runtime_error when it cannot.
    explicit OwnPrints(const QString& eventFile);
    ~OwnPrints();

    // The measured pages of `sheet` printed alone (none when it prints none), and where its cells
    // start and its header stands; LibreOffice's words passed over are left to the caller.
    OwnPrint printOf(const QString& sheet);
    // Where LibreOffice's pages of `sheet` differ from the program's print of it
    // (testsupport::printDifferences), the words support/PrintedSheetDifferences.h lists and those
    // `alsoPassedOver` names passed over; none for a sheet left out of the comparison.
    QStringList differencesFrom(const QString& sheet, const QList<testsupport::PdfPage>& theirs,
                                const std::function<bool(const QString&)>& alsoPassedOver = {});

private:
    std::unique_ptr<xl::Application> application_;
    std::shared_ptr<xl::Workbook> book_;
    QTemporaryDir folder_;
    int printed_ = 0;
};

} // namespace testing_printed
