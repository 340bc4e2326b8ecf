// The calligraphy workbook that ④ saves beside the event, printed by LibreOffice in the Japanese
// locale: its header's date (&D) prints as that locale writes a date, year first.

#include "PrintedPages.h"
#include "tools/printdemos/SheetCommands.h"

#include <QDate>
#include <QDir>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

class CalligraphyHeader : public PrintedPagesTest {};

TEST_F(CalligraphyHeader, TheHeaderPrintsTheDayOfPrintingYearFirst) {
    auto session = demoSession(u"Demo-婚礼-配列型.xlsx"_s);
    const QString reports = QDir(folderPath()).filePath(u"reports"_s);
    QDir().mkpath(reports);
    printdemos::makePrintedSheets(*session, printdemos::Road::Standard, reports);
    const QStringList made = QDir(reports).entryList({u"*(筆耕用).xlsx"_s}, QDir::Files);
    ASSERT_EQ(made.size(), 1) << QDir(reports).entryList().join(u' ').toStdString();
    const QDate before = QDate::currentDate();
    const PrintedPages printed = print(QDir(reports).filePath(made.front()), u"新郎家"_s);
    const QDate after = QDate::currentDate();
    ASSERT_FALSE(printed.pages.isEmpty());
    const QStringList words = printed.texts();
    EXPECT_TRUE(words.contains(before.toString(u"yyyy/MM/dd"_s)) ||
                words.contains(after.toString(u"yyyy/MM/dd"_s)))
        << words.mid(0, 8).join(u' ').toStdString();
}

} // namespace
} // namespace testing_pages
