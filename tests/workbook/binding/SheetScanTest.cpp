// The sheet list and presence flags of the binders and sheet scans, and the mode of a workbook.

#include "BindingFixture.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"

using namespace testing_binding;
using namespace binding;
using namespace Qt::StringLiterals;

namespace {

QStringList numberedSheets(int count) {
    QStringList sheets;
    for (int i = 1; i <= count; ++i)
        sheets << u"%1.予備"_s.arg(i);
    return sheets;
}

} // namespace

TEST_F(BindingTest, BinderRecordsTheFirstFortySheetsWithTheirKnownMarks) {
    QStringList sheets = weddingSheets() + numberedSheets(29); // 45 sheets
    sheets.insert(42, names::kHikiOrder.toString());           // sheet 43
    makeBook(u"big.xlsx"_s, sheets);
    bindings.edited.name = u"big.xlsx"_s;

    ASSERT_TRUE(bindings.hensyuuFileSet());
    EXPECT_EQ(bindings.sheetList.name(1), names::kKihonWedding);
    EXPECT_TRUE(bindings.sheetList.isKnown(1));
    EXPECT_TRUE(bindings.sheetList.isKnown(2)) << "操作ガイド is known";
    EXPECT_FALSE(bindings.sheetList.isKnown(6)) << "3.席次入力(P2) is not";
    EXPECT_FALSE(bindings.sheetList.isKnown(7));
    EXPECT_EQ(bindings.sheetList.name(40), sheets[39]);
    EXPECT_EQ(bindings.edited.handle(Sheet::Syukuhaku)->name(), names::kSyukuhaku);

    // The scan no longer fails after the fortieth sheet: it records forty and looks at them all.
    bindings.hensyuuSheetNameGet();
    EXPECT_TRUE(bindings.presence.hasHikiOrder);
    EXPECT_TRUE(bindings.presence.hasSample && bindings.presence.hasSekijiP2 &&
                bindings.presence.hasSekijiP3);
    EXPECT_EQ(bindings.sheetList.name(40), sheets[39]);
}

TEST_F(BindingTest, ScanSetsEveryPresenceFlagAfresh) {
    makeBook(u"all.xlsx"_s, weddingSheets()
                                << names::kPrintSekiji.toString() << names::kHaizen.toString()
                                << names::kHikiOrder.toString() << names::kSekifudaOut.toString());
    makeBook(u"none.xlsx"_s, {names::kKihonWedding.toString(), names::kSyoutai.toString()});

    bindings.edited.name = u"all.xlsx"_s;
    bindings.hensyuuFileSet();
    bindings.hensyuuSheetNameGet();
    EXPECT_EQ(bindings.presence, (PresenceFlags{true, true, true, true, true, true, true}));

    bindings.edited.name = u"none.xlsx"_s;
    bindings.hensyuuFileSet();
    bindings.hensyuuSheetNameGet();
    EXPECT_EQ(bindings.presence, PresenceFlags{});
    EXPECT_EQ(bindings.sheetList.name(2), names::kSyoutai);
    EXPECT_TRUE(bindings.sheetList.name(3).isEmpty()) << "the bind emptied the rest";

    bindings.hensyuuFileNothing();
    EXPECT_THROW(bindings.hensyuuSheetNameGet(), xl::Error) << "nothing bound";
}

TEST_F(BindingTest, MasterScanRecordsItsNamesAndTheSample) {
    for (int i = 1; i <= SheetList::kCapacity; ++i)
        bindings.sheetList.names[std::size_t(i - 1)] = u"前回"_s;
    QStringList sheets = numberedSheets(16);
    sheets.insert(3, names::kSample.toString()); // 17 sheets
    makeBook(u"master.xlsx"_s, sheets);
    bindings.master.name = u"master.xlsx"_s;
    bindings.orgFileSet();

    bindings.orgSheetNameGet();
    EXPECT_TRUE(bindings.hasMasterSample);
    EXPECT_EQ(bindings.sheetList.name(4), names::kSample);
    EXPECT_EQ(bindings.sheetList.name(17), sheets[16]);
    EXPECT_EQ(bindings.sheetList.name(18), u"前回") << "entries after the last sheet are kept";

    // The sample's name must be exact: a full-width or missing space does not count.
    makeBook(u"older.xlsx"_s, {names::kKihonWedding.toString(), u"招待者一覧(ｻﾝﾌﾟﾙ)"_s});
    bindings.master.name = u"older.xlsx"_s;
    bindings.orgFileSet();
    bindings.orgSheetNameGet();
    EXPECT_FALSE(bindings.hasMasterSample);
}

TEST_F(BindingTest, WorkbookModeComesFromItsFirstSheetName) {
    auto wedding = makeBook(u"wedding.xlsx"_s, {names::kKihonWedding.toString()});
    auto banquet = makeBook(u"banquet.xlsx"_s, {names::kKihonBanquet.toString()});
    auto moved =
        makeBook(u"moved.xlsx"_s, {names::kSyoutai.toString(), names::kKihonWedding.toString()});

    struct Case {
        bool listEmpty;
        QString selected;
        QString edited;
        BookMode mode;
        std::shared_ptr<xl::Workbook> handle; // HensyuuBook afterwards
    };
    const Case cases[] = {
        {false, u"banquet.xlsx"_s, u"wedding.xlsx"_s, BookMode::Banquet, banquet},
        {false, QString(), u"wedding.xlsx"_s, BookMode::Wedding, wedding},
        {false, QString(), u"moved.xlsx"_s, BookMode::Unknown, moved},
        {false, QString(), QString(), BookMode::Unknown, moved}, // keeps what it held
        {false, u"closed.xlsx"_s, u"wedding.xlsx"_s, BookMode::Unknown, moved},
        {true, u"banquet.xlsx"_s, u"wedding.xlsx"_s, BookMode::Unknown, moved}, // no look at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.toStdString() + " / " + c.edited.toStdString());
        EXPECT_EQ(bindings.bookModeGet(c.listEmpty, c.selected, c.edited), c.mode);
        EXPECT_EQ(bindings.edited.book, c.handle);
    }
    EXPECT_EQ(bookModeText(BookMode::Wedding), u"婚礼");
    EXPECT_EQ(bookModeText(BookMode::Banquet), u"宴会");
    EXPECT_TRUE(bookModeText(BookMode::Unknown).isEmpty());
}
