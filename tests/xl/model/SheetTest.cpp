/*
 * Checks what a workbook does when its sheets are added, moved, renamed, copied, hidden, deleted
 * or protected, and what becomes of the defined names and handles tied to them. The tests start
 * from the fixture's `app`, `book` and `sheet`; the book then holds just that one sheet, Sheet1.
 * Sheets and workbooks are reached through shared handles, while names belong either to the
 * workbook or to one sheet, and much of what is checked is how that scope survives a change.
 * Refused calls are told apart by their error number.
 */
#include "ModelFixture.h"
#include "xl/model/CellStore.h"
#include "xl/model/Names.h"
#include "xl/model/WorkbookCalculation.h"

using namespace xl;

namespace {
QStringList sheetNames(const Workbook& book) {
    QStringList names;
    for (const auto& s : book.sheets())
        names << s->name();
    return names;
}
} // namespace

TEST_F(ModelTest, NewSheetsAndTheirOrder) {
    // The first pointer puts the new sheet before that sheet, the second after it. Without a name
    // the sheet gets a generated one, here Sheet2.
    auto second = book->addSheet(nullptr, sheet.get());
    auto first = book->addSheet(sheet.get(), nullptr, u"1.ご婚礼情報"_s);
    EXPECT_EQ(sheetNames(*book), (QStringList{u"1.ご婚礼情報"_s, u"Sheet1"_s, u"Sheet2"_s}));
    EXPECT_EQ(book->sheet(u"sheet2"_s), second); // case-insensitive
    EXPECT_XL_ERROR(book->sheet(u"Sheet9"_s), ErrorNumber::SubscriptOutOfRange);
    // Positions count from 1, so with three sheets 4 is the first one past the end.
    EXPECT_XL_ERROR(book->sheet(4), ErrorNumber::SubscriptOutOfRange);
    second->move(first.get());
    EXPECT_EQ(sheetNames(*book), (QStringList{u"Sheet2"_s, u"1.ご婚礼情報"_s, u"Sheet1"_s}));
    // Sheet1 was not moved itself, but its index goes from 2 to 3 because Sheet2 now stands before
    // it.
    EXPECT_EQ(sheet->index(), 3);
}

TEST_F(ModelTest, SheetNamesFollowTheApplicationsRules) {
    // Besides the forbidden characters and the leading apostrophe, the list has a name of 32
    // characters, one over the limit, and "sheet1", which differs from the existing Sheet1 in case
    // alone.
    for (const QString& bad :
         {u":"_s, u"a:b"_s, u"a/b"_s, u"a[1]"_s, u"'x"_s, QString(32, u'x'), u"sheet1"_s}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_XL_ERROR(book->addSheet(nullptr, nullptr, bad), ErrorNumber::ApplicationDefined);
    }
    sheet->setName(u"6.式場・料理他"_s);
    EXPECT_EQ(sheet->name(), u"6.式場・料理他");
}

TEST_F(ModelTest, CopiesAreNamedAsTheApplicationNamesThem) {
    sheet->setName(u"3.席次入力"_s);
    sheet->range(u"A1").setValue(Value(42));
    auto copy = sheet->copy(nullptr, sheet.get());
    // Copied from the original again, not from the first copy: " (2)" is taken by then, so the
    // number goes on to 3.
    auto copy2 = sheet->copy(nullptr, copy.get());
    EXPECT_EQ(copy->name(), u"3.席次入力 (2)");
    EXPECT_EQ(copy2->name(), u"3.席次入力 (3)");
    EXPECT_EQ(copy->range(u"A1").value(), Value(42));
    EXPECT_EQ(book->activeSheet(), copy2);
    // A long name is cut so that the suffix fits in 31 characters.
    sheet->setName(QString(31, u'x'));
    // The suffix " (2)" takes 4 characters, which leaves 31 - 4 = 27 of the old name.
    EXPECT_EQ(sheet->copy(sheet.get())->name(), QString(27, u'x') + u" (2)"_s);
}

TEST_F(ModelTest, CopyTakesLocalCopiesOfTheNamesThatReferToTheSheet) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    book->names().add(u"TblArea1"_s, u"=Sheet1!$C$19:$AA$36"_s);
    book->names().add(u"Elsewhere"_s, u"=Other!$A$1"_s);
    // The sheet prefix makes this name local to Sheet1; the two above belong to the workbook.
    book->names().add(u"Sheet1!Local"_s, u"=Sheet1!$B$2"_s);
    auto copy = sheet->copy(nullptr, other.get());
    ASSERT_EQ(copy->name(), u"Sheet1 (2)");
    Name* local = book->names().find(u"TblArea1"_s, copy.get());
    ASSERT_NE(local, nullptr);
    // The new sheet name holds a space and parentheses, so the reference has to quote it.
    EXPECT_EQ(local->refersTo(), u"='Sheet1 (2)'!$C$19:$AA$36");
    Name* localCopy = book->names().find(u"Local"_s, copy.get());
    ASSERT_NE(localCopy, nullptr);
    EXPECT_EQ(localCopy->refersTo(), u"='Sheet1 (2)'!$B$2");
    // A lookup with a sheet does not fall back to the workbook's names: Elsewhere exists there,
    // yet is not found for the copy, as it refers to another sheet.
    EXPECT_EQ(book->names().find(u"Elsewhere"_s, copy.get()), nullptr);
    EXPECT_EQ(book->names().find(u"TblArea1"_s)->refersTo(), u"=Sheet1!$C$19:$AA$36");
}

TEST_F(ModelTest, CopyToAnotherWorkbookCarriesFormatsAndNames) {
    sheet->range(u"B2").setValue(Value(u"席"_s));
    sheet->range(u"B2").font().setBold(true);
    sheet->range(u"B2").interior().setColorIndex(6);
    book->names().add(u"招待者ﾘｽﾄ"_s, u"=Sheet1!$B$2:$B$9"_s);
    auto target = app.addWorkbook();
    // The target has a Sheet1 of its own, so the copy has to take the suffix there too.
    auto copy = sheet->copy(nullptr, target->sheet(1).get());
    EXPECT_EQ(&copy->parent(), target.get());
    EXPECT_EQ(copy->name(), u"Sheet1 (2)");
    EXPECT_TRUE(copy->range(u"B2").font().bold());
    EXPECT_EQ(copy->range(u"B2").interior().colorIndex(), 6);
    // Looked up without a sheet: in another workbook the name arrives at workbook level, not as a
    // local one as within the same book.
    Name* name = target->names().find(u"招待者ﾘｽﾄ"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->refersTo(), u"='Sheet1 (2)'!$B$2:$B$9");
}

// A copy without cells is the frame of the sheet: its rows' and columns' sizes and the names that
// refer to it, no cell and no formula for the calculation to link.
TEST_F(ModelTest, CopyWithoutCellsKeepsTheSizesAndNamesAndLinksNoFormula) {
    sheet->range(u"B2").setValue(Value(u"席"_s));
    sheet->range(u"C3").setFormula(u"=B2&\"様\""_s);
    sheet->rows(u"3:3"_s).setRowHeight(30);
    sheet->rows(u"5:5"_s).setHidden(true);
    sheet->columns(u"C:C"_s).setColumnWidth(20);
    book->names().add(u"TblArea1"_s, u"=Sheet1!$B$2:$C$3"_s);
    // Counted after C3 got its formula, so a copy that linked that formula as well would raise the
    // number.
    const std::size_t linked = book->calculation().calculator().graph().formulaCount();
    auto copy = book->copySheet(*sheet, nullptr, sheet.get(), false);
    EXPECT_EQ(copy->name(), u"Sheet1 (2)");
    EXPECT_FALSE(copy->cellStore().extent());
    EXPECT_EQ(book->calculation().calculator().graph().formulaCount(), linked);
    EXPECT_EQ(copy->rowHeight(3), 30);
    EXPECT_TRUE(copy->rowHidden(5));
    EXPECT_EQ(copy->rowHeight(2), sheet->rowHeight(2));
    EXPECT_EQ(copy->columnWidth(3), 20);
    EXPECT_NE(book->names().find(u"TblArea1"_s, copy.get()), nullptr);
    EXPECT_EQ(sheet->range(u"C3").value(), Value(u"席様"_s));
}

TEST_F(ModelTest, VisibilityKeepsOneVisibleSheet) {
    auto second = book->addSheet(nullptr, sheet.get());
    sheet->setVisible(SheetVisibility::VeryHidden);
    EXPECT_EQ(book->activeSheet(), second);
    // What counts is the number of visible sheets: the book has two, but hiding or deleting the
    // last visible one is refused.
    EXPECT_XL_ERROR(second->setVisible(SheetVisibility::Hidden), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(sheet->activate(), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(second->deleteSheet(), ErrorNumber::ApplicationDefined);
    sheet->setVisible(SheetVisibility::Visible);
    second->deleteSheet();
    EXPECT_EQ(book->sheetCount(), 1);
}

TEST_F(ModelTest, HandlesFailCleanlyAfterDeleteAndClose) {
    auto second = book->addSheet();
    // Taken while the sheet lives, to show that a range held from before fails as the sheet's own
    // handle does.
    Range kept = second->range(u"A1");
    second->deleteSheet();
    EXPECT_FALSE(second->isAlive());
    EXPECT_XL_ERROR(second->name(), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(kept.setValue(Value(1)), ErrorNumber::ObjectDisconnected);
    book->close();
    EXPECT_XL_ERROR(sheet->range(u"A1"), ErrorNumber::ObjectDisconnected);
    EXPECT_XL_ERROR(book->name(), ErrorNumber::ObjectDisconnected);
    EXPECT_EQ(app.workbookCount(), 0);
}

TEST_F(ModelTest, DeletedSheetLeavesItsNamesWithoutAReference) {
    auto second = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    book->names().add(u"List"_s, u"=Data!$A$1:$A$9"_s);
    book->names().add(u"Data!Mine"_s, u"=Data!$B$1"_s);
    second->deleteSheet();
    // The workbook's name stays and keeps its cell addresses; just the sheet part turns into
    // #REF!.
    EXPECT_EQ(book->names().item(u"List"_s).refersTo(), u"=#REF!$A$1:$A$9");
    // Mine was local to Data and went with it, so one of the two names is left.
    EXPECT_EQ(book->names().count(), 1);
}

TEST_F(ModelTest, RenamingASheetUpdatesTheNamesThatReferToIt) {
    book->names().add(u"高砂"_s, u"=Sheet1!$H$6:$AD$17"_s);
    sheet->setName(u"3.席次入力"_s);
    EXPECT_EQ(book->names().item(u"高砂"_s).refersTo(), u"='3.席次入力'!$H$6:$AD$17");
}

TEST_F(ModelTest, StructureProtectionRefusesSheetChanges) {
    book->protect(u"pw"_s);
    EXPECT_TRUE(book->protectStructure());
    EXPECT_XL_ERROR(book->addSheet(), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(sheet->setName(u"New"_s), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(book->unprotect(u"wrong"_s), ErrorNumber::ApplicationDefined);
    book->unprotect(u"pw"_s);
    book->addSheet();
}

TEST_F(ModelTest, WorkbooksByNameAndPosition) {
    auto second = app.addWorkbook();
    EXPECT_EQ(app.workbookCount(), 2);
    EXPECT_EQ(app.workbook(2), second);
    EXPECT_EQ(app.workbook(u"book2"_s), second);
    EXPECT_EQ(app.activeWorkbook(), second);
    EXPECT_XL_ERROR(app.workbook(u"Book9"_s), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(app.version(), u"14.0");
    // Workbooks belong to their instance: the two opened in `app` do not show up in this one.
    xl::Application other; // several instances at once
    EXPECT_EQ(other.workbookCount(), 0);
}

// Fixed: deleting a sheet that no handle holds any more (only its workbook did) used the sheet
// after the workbook had let it go.
TEST_F(ModelTest, ASheetOnlyItsWorkbookHoldsIsDeletedWhole) {
    // The returned handle is dropped at once, which leaves the workbook as the sheet's sole
    // holder.
    book->addSheet(nullptr, sheet.get(), u"Second"_s);
    book->sheets().back()->deleteSheet();
    EXPECT_EQ(book->sheetCount(), 1);
    EXPECT_EQ(book->sheet(1)->name(), sheet->name());
}
