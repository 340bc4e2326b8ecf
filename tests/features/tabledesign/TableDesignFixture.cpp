/*
 * Prepares a workbook with the layout, summary and table-attribute sheets and hands out one
 * settings model over it. Tests fill the shared table list with giveTables() and set the context
 * first, since model() builds the model on its first call and then returns the same one until it
 * is reset.
 */
#include "TableDesignFixture.h"

using namespace Qt::StringLiterals;

namespace tabledesign_testing {

PerTableTest::PerTableTest() {
    edited = app.addWorkbook();
    layout_ = edited->sheet(1);
    layout_->setName(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s);
    summary_ = edited->addSheet(nullptr, layout_.get(), u"7.集計表"_s);
    tables_ = edited->addSheet(nullptr, summary_.get(), u"8.ﾃｰﾌﾞﾙ属性"_s);
    shared.head.chairs = 2;
    shared.head.gap = 1500;
    shared.head.spacingX = 2500;
    shared.head.spacingY = 2400;
    shared.head.tableColor = u"H0000FF"_s;
    shared.head.chairColor = u"HFF0000"_s;
}

void PerTableTest::giveTables(int count) {
    shared.tableCount = count;
    for (int n = 1; n <= count; ++n) {
        // Entry 0 stays untouched, as table numbers index the list directly: giveTables(3) fills
        // entries 1 to 3.
        tables::TableAttributes& a = shared.tables[std::size_t(n)];
        a.name = u"卓%1"_s.arg(n);
        a.chairTotal = 8;
        a.chairsOnShortSides = 0;
        a.shape = u"1.丸テーブル"_s;
        a.width = 1200;
        a.depth = 1200;
        a.angle = 0;
        a.chairArrangement = u"1.時計回り"_s;
        a.tableColor = u"H80FFFF"_s;
        a.chairColor = u"H00FF00"_s;
    }
}

tabledesign::PerTableSettings& PerTableTest::model() {
    if (!model_) {
        model_ = std::make_unique<tabledesign::PerTableSettings>(
            tabledesign::PerTableSheets{tables_, summary_, layout_}, shared, context);
        model_->setView(&view);
    }
    return *model_;
}

tabledesign::PerTableSettings& PerTableTest::loaded() {
    // A failed load is recorded without ending the test, and each call loads again.
    EXPECT_TRUE(model().load());
    return model();
}

} // namespace tabledesign_testing
