#include "PrintFixture.h"

#include "features/seatsheet/SheetGenerator.h"
#include "install/CellMaps.h"
#include "install/DemoEvents.h"
#include "install/DemoWorkbook.h"
#include "install/Installation.h"
#include "install/SheetPasswords.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/binding/SheetNames.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace printsheets::testing {
namespace {

// The passwords with which the build protected the installed workbooks.
const install::SheetPasswords& passwords() {
    return testsupport::installedSheetPasswords();
}

QString password(install::SheetRole role) {
    return passwords().password(role);
}

// The master's sheets unprotected, each with its role's password (none for a sheet protected
// without one).
void unprotectMaster(xl::Workbook& book) {
    for (const install::SheetMap& s : install::masterMap().sheets)
        book.sheet(s.nameIn(install::Mode::Wedding))
            ->unprotect(s.role ? password(*s.role) : QString());
}

// Twelve tables, four a grid row on rows 1, 3 and 5; the second row is shifted, table 6 is two
// tables linked across and table 11 two stacked.
install::DemoEvent twelveTables() {
    install::DemoEvent e = install::demoEvents().front();
    e.seatsPerTable = 8;
    e.tables.clear();
    const char16_t* names[] = {u"桜", u"椿", u"楓", u"菫",   u"桔梗", u"撫子",
                               u"萩", u"藤", u"蓮", u"菖蒲", u"牡丹", u"百合"};
    for (int i = 0; i < 12; ++i) {
        install::DemoTable t{
            i + 1, QString::fromUtf16(names[i]), 1 + 2 * (i / 4), 1 + 2 * (i % 4), 1, 1};
        if (t.number == 6)
            t.linkType = 2, t.linkCount = 2;
        if (t.number == 11)
            t.linkType = 3, t.linkCount = 2;
        e.tables.push_back(t);
    }
    return e;
}

void generateSeatSheet(xl::Workbook& book, const std::shared_ptr<xl::Worksheet>& kanri,
                       const install::DemoEvent& e) {
    using namespace workbook::names;
    std::vector<seatsheet::ArrangedTable> tables;
    for (const install::DemoTable& t : e.tables)
        tables.push_back({t.number,
                          {t.gridRow, t.gridColumn, t.gridRow == 3},
                          seatsheet::TableLink::fromStored(t.linkType, t.linkCount)});
    auto attributes = book.sheet(kTblZokusei.toString());
    attributes->range(u"W2").setLiteral(u"1"_s); // grid row 3 is shifted
    seatsheet::SheetSettings settings;
    settings.designCode = 1;
    settings.seatsPerTable = e.seatsPerTable;
    settings.headTable = true;
    const seatsheet::EventSheets sheets{
        book.sheet(kSekiji.toString()), book.sheet(kSyukei.toString()),
        book.sheet(kSekifuda.toString()), attributes, book.sheet(kKihonWedding.toString())};
    seatsheet::SheetGenerator generator(
        sheets, seatsheet::TemplateSheet(kanri, password(install::SheetRole::Templates)), {});
    generator.generate(tables, settings);
}

// The layout drawing's groups as the print sheets find them: the head table "Smb1", then table
// n as "Smb<n + 1>".
void drawGroups(xl::Worksheet& layout, int tables) {
    for (int n = 1; n <= tables + 1; ++n) {
        xl::drawing::Shape shape = layout.shapes().addShape(1, 40.0 * n, 40, 30, 30);
        shape.setName(u"Smb"_s + QString::number(n));
    }
}

} // namespace

PrintFixture::PrintFixture()
    : engine(xl::io::makeApplication()) {
    environment = testsupport::openInstalled(*engine, install::Installation::environmentFile());
    event = testsupport::openInstalled(*engine,
                                       install::Installation::masterFile(install::Mode::Wedding));
    const install::DemoEvent e = twelveTables();
    install::writeDemoEvent(*event, install::masterMap(), passwords(), e, u"[Org]test"_s);
    // The sheets open to the program's writes, as a command finds them.
    unprotectMaster(*event);
    auto kanri = environment->sheet(u"管理"_s);
    kanri->unprotect(password(install::SheetRole::Templates));
    generateSeatSheet(*event, kanri, e);
    drawGroups(*event->sheet(workbook::names::kLayout.toString()), kTables);
    engine->activateWorkbook(*event);

    PrintBook book;
    book.edited = event;
    book.kanri = kanri;
    book.seatInputPassword = password(install::SheetRole::SeatInput);
    book.templatesPassword = password(install::SheetRole::Templates);
    book.userName = u"テスト"_s;
    book.now = [] {
        return QDateTime(QDate(2027, 4, 1), QTime(10, 0));
    };
    controller = std::make_unique<PrintSheets>(book, prompt);
}

PrintFixture::~PrintFixture() = default;

void PrintFixture::open() {
    controller->load();
}

bool PrintFixture::buildConfirmed(PrintSheet which) {
    prompt.answer(ui::Answer::Ok);
    return controller->build(which);
}

xl::Worksheet& PrintFixture::sheet(QStringView name) const {
    return *event->sheet(name.toString());
}

std::string PrintFixture::formula(QStringView sheetName, int row, int column) const {
    return sheet(sheetName).cells(row, column).formulaR1C1().toStdString();
}

xl::Value PrintFixture::value(QStringView sheetName, QStringView a1) const {
    return sheet(sheetName).range(a1).value();
}

int PrintFixture::sheetIndex(QStringView name) const {
    return sheet(name).index();
}

} // namespace printsheets::testing
