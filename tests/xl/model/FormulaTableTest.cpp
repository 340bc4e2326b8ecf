#include "xl/model/FormulaTable.h"

#include "xl/formula/Parser.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace Qt::StringLiterals;

namespace {

formula::Formula compiledRecord(const QString& text) {
    auto f = formula::parseFormula(text, {formula::Notation::A1, CellPos{1, 1}, nullptr});
    EXPECT_TRUE(f) << text.toStdString();
    return std::move(f).value();
}

} // namespace

// Thousands of records, as a load interns: each distinct one gets its own id, and an equal
// record finds its id again however often the table grew in between.
TEST(FormulaTable, EqualRecordsShareAnIdAcrossGrowth) {
    FormulaTable table;
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 5000; ++i)
        ids.push_back(
            table.intern(compiledRecord(u"INDEX(TblArea1,%1,2)+A%2"_s.arg(i).arg(i % 7 + 1))));
    EXPECT_EQ(table.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(ids[std::size_t(i)], i + 1);
        const formula::Formula again =
            compiledRecord(u"INDEX(TblArea1,%1,2)+A%2"_s.arg(i).arg(i % 7 + 1));
        EXPECT_TRUE(*table.at(ids[std::size_t(i)]) == again);
        EXPECT_EQ(table.intern(again), ids[std::size_t(i)]);
    }
    // Texts that compile alike are one record.
    EXPECT_EQ(table.intern(compiledRecord(u"INDEX(TblArea1,3.0,2)+A4"_s)), ids[3]);
    EXPECT_EQ(table.size(), 5000u);
}
