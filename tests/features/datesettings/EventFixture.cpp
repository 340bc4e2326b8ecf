#include "EventFixture.h"

#include "workbook/binding/HistoryLine.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace datesettings_testing {

const installation::SheetPasswords& installedPasswords() {
    static const installation::SheetPasswords passwords =
        installation::SheetPasswords::readFile(QStringLiteral(FESTERIA_SHEET_PASSWORDS));
    return passwords;
}

InstalledBookTest::InstalledBookTest()
    : app(xl::io::makeApplication())
    , bindings(installedPasswords(), log) {
    app->setUserName(u"tester"_s);
}

InstalledBookTest::~InstalledBookTest() {
    if (bound == &bindings.edited)
        bindings.hensyuuFileNothing();
    else if (bound == &bindings.master)
        bindings.orgFileNothingMent();
}

std::shared_ptr<xl::Workbook> InstalledBookTest::openCopy(const QString& fileName) {
    const QString source = QStringLiteral(FESTERIA_PROGRAM_FOLDER) + u'/' + fileName;
    const QString copy = QDir(dir_.path()).filePath(fileName);
    if (!QFile::copy(source, copy))
        throw std::runtime_error("the installed workbook cannot be copied");
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return app->open(copy);
}

void InstalledBookTest::openEvent() {
    book = openCopy(u"Demo-婚礼-配列型.xlsx"_s);
    bindings.mainInstance = app.get();
    bindings.edited.name = book->name();
    if (!bindings.hensyuuFileSet())
        throw std::runtime_error("the demo cannot be bound");
    bound = &bindings.edited;
}

void InstalledBookTest::openMaster() {
    book = openCopy(u"Marivela(OrgV4).xlsx"_s);
    bindings.maintenanceInstance = app.get();
    bindings.master.name = book->name();
    bindings.orgFileSetMent();
    bound = &bindings.master;
}

xl::Worksheet& InstalledBookTest::sheet(binding::Sheet sheet) const {
    return bound->sheet(sheet);
}

void InstalledBookTest::appendHistory(const QString& message) {
    binding::appendHistoryLine(sheet(binding::Sheet::Kihon), message, app->userName(),
                               QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
}

QStringList InstalledBookTest::historyMessages() const {
    xl::Worksheet& first = sheet(binding::Sheet::Kihon);
    QStringList messages;
    const int last = binding::lastHistoryLineRow(first);
    for (int row = firstsheet::kFirstHistoryRow; row <= last; ++row)
        if (firstsheet::isHistoryRow(row) && !first.cellValue(row, 2).isEmpty())
            messages << first.cellValue(row, 4).toString();
    return messages;
}

} // namespace datesettings_testing
