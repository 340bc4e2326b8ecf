#include "SimLayoutFixture.h"

#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;

namespace simlayout_testing {
namespace {

const installation::SheetPasswords& simLayoutPasswords() {
    static const installation::SheetPasswords p = [] {
        QByteArray text;
        for (int role = 0; role < installation::kSheetRoleCount; ++role)
            text += installation::sheetRoleKey(installation::SheetRole(role)).toUtf8() +
                    "=simlayout1\n";
        return installation::SheetPasswords::parse(text, u"test passwords"_s);
    }();
    return p;
}

} // namespace

bool RecordingDrawing::drawGuestTables() {
    ++guestDrawings;
    drawnRows.clear();
    const int tables = int(store->cellValue(2, 11).number());
    for (int t = 1; t <= tables; ++t) {
        QStringList cells;
        for (int column : {11, 12, 13, 14, 15, 16, 17, 18})
            cells << store->cells(t + 5, column).text();
        for (int column = 100; column <= 110; ++column)
            cells << store->cells(t + 5, column).text();
        drawnRows << cells.join(u'|');
    }
    if (bindings)
        bindings->hensyuuFileNothing();
    return true;
}

xl::Worksheet& SimEvent::sheet(QStringView name) const {
    return *book->sheet(name.toString());
}

xl::Worksheet& SimEvent::store() const {
    return sheet(binding::names::kTblZokusei);
}

SimLayoutTest::SimLayoutTest()
    : app(xl::io::makeApplication())
    , bindings(simLayoutPasswords(), log) {
    bindings.mainInstance = app.get();
    environment = app->addWorkbook();
    environment->sheet(1)->setName(binding::names::kKankyou.toString());
    std::shared_ptr<xl::Worksheet> last = environment->sheet(1);
    for (QStringView name :
         {binding::names::kKanri, binding::names::kKiyaku, binding::names::kHajimeni})
        last = environment->addSheet(nullptr, last.get(), name.toString());
    environment->setFile(folder.filePath(u"FesteriaIniV4.xlsx"_s), false);
    bindings.environment.name = environment->name();
    event = makeEvent(u"模擬.xlsx"_s);
    edit(event);
    shared.drawingPage.width = 1800;
    shared.drawingPage.depth = 900;
    shared.drawingPage.diameter = 1800;
    settings.files.dataFolder = folder.filePath(u"data"_s);
}

SimLayoutTest::~SimLayoutTest() = default;

SimEvent SimLayoutTest::makeEvent(const QString& fileName) {
    using namespace binding::names;
    SimEvent e;
    e.book = app->addWorkbook();
    std::shared_ptr<xl::Worksheet> last = e.book->sheet(1);
    last->setName(kKihonWedding.toString());
    for (QStringView name :
         {kSyoutai, kSekiji, kSekifuda, kLayout, kShikijo, kSyukei, kTblZokusei, kIsuZokusei})
        last = e.book->addSheet(nullptr, last.get(), name.toString());
    e.book->setFile(folder.filePath(fileName), false);
    return e;
}

void SimLayoutTest::edit(const SimEvent& e) {
    bindings.hensyuuFileNothing();
    bindings.edited.name = e.book->name();
    ranking_.reset();
}

void SimLayoutTest::arrange(const SimEvent& e, const std::vector<int>& boxes, int seats, int groom,
                            int bride) {
    xl::Worksheet& s = e.store();
    s.range(u"K2").setValue(int(boxes.size()));
    s.range(u"L2").setValue(seats);
    s.range(u"DE3").setValue(groom);
    s.range(u"DF3").setValue(bride);
    e.sheet(binding::names::kKihonWedding).range(u"I19").setValue(seats);
    for (int t = 1; t <= int(boxes.size()); ++t) {
        const int row = t + 5;
        const int box = std::abs(boxes[std::size_t(t - 1)]);
        s.cells(row, 11).setValue(t);
        s.cells(row, 12).setLiteral(u"卓%1"_s.arg(t));
        s.cells(row, 13).setValue(box);
        s.cells(row, 16).setValue(boxes[std::size_t(t - 1)] < 0 ? 2 : 1);
        s.cells(row, 17).setValue(boxes[std::size_t(t - 1)] < 0 ? 2 : 1);
        s.cells(row, 20).setFormulaR1C1(u"=COUNT(RC[1]:RC[69])"_s);
        e.sheet(binding::names::kShikijo).cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
    }
}

simlayout::SimulationLayout& SimLayoutTest::ranking() {
    if (!ranking_) {
        simlayout::RankingCollaborators collaborators;
        drawing.store = &store();
        drawing.bindings = &bindings;
        collaborators.drawing = &drawing;
        collaborators.appendHistory = [this](const QString& message) {
            history << message;
        };
        collaborators.setSimulationMode = [](bool) {
        };
        collaborators.hideStatusWindow = [] {
        };
        ranking_ = std::make_unique<simlayout::SimulationLayout>(bindings, shared, settings,
                                                                 collaborators);
        ranking_->setView(&view);
    }
    return *ranking_;
}

} // namespace simlayout_testing
