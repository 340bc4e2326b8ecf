#include "ArrangementFixture.h"

#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;
using namespace tableplan;

namespace tableplan_testing {

const installation::SheetPasswords& testPasswords() {
    // One password for every role: a salted protection record costs many hash rounds to make, and
    // each test program makes each distinct password's record once.
    static const installation::SheetPasswords passwords = [] {
        QByteArray text;
        for (int role = 0; role < installation::kSheetRoleCount; ++role)
            text +=
                installation::sheetRoleKey(installation::SheetRole(role)).toUtf8() + "=plantest1\n";
        return installation::SheetPasswords::parse(text, u"test passwords"_s);
    }();
    return passwords;
}

namespace {

std::shared_ptr<xl::Workbook> makeBook(xl::Application& app, const QString& name,
                                       const QList<QStringView>& sheets) {
    auto book = app.addWorkbook();
    book->setFile(u"/events/"_s + name, false);
    // Sheet 1 of the new book takes the first name, so the list must hold at least one. Each
    // further sheet goes after the previous one, which keeps the list's order.
    std::shared_ptr<xl::Worksheet> last = book->sheet(1);
    last->setName(sheets.front().toString());
    for (qsizetype i = 1; i < sheets.size(); ++i)
        last = book->addSheet(nullptr, last.get(), sheets[i].toString());
    return book;
}

} // namespace

ArrangementTest::ArrangementTest()
    : bindings(testPasswords(), log) {
    using namespace binding::names;
    // The bindings keep the address of `app`, which is declared before them and therefore
    // destroyed after them.
    bindings.mainInstance = &app;
    environment = makeBook(app, u"FesteriaIniV4.xlsx"_s, {kKankyou, kKanri, kKiyaku, kHajimeni});
    edited = makeBook(app, u"田中様.xlsx"_s,
                      {kKihonWedding, kSyoutai, kSekiji, kSekifuda, kLayout, kShikijo, kSyukei,
                       kTblZokusei, kIsuZokusei});
    bindings.environment.name = environment->name();
    bindings.edited.name = edited->name();
    xl::Worksheet& settings = sheet(kShikijo);
    // Table t has its name in column R, row t + 3: 卓1 stands in R4 and 卓20 in R23.
    for (int t = 1; t <= 20; ++t)
        settings.cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
    // One character here and two in B21: the load test expects 12 in C4 for the first length and
    // 11 in C21 for the second.
    settings.range(u"B4").setLiteral(u"洋"_s);
    settings.range(u"B21").setLiteral(u"AB"_s);
    sheet(kKihonWedding).range(u"I19").setValue(10);
}

ArrangementTest::~ArrangementTest() = default;

Collaborators ArrangementTest::collaborators() {
    Collaborators c;
    c.generator = &generator;
    c.drawing = &drawing;
    c.appendHistory = [this](const QString& line) {
        history << line;
    };
    c.closeOpener = [this] {
        ++openerClosed;
    };
    // The inner lambda holds its own copy of `part`, because it is called long after this function
    // has returned.
    const auto record = [this](QString part) {
        return [this, part] {
            reached << part;
        };
    };
    c.openDesignDialog = record(u"design"_s);
    c.openSpacingGuide = record(u"spacing guide"_s);
    c.openPerTableDialog = record(u"per-table settings"_s);
    c.hideStatusWindow = record(u"status hidden"_s);
    c.selectFirstArrangement = record(u"first arrangement"_s);
    c.openNext = record(u"next"_s);
    c.showChairsPerTable = [this](int chairs) {
        reached << u"chairs %1"_s.arg(chairs);
    };
    return c;
}

Arrangement& ArrangementTest::arrangement() {
    if (!arrangement_) {
        arrangement_ =
            std::make_unique<Arrangement>(standardPlan(), bindings, shared, collaborators());
        arrangement_->setView(&view);
    }
    return *arrangement_;
}

Arrangement& ArrangementTest::loaded() {
    Arrangement& a = arrangement();
    EXPECT_TRUE(a.load()) << prompt.messageTexts().join(u"|"_s).toStdString();
    return a;
}

xl::Worksheet& ArrangementTest::sheet(QStringView name) const {
    // The edited workbook is searched first, so its sheet wins when both books have the name. An
    // unknown name throws, which ends the test as failed.
    for (const auto& book : {edited, environment})
        if (auto found = book->findSheet(name.toString()))
            return *found;
    throw std::runtime_error("no such sheet");
}

xl::Value ArrangementTest::at(QStringView sheetName, QStringView address) const {
    return sheet(sheetName).range(address).value();
}

xl::Worksheet& ArrangementTest::store() const {
    return sheet(binding::names::kTblZokusei);
}

void ArrangementTest::storeTable(int number, int box, int linkType, int linkCount) {
    xl::Worksheet& s = store();
    // storeTable(1, 23) fills row 6: 1 in K6, the name in L6, box 23 in M6 and the link in P6 and
    // Q6.
    const int row = number + 5;
    s.cells(row, 11).setValue(number);
    s.cells(row, 12).setLiteral(u"卓%1"_s.arg(number));
    s.cells(row, 13).setValue(box);
    s.cells(row, 16).setValue(linkType);
    s.cells(row, 17).setValue(linkCount);
    // K2 keeps the highest number stored so far, whatever the order of the calls: storing 3 and
    // then 1 leaves 3. A K2 that holds no number counts as 0.
    s.range(u"K2").setValue(std::max(
        number, int(s.range(u"K2").value().isNumber() ? s.range(u"K2").value().number() : 0)));
}

void ArrangementTest::seatGuests(int number, int first, int seats) {
    tables::TableStore tables(edited->findSheet(binding::names::kTblZokusei.toString()));
    // seatGuests(2, 900, 2) puts guest 900 on seat 1 and 901 on seat 2.
    for (int k = 1; k <= seats; ++k)
        tables.setSeat(number, k, first + k - 1);
    tables.writeSeatedCountFormula(number);
}

void ArrangementTest::nameBlock(const QString& name, int row, int column) {
    // The sheet name is quoted because it begins with a digit and contains a period, which a
    // reference accepts only within quotes.
    edited->names().add(name, u"='3.席次入力'!"_s +
                                  sheet(binding::names::kSekiji).cells(row, column).address());
}

tableplan::FormalDinnerCollaborators formalCollaborators(tableplan::LayoutDrawing& drawing) {
    const auto nothing = [] {
    };
    tableplan::FormalDinnerCollaborators c;
    // Only the address is kept, so `drawing` has to outlive whatever uses the result.
    c.drawing = &drawing;
    c.buildSeatSheet = [](const tableplan::FormalDinnerRun&) {
    };
    c.openDesignDialog = nothing;
    c.openSpacingGuide = nothing;
    c.closeOpener = nothing;
    c.selectFormalArrangement = nothing;
    c.appendHistory = [](const QString&) {
    };
    return c;
}

} // namespace tableplan_testing
