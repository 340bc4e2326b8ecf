#include "xl/formula/VolatileReaders.h"

#include "xl/formula/Parser.h"
#include "xl/formula/support/FixedSheets.h"

#include <gtest/gtest.h>
#include <map>

using namespace xl;
using namespace xl::formula;
using namespace xl::formula::fixtures;
using namespace Qt::StringLiterals;

namespace {

constexpr SheetId kMain = 1;
constexpr SheetId kSecondSheet = 2;

// Workbook-level names: Clock is Main's clock cell, Still a cell beside it.
class ClockNames : public NameResolver {
public:
    explicit ClockNames(const SheetDirectory& sheets) {
        for (const auto& [name, text] :
             {std::pair{u"CLOCK"_s, u"=Main!$A$1"_s}, std::pair{u"STILL"_s, u"=Main!$A$2"_s}})
            names_[name] = std::make_shared<const Formula>(
                *parseFormula(text, {Notation::A1, CellPos{1, 1}, &sheets}));
    }
    FormulaPtr definedName(QStringView name, SheetId, SheetId) const override {
        const auto it = names_.find(name.toString().toUpper());
        return it == names_.end() ? nullptr : it->second;
    }

private:
    std::map<QString, FormulaPtr> names_;
};

} // namespace

// Main!A1 holds NOW(); each formula stands at Main!C5 (its own sheet's cells unqualified) and
// reads the clock or not. The cases go through the scanner's roads: numbers (a run of digits is
// rows only before a colon), names used more than once, texts and qualified references.
TEST(VolatileReaders, AFormulaReadsTheClockWhereOneOfItsAreasCoversIt) {
    const FixedSheets sheets{{kMain, u"Main"_s}, {kSecondSheet, u"Other"_s}};
    const ClockNames names(sheets);
    struct Case {
        const char* formula;
        bool readsClock;
    };
    const std::vector<Case> cases{
        {"=A1+1", true},
        {"=SUM(1:1)", true},
        {"=SUM(1:3)+2", true},
        {"=SUM($1:$1)", true},
        {"=SUM(2:3)", false},
        {"=A2+12345678", false},
        {"=A2+123456789+1", false},
        {"=A2*1.5E+3+10", false},
        {"=IF(A2=\"1:1\",2,3)", false},
        {"=Clock+Clock", true},
        {"=IF(Still>0,Still,Clock)", true},
        {"=Still+Still*2", false},
        {"=Other!A1+Main!A1", true},
        {"=Other!1:1", false},
        {"=SUM(Other!A1,12)+INDEX(Still,1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const QString text = QString::fromUtf8(c.formula);
        const std::vector<WaitingFormula> formulas{
            {kMain, CellPos{1, 1}, u"NOW()", -1, true},
            {kMain, CellPos{5, 3}, text, -1, false},
        };
        const std::vector<char> readers = readersOfVolatile(formulas, sheets, names);
        EXPECT_TRUE(readers[0]);
        EXPECT_EQ(readers[1] != 0, c.readsClock);
    }
}
