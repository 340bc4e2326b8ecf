#include "SimulationFixture.h"

#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;
using namespace simulation;

namespace simulation_testing {
namespace {

const installation::SheetPasswords& passwords() {
    static const installation::SheetPasswords p = [] {
        QByteArray text;
        for (int role = 0; role < installation::kSheetRoleCount; ++role)
            text +=
                installation::sheetRoleKey(installation::SheetRole(role)).toUtf8() + "=simtest1\n";
        return installation::SheetPasswords::parse(text, u"test passwords"_s);
    }();
    return p;
}

struct Category {
    QString group;
    QString priority;
};

// The settings' groups in an order their texts do not sort in: 友人 before 会社.
const Category kCategories[] = {
    {u"友人"_s, u"1.主賓"_s}, {u"友人"_s, u"2.友人"_s}, {u"友人"_s, u"2.友人"_s},
    {u"会社"_s, u"3.上司"_s}, {u"会社"_s, u"4.同僚"_s}, {u"会社"_s, u"4.同僚"_s},
    {u"親戚"_s, u"5.叔父"_s}, {u"友人"_s, u"2.友人"_s},
};

} // namespace

SimulationTest::SimulationTest()
    : bindings(passwords(), log) {
    using namespace binding::names;
    bindings.mainInstance = &app;
    edited = app.addWorkbook();
    edited->setFile(u"/events/模擬.xlsx"_s, false);
    std::shared_ptr<xl::Worksheet> last = edited->sheet(1);
    last->setName(kKihonWedding.toString());
    for (QStringView name : {kSyoutai, kSekiji, kShikijo, kSyukei, kTblZokusei})
        last = edited->addSheet(nullptr, last.get(), name.toString());
    bindings.edited.name = edited->name();

    // The guest list of the optional-field variant with groups and a table-name column: group
    // in N, priority in O, table and seat in AG and AH, rank in AO.
    columns = guests::shiftedToVariant(guests::standardGuestColumns(), u"51", true);
    settings.columns = columns;
    settings.sideSheetPassword = u"simtest1"_s;
    collaborators.guestCheck = [this] {
        ++guestChecks;
    };
    collaborators.layout = [this] {
        return layoutTables;
    };
    collaborators.setSimulationMode = [this](bool on) {
        simulationMode = on;
    };

    xl::Worksheet& lists = sheet(kShikijo);
    const QStringList groups{u"友人"_s, u"会社"_s, u"親戚"_s};
    for (int g = 0; g < groups.size(); ++g)
        lists.cells(257 + g, 5).setLiteral(groups[g]);
    const QStringList entries{u"【友人】."_s, u"1.主賓"_s, u"2.友人"_s,    u"【会社】."_s,
                              u"3.上司"_s,    u"4.同僚"_s, u"【親戚】."_s, u"5.叔父"_s};
    for (int k = 0; k < entries.size(); ++k)
        lists.cells(257 + k, 8).setLiteral(entries[k]);
    lists.range(u"K37"_s).setLiteral(u"叔父"_s);
    sheet(kKihonWedding).range(u"I19"_s).setValue(8);

    xl::Worksheet& guests = sheet(kSyoutai);
    const QStringList principals{u"新郎"_s, u"新婦"_s, u"ご媒酌人"_s, u"ご媒酌令夫人"_s};
    for (int g = 1; g <= 4; ++g) {
        guests.cells(guestRow(g), columns.id()).setValue(g);
        guests.cells(guestRow(g), columns.name()).setLiteral(principals[g - 1]);
    }
}

SimulationTest::~SimulationTest() = default;

void SimulationTest::fillGuests(int count) {
    xl::Worksheet& guests = sheet(binding::names::kSyoutai);
    for (int g = 5; g <= count; ++g) {
        const int row = guestRow(g);
        const Category& c = kCategories[std::size_t(g / 2) % std::size(kCategories)];
        guests.cells(row, columns.id()).setValue(g);
        guests.cells(row, columns.name()).setLiteral(u"招待者%1"_s.arg(g));
        guests.cells(row, 4).setLiteral(u"様"_s);
        guests.cells(row, columns.side()).setLiteral(g % 2 == 1 ? u"新郎側"_s : u"新婦側"_s);
        guests.cells(row, columns.attendance()).setLiteral(u"○"_s);
        guests.cells(row, 14).setLiteral(c.group);
        guests.cells(row, 15).setLiteral(c.priority);
        if (c.group == u"親戚") {
            guests.cells(row, columns.kin()).setLiteral(u"親戚"_s);
            guests.cells(row, columns.title()).setLiteral(u"叔父"_s);
        }
    }
}

void SimulationTest::layOutTables(int tablesPerSide, int chairs) {
    xl::Worksheet& store = sheet(binding::names::kTblZokusei);
    const int tables = 2 * tablesPerSide;
    store.range(u"K2"_s).setValue(tables);
    store.range(u"L2"_s).setValue(chairs);
    store.range(u"N2"_s).setValue(1);
    store.range(u"DD2"_s).setValue(1); // the one-row design
    store.range(u"DE2"_s).setValue(0);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    const int blockRows = chairs / 2 * 3 + 3;
    for (int t = 1; t <= tables; ++t) {
        const int row = t + 5;
        store.cells(row, 11).setValue(t);
        store.cells(row, 16).setValue(1);
        store.cells(row, 17).setValue(1);
        store.cells(row, 109).setLiteral(t % 2 == 1 ? u"新郎"_s : u"新婦"_s);
        store.cells(row, 110).setValue((t + 1) / 2);
        const int top = 20 + (t - 1) * (blockRows + 1);
        edited->names().add(
            u"TblArea%1"_s.arg(t),
            u"='3.席次入力'!"_s +
                seats.range(seats.cells(top, 3), seats.cells(top + blockRows - 1, 27)).address());
    }
    layoutTables = tables;
}

SimulationWizard& SimulationTest::wizard() {
    if (!wizard_) {
        wizard_ = std::make_unique<SimulationWizard>(bindings, settings, collaborators);
        wizard_->setView(&view);
        wizard_->load();
    }
    return *wizard_;
}

xl::Worksheet& SimulationTest::sheet(QStringView name) const {
    return *edited->sheet(name.toString());
}

} // namespace simulation_testing
