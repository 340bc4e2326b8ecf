// The tables behind the master's customisation: the optional fields' cells and widths, the forms.

#include "features/maintenance/CustomisationRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace maintenance;

namespace {

// The widths are compared with EXPECT_EQ, so the table must hold the very same double as written
// here, not one close to it. Captions and widths are matched field by field, so two fields swapped
// within a group fail although the set of cells is unchanged.
TEST(CustomisationRules, GroupFieldsKeepTheirCellsAndStandardWidths) {
    struct Case {
        std::size_t group;
        QStringView useCell;
        std::array<QStringView, 3> captions;
        std::array<QStringView, 3> widthCells;
        std::array<double, 3> widths;
    };
    const Case cases[] = {
        {0, u"D243", {u"B245", u"E245", u"H245"}, {u"C246", u"F246", u"I246"}, {3, 5.86, 8.86}},
        {1, u"D253", {u"B255", u"E255", u"H255"}, {u"C256", u"F256", u"I256"}, {11.43, 8.86, 8.86}},
        {2, u"N253", {u"L255", u"O255", u"R255"}, {u"M256", u"P256", u"S256"}, {12, 8.86, 8.86}},
    };
    for (const Case& c : cases) {
        const OptionFieldGroup& group = optionFieldGroups()[c.group];
        EXPECT_EQ(group.useCell, c.useCell) << c.group;
        for (std::size_t f = 0; f < 3; ++f) {
            EXPECT_EQ(group.fields[f].captionCell, c.captions[f]) << c.group << f;
            EXPECT_EQ(group.fields[f].widthCell, c.widthCells[f]) << c.group << f;
            EXPECT_EQ(group.fields[f].width, c.widths[f]) << c.group << f;
        }
    }
}

// A number that is not accepted still gets a usable answer: "5" is refused by isFormNumber, yet
// formName and runningOrderGuestIdCells give the same results for it as for form 0.
TEST(CustomisationRules, FormNumbersNameTheirFormsAndGuestIdCells) {
    struct Case {
        QString number;
        bool accepted;
        QString name;
        QString guestIds;
        // What payeeInUse returns while group C is unused: true for 10 and 110 alone. With group C
        // in use it is true for every row, refused numbers included.
        bool payeeWithoutGroupC;
    };
    const QString standardIds = u"D9:D11,D13,D18:D19,D27:D30,D34,F34"_s;
    // The last text begins with 200 and ends with 0, both accepted by themselves, so the check has
    // to match the whole text and not just one line of it.
    const Case cases[] = {
        {u"0"_s, true, u"標準"_s, standardIds, false},
        {u"1"_s, true, u"QELMA"_s, standardIds, false},
        {u"10"_s, true, u"ZOR"_s, standardIds, true},
        {u"100"_s, true, u"DUX"_s, u"D11:D14,D16,D20:D23,D27:D32,D35,F35"_s, false},
        {u"110"_s, true, u"RAV"_s, standardIds, true},
        {u"200"_s, true, u"標準２"_s, standardIds, false},
        {u"5"_s, false, u"標準"_s, standardIds, false},
        {u""_s, false, u"標準"_s, standardIds, false},
        {u"200\r\n0"_s, false, u"標準"_s, standardIds, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isFormNumber(c.number), c.accepted) << c.number.toStdString();
        EXPECT_EQ(formName(c.number), c.name) << c.number.toStdString();
        EXPECT_EQ(runningOrderGuestIdCells(c.number), c.guestIds) << c.number.toStdString();
        EXPECT_EQ(payeeInUse(c.number, false), c.payeeWithoutGroupC) << c.number.toStdString();
        EXPECT_TRUE(payeeInUse(c.number, true)) << c.number.toStdString();
    }
}

TEST(CustomisationRules, ProtectionRowsApplyWhereTheyNameABoundSheet) {
    for (int row = 1; row <= kProtectionRows; ++row) {
        // Rows 1 to 12 except 5 apply whatever the second argument says. Row 13 depends on it, and
        // any row after 13 applies in neither case.
        const bool bound = row <= 12 && row != 5;
        EXPECT_EQ(protectionRowApplies(row, false), bound) << row;
        EXPECT_EQ(protectionRowApplies(row, true), bound || row == 13) << row;
    }
}

} // namespace
