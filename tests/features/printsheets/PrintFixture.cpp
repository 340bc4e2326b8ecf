#include "PrintFixture.h"

#include "features/seatsheet/SheetGenerator.h"
#include "install/CellMaps.h"
#include "install/DemoEvents.h"
#include "install/DemoWorkbook.h"
#include "install/Installation.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestColumns.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace printsheets::testing {
namespace {

// The passwords with which the build protected the installed workbooks.
const installation::SheetPasswords& passwords() {
    return testsupport::installedSheetPasswords();
}

QString password(installation::SheetRole role) {
    return passwords().password(role);
}

// The master's sheets unprotected, each with its role's password (none for a sheet protected
// without one).
void unprotectMaster(xl::Workbook& book) {
    for (const install::SheetMap& s : install::masterMap().sheets)
        book.sheet(s.nameIn(installation::Mode::Wedding))
            ->unprotect(s.role ? password(*s.role) : QString());
}

} // namespace

FixtureEvent twelveTables() {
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
    return {e, {3}, 1};
}

FixtureEvent packedEvent(int tables, int perRow, int seats) {
    install::DemoEvent e = install::demoEvents().front();
    e.seatsPerTable = seats;
    e.tables.clear();
    e.guests.clear();
    const char16_t* surnames[] = {u"佐藤", u"鈴木", u"高橋", u"田中", u"伊藤", u"渡辺",
                                  u"山本", u"中村", u"小林", u"加藤", u"吉田", u"山田"};
    const char16_t* givenNames[] = {u"太郎", u"花子", u"健一", u"美咲", u"翔太",
                                    u"陽菜", u"大輔", u"結衣", u"直樹", u"彩"};
    for (int t = 1; t <= tables; ++t) {
        e.tables.push_back({t, u"卓"_s + QString::number(t), 1 + 2 * ((t - 1) / perRow),
                            1 + (t - 1) % perRow, 1, 1});
        for (int seat = 1; seat <= seats; ++seat) {
            const int n = (t - 1) * seats + seat;
            install::DemoGuest g;
            g.name = {QString::fromUtf16(surnames[n % 12]),
                      QString::fromUtf16(givenNames[(n / 12) % 10]), u"サトウ"_s, u"タロウ"_s};
            g.category = u"友人"_s;
            g.side = n % 2 ? u"新郎側"_s : u"新婦側"_s;
            g.relation = u"大学友人"_s;
            g.attendance = u"○"_s;
            g.dish = u"洋"_s;
            g.gift = u"A"_s;
            g.table = t;
            g.seat = seat;
            e.guests.push_back(g);
        }
    }
    return {e, {}, 1};
}

FixtureEvent placedEvent(const std::vector<GridPlace>& places, int seats, bool longNames) {
    FixtureEvent shape = packedEvent(int(places.size()), 1, seats);
    const char16_t* surnames[] = {u"武者小路", u"勅使河原", u"長宗我部",   u"東三条院",
                                  u"五百旗頭", u"小比類巻", u"左衛門三郎", u"一番ヶ瀬"};
    const char16_t* givenNames[] = {u"喜三郎", u"宗一郎", u"佐知子", u"由美子", u"健太郎"};
    const QString title = u"株式会社フェステリア食品　営業本部第二営業部部長"_s; // 24 characters
    for (std::size_t i = 0; i < places.size(); ++i) {
        shape.event.tables[i].gridRow = places[i].row;
        shape.event.tables[i].gridColumn = places[i].column;
    }
    if (!longNames)
        return shape;
    int n = 0;
    for (install::DemoGuest& g : shape.event.guests) {
        g.name.surname = QString::fromUtf16(surnames[n % 8]);
        g.name.givenName = QString::fromUtf16(givenNames[(n / 8) % 5]);
        g.relation = title.left(12 + n % 13);
        ++n;
    }
    return shape;
}

namespace {

void generateSeatSheet(xl::Workbook& book, const std::shared_ptr<xl::Worksheet>& kanri,
                       const FixtureEvent& shape) {
    using namespace binding::names;
    const install::DemoEvent& e = shape.event;
    const auto shifted = [&](int row) {
        return std::find(shape.shiftedRows.begin(), shape.shiftedRows.end(), row) !=
               shape.shiftedRows.end();
    };
    std::vector<seatsheet::ArrangedTable> tables;
    int columns = 0;
    for (const install::DemoTable& t : e.tables) {
        tables.push_back({t.number,
                          {t.gridRow, t.gridColumn, shifted(t.gridRow)},
                          seatblocks::TableLink::fromStored(t.linkType, t.linkCount)});
        columns = std::max(columns, t.gridColumn);
    }
    auto attributes = book.sheet(kTblZokusei.toString());
    for (int row : shape.shiftedRows)
        attributes->cells(2, 20 + row).setLiteral(u"1"_s);
    seatsheet::SheetSettings settings;
    settings.designCode = shape.designCode;
    settings.seatsPerTable = e.seatsPerTable;
    settings.headTable = true;
    if (columns > 9 || e.tables.size() > 135)
        settings.maxTableNumber = 625; // the large grid
    const seatsheet::EventSheets sheets{
        book.sheet(kSekiji.toString()), book.sheet(kSyukei.toString()),
        book.sheet(kSekifuda.toString()), attributes, book.sheet(kKihonWedding.toString())};
    // The guest list's columns as the program reads them: the master's list carries the optional
    // groups of variant "1".
    seatsheet::FillerChoices choices;
    choices.guest = guests::shiftedToVariant(guests::standardGuestColumns(), u"1", false);
    // The event's dish and gift symbols, as the arrangement dialog hands them to the generator.
    const auto settingsSheet = book.sheet(kShikijo.toString());
    for (int i = 0; i < 9; ++i)
        choices.dishSymbols[std::size_t(i)] = settingsSheet->cells(4 + i, 2).value().toString();
    for (int i = 0; i < 10; ++i)
        choices.giftSymbols[std::size_t(i)] = settingsSheet->cells(21 + i, 2).value().toString();
    seatsheet::SheetGenerator generator(
        sheets, seatsheet::TemplateSheet(kanri, password(installation::SheetRole::Templates)),
        choices);
    generator.generate(tables, settings);
    // The arrangement dialog's column width and row height of a new event.
    book.sheet(kSekiji.toString())->columns(u"C:IV").setColumnWidth(3.5);
    book.sheet(kSekiji.toString())->rows(u"3:65536").setRowHeight(13.47);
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
    : PrintFixture(twelveTables()) {}

PrintFixture::PrintFixture(const FixtureEvent& shape)
    : engine(xl::io::makeApplication()) {
    environment = testsupport::openInstalled(*engine, installation::environmentFile());
    event =
        testsupport::openInstalled(*engine, installation::masterFile(installation::Mode::Wedding));
    install::writeDemoEvent(*event, install::masterMap(), passwords(), shape.event, u"[Org]test"_s);
    // The sheets open to the program's writes, as a command finds them.
    unprotectMaster(*event);
    auto kanri = environment->sheet(u"管理"_s);
    kanri->unprotect(password(installation::SheetRole::Templates));
    generateSeatSheet(*event, kanri, shape);
    drawGroups(*event->sheet(binding::names::kLayout.toString()), int(shape.event.tables.size()));
    engine->activateWorkbook(*event);

    PrintBook book;
    book.edited = event;
    book.kanri = kanri;
    book.seatInputPassword = password(installation::SheetRole::SeatInput);
    book.templatesPassword = password(installation::SheetRole::Templates);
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
