/*
 * Builds the event workbook that the roster tests run on, in memory, and fills it with guests. The
 * constructor makes the sheets, defined names and templates, then ends in useForm, which writes
 * the lodging template for a form number. addGuest appends rows through guestCount, and
 * guestNumbersInOrder reads the same rows back to show how a command sorted them. One password
 * opens every sheet role, so unprotectAll can lift protection between commands.
 */
#include "RosterFixture.h"

#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace rosters::testing {
namespace {

// The list is static because settings.passwords keeps a pointer to it, which must stay valid for
// each fixture.
const installation::SheetPasswords& testPasswords() {
    static const installation::SheetPasswords passwords = [] {
        QByteArray text;
        for (int role = 0; role < installation::kSheetRoleCount; ++role)
            text += installation::sheetRoleKey(installation::SheetRole(role)).toUtf8() +
                    "=rostertest\n";
        return installation::SheetPasswords::parse(text, u"test passwords"_s);
    }();
    return passwords;
}

} // namespace

// Clearing first lets a sheet be rewritten in another layout without leftovers. The captions go
// one row above the entries, so firstEntryRow must be at least 2.
void writeRosterTemplate(xl::Worksheet& sheet, const RosterLayout& layout) {
    sheet.cells().clear();
    sheet.range(u"A1").setLiteral(u"名簿"_s);
    sheet.cells(layout.firstEntryRow - 1, 1).setLiteral(u"No"_s);
    // RC[-1] is the guest number in idColumn: 7 there shows 70, and a blank number shows blank.
    for (int r = layout.firstEntryRow; r < layout.firstEntryRow + layout.entriesPerPage; ++r)
        sheet.cells(r, layout.idColumn + 1).setFormulaR1C1(u"=IF(RC[-1]<>\"\",RC[-1]*10,\"\")"_s);
    sheet.cells(layout.pageLength, 1).setLiteral(u"以上"_s);
    sheet.rows(2).setRowHeight(30);
}

RosterTest::RosterTest()
    : engine(xl::io::makeApplication())
    , app(*engine)
    , bindings(testPasswords(), log) {
    using namespace binding::names;
    bindings.mainInstance = &app;
    edited = app.addWorkbook();
    // The file is set before the bindings take the book's name below.
    edited->setFile(u"/events/田中様.xlsx"_s, false);
    std::shared_ptr<xl::Worksheet> last = edited->sheet(1);
    last->setName(kKihonWedding.toString());
    // Moving `last` along places each sheet behind the one before, so the tabs follow the list.
    for (QStringView name : {kSyoutai, kSekiji, kSekifuda, kLayout, kShikijo, kSyukei, kTblZokusei,
                             kIsuZokusei, kShinzoku, kUketsuke, kSyukuhaku})
        last = edited->addSheet(nullptr, last.get(), name.toString());
    edited->addSheet(nullptr, last.get(), u"13."_s);
    bindings.edited.name = edited->name();
    edited->names().add(u"挙式日"_s, u"='1.ご婚礼情報'!$D$12"_s);
    edited->names().add(u"披露宴日"_s, u"='1.ご婚礼情報'!$D$15"_s);
    edited->names().add(u"媒酌人姓"_s, u"='1.ご婚礼情報'!$D$30"_s);
    xl::Worksheet& venue = sheet(kShikijo);
    // Tables 1 to 20 land in rows 4 to 23 of column R.
    for (int t = 1; t <= 20; ++t)
        venue.cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
    venue.range(u"K37").setLiteral(u"続柄名"_s);
    const QStringList relations = {u"父"_s, u"母"_s, u"祖父"_s, u"叔父"_s, u"いとこ"_s};
    // Column 11 is K, so the relationships fill K38 to K42, directly under the caption in K37.
    for (int i = 0; i < relations.size(); ++i)
        venue.cells(38 + i, 11).setLiteral(relations[i]);
    xl::Worksheet& guests = sheet(kSyoutai);
    guests.cells(3, settings.columns.id()).setLiteral(u"No."_s);
    guests.cells(3, settings.columns.name()).setLiteral(u"お名前"_s);
    guests.cells(3, settings.columns.side()).setLiteral(u"区分"_s);
    writeRosterTemplate(sheet(kShinzoku), rosterLayout(Roster::Relatives, {}));
    writeRosterTemplate(sheet(kUketsuke), rosterLayout(Roster::Reception, {}));
    settings.passwords = &testPasswords();
    settings.userName = u"テスト"_s;
    // A fixed clock gives the same date and time on every run.
    settings.now = [] {
        return QDateTime(QDate(2026, 12, 17), QTime(10, 0));
    };
    settings.editFolder = u"/tmp"_s;
    useForm(u"1"_s);
}

RosterTest::~RosterTest() = default;

// Protection left by an earlier command comes off before the template is rewritten. Dropping the
// controller makes the next controller() call build one after the form number has changed; a
// Rosters reference taken earlier dangles from here on.
void RosterTest::useForm(const QString& formKanriNo) {
    settings.formKanriNo = formKanriNo;
    unprotectAll();
    writeRosterTemplate(sheet(binding::names::kSyukuhaku),
                        rosterLayout(Roster::Lodging, formKanriNo));
    controller_.reset();
}

// Built on first use, so a test can still change settings, view or questions before the controller
// sees them.
Rosters& RosterTest::controller() {
    if (!controller_)
        controller_ =
            std::make_unique<Rosters>(bindings, settings, view, questions, prompt, runningOrder);
    return *controller_;
}

void RosterTest::unprotectAll() {
    for (const auto& s : edited->sheets())
        if (s->protection().isProtected())
            s->unprotect(u"rostertest"_s);
}

void RosterTest::addGuest(const Guest& g) {
    const guests::GuestColumns& c = settings.columns;
    xl::Worksheet& guests = sheet(binding::names::kSyoutai);
    // The first guest takes firstRow(), and guestCount already includes this guest when D7 is
    // written at the end.
    const int row = c.firstRow() + guestCount++;
    // An empty string leaves its cell untouched, so the cell stays truly blank.
    const auto text = [&](int column, const QString& value) {
        if (!value.isEmpty())
            guests.cells(row, column).setLiteral(value);
    };
    guests.cells(row, c.id()).setValue(g.number);
    text(c.name(), g.name);
    text(c.side(), g.side);
    text(c[18], g.reading);
    text(c.attendance(), g.attends ? u"○"_s : u"×"_s);
    text(c.kin(), g.kin);
    text(c.title(), g.relation);
    text(c[24], g.lodging);
    text(c[25], g.room);
    if (!g.table.isEmpty())
        guests.cells(row, c.table()).setStoredValue(g.table);
    if (!g.seat.isEmpty())
        guests.cells(row, c.seat()).setStoredValue(g.seat);
    text(c.invitation(), g.invitation);
    text(c.invitation() + 1, g.delivery);
    // Guest 7 gets the postal code 100-0007.
    text(c.invitation() - 4, u"100-%1"_s.arg(g.number, 4, 10, QChar(u'0')));
    text(c.invitation() - 3, u"東京都%1番地"_s.arg(g.number));
    sheet(binding::names::kSyukei).range(u"D7").setValue(guestCount);
}

void RosterTest::addSide(int first, int count, const QString& side, const QString& lodging) {
    for (int i = 0; i < count; ++i) {
        // Padding the number to four digits makes text order follow number order: かな0002 sorts
        // before かな0010, whereas かな10 would sort before かな2.
        Guest g(first + i, u"客%1"_s.arg(first + i), side,
                u"かな%1"_s.arg(first + i, 4, 10, QChar(u'0')));
        g.lodging = lodging;
        addGuest(g);
    }
}

xl::Worksheet& RosterTest::sheet(QStringView name) const {
    return *edited->sheet(name.toString());
}

xl::Value RosterTest::at(QStringView sheetName, int row, int column) const {
    return sheet(sheetName).cellValue(row, column);
}

// Reads only the guestCount rows from firstRow(), so it relies on a sort keeping the guests in
// that block.
QList<int> RosterTest::guestNumbersInOrder() const {
    QList<int> numbers;
    const guests::GuestColumns& c = settings.columns;
    for (int row = c.firstRow(); row < c.firstRow() + guestCount; ++row)
        numbers << int(sheet(binding::names::kSyoutai).cellValue(row, c.id()).number());
    return numbers;
}

} // namespace rosters::testing
