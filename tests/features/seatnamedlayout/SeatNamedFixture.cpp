/*
 * Builds the small event that the seat-named layout tests run on, and reads the drawn sheet back
 * for their checks. A test calls makeEvent first, then loaded, then drawConfirmed, since each step
 * uses what the one before it left in the design, book and controller members. The guest list,
 * seat blocks, attribute table and drawn groups are all derived from the same grid places and row
 * pitch, so a change to one of those moves the cells, names and blocks together. The readers at
 * the end look shapes up by name on the seat-named sheet.
 */
#include "SeatNamedFixture.h"

#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestColumns.h"
#include "xl/core/CellAddress.h"
#include "xl/core/Value.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace seatnamedlayout::testing {
namespace {

namespace names = binding::names;

// The grid places of tables 1 to 4.
constexpr int kGridRows[] = {1, 1, 2, 2};
constexpr int kGridColumns[] = {1, 2, 1, 2};

} // namespace

SeatNamedFixture::SeatNamedFixture()
    : engine(xl::io::makeApplication()) {}
SeatNamedFixture::~SeatNamedFixture() = default;

// Rows from one seat pair to the next: 3 for codes 0 to 3, otherwise 5, or 6 when codes 11 to 13
// also have the reading row. It reads the design member, so that must be set before any block or
// guest is placed.
int SeatNamedFixture::pairRows() const {
    if (design.designCode >= 0 && design.designCode <= 3)
        return 3;
    const bool twoRow = design.designCode >= 11 && design.designCode <= 13;
    return twoRow && design.readingRow ? 6 : 5;
}

// Tables count from 1, and the head table's 0 has no entry here. Grid steps are 30 rows and 26
// columns: table 1 starts at C20, table 2 at AC20, table 3 at C50 and table 4 at AC50.
xl::CellPos SeatNamedFixture::blockOf(int table) const {
    const int row = 20 + (kGridRows[table - 1] - 1) * 30;
    const int column = 3 + (kGridColumns[table - 1] - 1) * 26;
    return {row, column};
}

void SeatNamedFixture::typeGuest(int table, bool right, int pair, const xl::Value& value) {
    const xl::CellPos b = blockOf(table);
    // The right seat's column depends on the design, 18 for code 0 and 22 for the others. With
    // code 1, table 1's second pair on the right lands in row 20 + 2 + 3 = 25, column 3 + 22 = 25,
    // so Y25.
    const int column = b.column + (right ? (design.designCode == 0 ? 18 : 22) : 1);
    sheet(names::kSekiji).cells(b.row + 2 + pairRows() * (pair - 1), column).setValue(value);
}

void SeatNamedFixture::makeEvent(const EventDesign& d) {
    // Set before anything else, because pairRows and typeGuest read the member and not the
    // parameter.
    design = d;
    book = engine->addWorkbook();
    auto first = book->sheet(1);
    first->setName(names::kKihonWedding.toString());
    auto previous = first;
    for (QStringView name :
         {names::kSyoutai, names::kSekiji, names::kLayout, names::kShikijo, names::kTblZokusei}) {
        // Each sheet goes in after the one added before it, so the book keeps the order of the
        // list.
        previous = book->addSheet(nullptr, previous.get(), name.toString());
    }
    first->range(u"D9").setValue(u"媒酌"_s);

    // The guest list in the standard layout: guest g in row g + 3.
    const guests::GuestColumns columns = guests::standardGuestColumns();
    xl::Worksheet& guests = sheet(names::kSyoutai);
    const auto guest = [&](int g, const QString& title, const QString& name) {
        const int row = columns.firstRow() + g - 1;
        guests.cells(row, columns.title()).setValue(title);
        guests.cells(row, columns[18]).setValue(u"ﾖﾐ%1（仮）"_s.arg(g));
        guests.cells(row, columns.name()).setValue(name);
    };
    guest(1, u"新郎"_s, u"新郎　太郎"_s);
    guest(2, u"新婦"_s, u"新婦　花子"_s);
    guest(3, u"会社員（営業部）"_s, u"媒酌　一郎"_s);
    guest(4, u"（夫人）"_s, u"媒酌　和子"_s);
    guest(5, u"部長（営業）"_s, u"佐藤　五郎"_s);
    guest(6, u"課長(総務)"_s, u"鈴木　六子"_s);
    for (int g = 7; g <= 12; ++g)
        guest(g, u"来賓%1"_s.arg(g), u"招待%1"_s.arg(g));

    xl::Worksheet& settings = sheet(names::kShikijo);
    settings.range(u"C111").setValue(u"両家結婚披露宴 御着席名簿"_s);
    settings.range(u"E136").setValue(u"肩書き"_s);
    book->names().add(u"フリガナ表示"_s, u"='6.式場・料理他'!$E$136"_s);

    xl::Worksheet& attributes = sheet(names::kTblZokusei);
    attributes.range(u"K2").setValue(4.0);
    attributes.range(u"L2").setValue(double(kSeats));
    attributes.range(u"DD2").setValue(double(d.designCode));
    attributes.range(u"DE2").setValue(d.readingRow ? 1.0 : 0.0);
    attributes.range(u"DC2").setValue(d.headTable ? 1.0 : 0.0);
    attributes.range(u"S2").setValue(2.0);
    for (int t = 1; t <= 4; ++t) {
        attributes.cells(t + 5, 14).setValue(double(kGridRows[t - 1]));
        attributes.cells(t + 5, 15).setValue(double(kGridColumns[t - 1]));
        const xl::CellPos b = blockOf(t);
        // For four seats at three rows a pair, the last row is 20 + 3 + 3 * 4 / 2 = 29, giving
        // C20:AA29 for table 1. Even at six rows a pair the block ends at row 35, well above the
        // next grid row at 50.
        const xl::Rect area{b.row, b.column, b.row + 3 + pairRows() * kSeats / 2, b.column + 24};
        book->names().add(
            u"TblArea%1"_s.arg(t),
            u"='3.席次入力'!"_s +
                xl::Range(sheet(names::kSekiji).cells(1, 1).sheetHandle(), area).address());
    }
    // Table 1: guest 5 and a free seat on the left, guest 6 and a guest typed as 12.5 on the
    // right; table 2 all free; table 3 full; table 4 one guest.
    typeGuest(1, false, 1, 5.0);
    typeGuest(1, true, 1, 6.0);
    typeGuest(1, true, 2, 12.5);
    typeGuest(3, false, 1, 7.0);
    // Typed as text, where the other guest numbers are numeric cells.
    typeGuest(3, false, 2, u"8"_s);
    typeGuest(3, true, 1, 9.0);
    typeGuest(3, true, 2, 10.0);
    typeGuest(4, false, 2, 11.0);

    xl::Worksheet& seatInput = sheet(names::kSekiji);
    if (d.headTable)
        book->names().add(u"高砂"_s, u"='3.席次入力'!$R$6:$AP$17"_s);
    book->names().add(u"式ご案内"_s, u"='3.席次入力'!$C$6:$Q$17"_s);
    seatInput.range(u"C6").setValue(u"ご案内"_s);
    seatInput.range(u"C6:Q17").interior().setColorIndex(38);

    // The drawn groups: the head table first when it is drawn.
    xl::Worksheet& layout = sheet(names::kLayout);
    const int drawn = d.headTable ? 5 : 4;
    for (int k = 1; k <= drawn; ++k) {
        // With a head table the group numbers run one ahead of the tables: Smb1 holds Tbl0 and
        // Smb2 holds Tbl1. Without one, Smb1 holds Tbl1.
        const int table = d.headTable ? k - 1 : k;
        auto top = layout.shapes().addShape(1, 60.0 * k, 40, 30, 30);
        top.setName(u"Tbl%1"_s.arg(table));
        auto chair = layout.shapes().addShape(9, 60.0 * k, 75, 10, 10);
        chair.setName(u"Tbl%1-1"_s.arg(table));
        // The members are picked by name, so both must be named before they are grouped.
        layout.shapes().range({top.name(), chair.name()}).group().setName(u"Smb%1"_s.arg(k));
    }
    attributes.range(u"A2").setValue(double(drawn));
    for (int k = 1; k <= drawn; ++k)
        attributes.cells(k + 5, 10).setValue(d.headTable && k == 1 ? u"CTakasago"_s : u"C"_s);
    // Bound as a command finds it: protected for the user interface only.
    xl::ProtectOptions options;
    // Taken from seatBook so that the controller is handed the same password the sheet is
    // protected with.
    options.password = seatBook().seatInputPassword;
    options.userInterfaceOnly = true;
    seatInput.protect(options);
}

SeatNamedBook SeatNamedFixture::seatBook() const {
    SeatNamedBook b;
    b.edited = book;
    b.seatInputPassword = u"seat-input"_s;
    b.guestColumns = guests::standardGuestColumns();
    return b;
}

SeatNamedLayout& SeatNamedFixture::loaded() {
    // Replaces any earlier controller, so a test can load again after changing the book.
    controller = std::make_unique<SeatNamedLayout>(seatBook(), prompt);
    EXPECT_TRUE(controller->load());
    return *controller;
}

bool SeatNamedFixture::drawConfirmed() {
    // The answer is scripted before the drawing starts, ready for when the controller asks. loaded
    // must have run, as the controller is null until then.
    prompt.answer(ui::Answer::Ok);
    return controller->draw();
}

xl::Worksheet& SeatNamedFixture::sheet(QStringView name) const {
    return *book->sheet(name.toString());
}

// makeEvent does not add this sheet, so the readers below belong after a drawing.
xl::Worksheet& SeatNamedFixture::seatNamed() const {
    return sheet(names::kLayoutSekiji);
}

QString SeatNamedFixture::anchorOf(const QString& shapeName) const {
    const xl::drawing::Shape shape = seatNamed().shapes().item(shapeName);
    xl::Worksheet& s = seatNamed();
    // The cell whose top-left corner the shape's corner lies on.
    for (int row = 1; row <= 200; ++row) {
        const xl::Range r = s.cells(row, 1);
        // Positions are floating-point, so they are compared within 0.01 rather than for equality.
        if (std::abs(r.top() - shape.top()) > 0.01)
            continue;
        for (int column = 1; column <= 200; ++column) {
            const xl::Range c = s.cells(row, column);
            if (std::abs(c.left() - shape.left()) < 0.01)
                return c.address(false, false);
        }
    }
    // No cell corner within the first 200 rows and columns matches, so a comparison with an
    // expected address fails visibly.
    return u"?"_s;
}

QString SeatNamedFixture::boxText(const QString& shapeName) const {
    return seatNamed().shapes().item(shapeName).textFrame().characters().text();
}

// Counts by walking the collection instead of looking the name up, so a test can tell a missing
// shape (0) from a duplicated one (2 or more).
int SeatNamedFixture::shapesNamed(const QString& name) const {
    int count = 0;
    const xl::drawing::Shapes& shapes = seatNamed().shapes();
    for (int i = 1; i <= shapes.count(); ++i)
        count += shapes.item(i).name() == name ? 1 : 0;
    return count;
}

} // namespace seatnamedlayout::testing
