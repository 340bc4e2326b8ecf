// The template sheet is protected for the program's writes before each copy; a copy that finds
// the protection it left skips protecting again, and one that finds it changed protects anew.

#include "features/seatsheet/TemplateSheet.h"

#include "workbook/seatblocks/TemplateRanges.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace seatsheet {
namespace {

constexpr QStringView kPassword = u"role";

class TemplateSheetTest : public ::testing::Test {
protected:
    TemplateSheetTest()
        : book(app.addWorkbook())
        , target(book->sheet(1))
        , kanri(book->addSheet()) {
        kanri->range(u"A1"_s).setValue(xl::Value(7));
        kanri->range(u"B1"_s).setFormulaR1C1(u"=RC[-1]*2"_s);
    }

    // A1:B1 of the template sheet pasted at row `row`, column A, of the target sheet.
    static TemplateCopy copyTo(int row) { return {xl::Rect{1, 1, 1, 2}, {row, 1}}; }

    static void protectWith(xl::Worksheet& sheet, const QString& password, bool programToo) {
        xl::ProtectOptions options;
        options.password = password;
        options.userInterfaceOnly = programToo;
        sheet.protect(options);
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> target;
    std::shared_ptr<xl::Worksheet> kanri;
};

TEST_F(TemplateSheetTest, ACopyAfterTheProtectionChangedProtectsTheSheetAgain) {
    const TemplateSheet templates(kanri, kPassword.toString());
    templates.paste(copyTo(1), *target);
    EXPECT_TRUE(kanri->protection().userInterfaceOnly);
    // Someone protects the sheet again for the user alone between two copies.
    kanri->unprotect(kPassword.toString());
    protectWith(*kanri, kPassword.toString(), false);
    ASSERT_FALSE(kanri->protection().userInterfaceOnly);
    templates.paste(copyTo(3), *target);
    EXPECT_TRUE(kanri->protection().userInterfaceOnly);
    EXPECT_EQ(target->range(u"B3"_s).formulaR1C1(), u"=RC[-1]*2"_s);
    EXPECT_EQ(target->range(u"B3"_s).value(), xl::Value(14));
}

TEST_F(TemplateSheetTest, EveryCopyRefusesASheetProtectedWithAnotherPassword) {
    const TemplateSheet templates(kanri, kPassword.toString());
    templates.paste(copyTo(1), *target);
    kanri->unprotect(kPassword.toString());
    protectWith(*kanri, u"another"_s, true);
    for (int row : {3, 5})
        EXPECT_THROW(templates.paste(copyTo(row), *target), xl::Error) << row;
    EXPECT_FALSE(target->range(u"B5"_s).hasFormula());
}

// Each range is read once for its pastes; the wide gift summary's format copy changes the sheet,
// and the pastes after it take the cells as it left them.
TEST_F(TemplateSheetTest, PastesAfterTheGiftSummarysFormatCopyTakeItsFormats) {
    const TemplateSheet templates(kanri, kPassword.toString());
    const xl::Rect captions =
        seatblocks::templates::inSet(seatblocks::templates::wideGiftSummaryCaptions(), 1);
    kanri->cells(captions.top, captions.left).setValue(xl::Value(u"引出物"_s));
    const auto pasteAt = [&](int row) {
        templates.paste({captions, {row, 1}}, *target);
        return target->cells(row, 1);
    };
    for (int row : {1, 11}) {
        EXPECT_NE(pasteAt(row).font().size(), 7.0) << row;
        EXPECT_EQ(pasteAt(row).value(), xl::Value(u"引出物"_s)) << row;
    }
    templates.formatWideGiftSummary(1, 7);
    EXPECT_EQ(pasteAt(21).font().size(), 7.0);
    EXPECT_TRUE(pasteAt(21).shrinkToFit());
    EXPECT_EQ(pasteAt(21).value(), xl::Value(u"引出物"_s));
}

} // namespace
} // namespace seatsheet
