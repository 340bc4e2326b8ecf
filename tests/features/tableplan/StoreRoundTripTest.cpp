#include "ArrangementFixture.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using ui::Answer;
namespace store = tables::store;

// The table store after an arrangement was saved, the workbook written and opened again, cell for
// cell as the sheet's layout has it.
TEST_F(ArrangementTest, StoreKeepsItsLayoutThroughSaveAndReopen) {
    storeTable(1, 5);
    seatGuests(1, 11, 10);
    Arrangement& a = loaded();
    a.clickBox(9);
    a.panel().linkType = tables::LinkType::Across;
    a.panel().linkCountText = u"4"_s;
    a.clickBox(24);
    a.panel().linkType = tables::LinkType::Down;
    a.panel().linkCountText = u"2"_s;
    a.clickBox(10);
    a.toggleRowShift(15);
    prompt.answer(Answer::Ok);
    ASSERT_TRUE(a.end());

    QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.xlsx"_s);
    edited->saveAs(path);
    auto reader = xl::io::makeApplication();
    auto reopened = reader->open(path);
    auto sheet = reopened->sheet(binding::names::kTblZokusei.toString());

    const std::pair<const char16_t*, xl::Value> cells[] = {
        {u"K2", 4},
        {u"L2", 10},
        {u"M2", 80},
        {u"N2", 1},
        {u"P2", 1},
        {u"Q2", u"3.50"_s},
        {u"R2", u"13.47"_s},
        {u"N3", 3},
        {u"O3", 9},
        {u"R3", 9},
        {u"P4", u"連結ﾀｲﾌﾟ"_s},
        {u"Q4", u"連結個数"_s},
        {u"R4", u"連結込MAX"_s},
        {u"S4", u"予備２"_s},
        {u"T4", u"予備３"_s},
        {u"T5", u"招待者人数"_s},
        {u"U1", u" 1行"_s},
        {u"AI1", u" 15行"_s},
        {u"U2", u"0"_s},
        {u"AI2", u"1"_s},
        {u"DA1", u"高砂行の高さ"_s},
        {u"DA2", 20},
        {u"DB1", u"引集計ﾌｫﾝﾄ"_s},
        {u"DC1", u"高砂描画"_s},
        {u"DC2", 1},
        {u"CV2", 300},
        // Table 1 as stored, with its guests and their count.
        {u"K6", 1},
        {u"L6", u"卓1"_s},
        {u"M6", 5},
        {u"N6", 1},
        {u"O6", 5},
        {u"P6", 1},
        {u"Q6", 1},
        {u"R6", 5},
        {u"T6", 10},
        {u"U6", 11},
        {u"AD6", 20},
        // Table 2 in the last column, 3 a horizontal link of four, 4 a vertical link of two.
        {u"K7", 2},
        {u"M7", 9},
        {u"N7", 1},
        {u"O7", 9},
        {u"R7", 9},
        {u"K8", 3},
        {u"M8", 24},
        {u"N8", 3},
        {u"O8", 6},
        {u"P8", 2},
        {u"Q8", 4},
        {u"R8", 9},
        {u"K9", 4},
        {u"M9", 10},
        {u"P9", 3},
        {u"Q9", 2},
        {u"R9", 1},
        {u"K10", xl::Value()},
        // The backup of the opening, 1000 rows below: one table with its guests.
        {u"K1002", 1},
        {u"M1006", 5},
        {u"U1006", 11},
        {u"T1006", 10},
        {u"K1007", xl::Value()},
    };
    for (const auto& [address, expected] : cells)
        EXPECT_EQ(sheet->range(QStringView(address)).value(), expected)
            << QString::fromUtf16(address).toStdString();
    EXPECT_EQ(sheet->range(u"N3").formulaR1C1(), u"=MAX(R[3]C:R[7]C)");
    EXPECT_EQ(sheet->range(u"T6").formulaR1C1(), tables::store::SeatColumns::countFormula());
}
