// What the binders and releasers leave behind: handles, the engine's settings, the check log.

#include "BindingFixture.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"

using namespace testing_binding;
using namespace binding;
using namespace Qt::StringLiterals;

namespace {

QStringList without(QStringList sheets, const QStringList& removed) {
    for (const QString& name : removed)
        sheets.removeAll(name);
    return sheets;
}

const QStringList kOptionalSheets{names::kSample.toString(), names::kSekijiP2.toString(),
                                  names::kSekijiP3.toString()};

int boundCount(const BoundBook& set) {
    int count = 0;
    for (int s = 0; s < kSheetCount; ++s)
        count += set.isBound(Sheet(s));
    return count;
}

} // namespace

TEST_F(BindingTest, EditedFileWithoutOptionalSheetsBindsTwelveSheetsByTheMode) {
    auto book = makeBook(u"a.xlsx"_s, without(weddingSheets(), kOptionalSheets));
    book->sheet(names::kSyoutai.toString())->activate();
    bindings.edited.name = u"a.xlsx"_s;

    EXPECT_TRUE(bindings.hensyuuFileSet());
    EXPECT_EQ(bindings.edited.book, book);
    EXPECT_EQ(boundCount(bindings.edited), 12);
    for (Sheet optional : {Sheet::Sample, Sheet::SekijiP2, Sheet::SekijiP3})
        EXPECT_FALSE(bindings.edited.isBound(optional));
    EXPECT_EQ(book->activeSheet()->name(), names::kKihonWedding) << "sheet 1 is activated";
    EXPECT_FALSE(app.screenUpdating());
    EXPECT_EQ(log.lines, QStringList{u"----　編集ファイルセット"_s});

    // In banquet mode the wedding sheet 1 is not found; the rest binds and the line is written.
    bindings.banquetMode = true;
    EXPECT_TRUE(bindings.hensyuuFileSet());
    EXPECT_FALSE(bindings.edited.isBound(Sheet::Kihon));
    EXPECT_EQ(boundCount(bindings.edited), 11);
    EXPECT_EQ(log.lines.size(), 2);
    EXPECT_THROW(bindings.edited.sheet(Sheet::Kihon), xl::Error);
}

TEST_F(BindingTest, EditedFileReleaseEmptiesEverythingAndRestoresTheEngine) {
    makeBook(u"a.xlsx"_s, weddingSheets());
    bindings.edited.name = u"a.xlsx"_s;
    bindings.hensyuuFileSet();
    app.setCalculation(xl::Calculation::Manual);
    app.setMaxChange(0.5);

    bindings.hensyuuFileNothing();
    EXPECT_EQ(boundCount(bindings.edited), 0);
    EXPECT_EQ(bindings.edited.book, nullptr);
    EXPECT_EQ(bindings.edited.name, u"a.xlsx") << "the key stays";
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
    EXPECT_EQ(app.maxChange(), 0.001);
    EXPECT_TRUE(app.screenUpdating());
    EXPECT_EQ(bindings.sheetList.name(1), names::kKihonWedding) << "the sheet list stays";

    // Releasing again, or without a bind, is no error.
    app.setScreenUpdating(false);
    bindings.hensyuuFileNothing();
    bindings.guestOnlyFileNothing();
    EXPECT_TRUE(app.screenUpdating());
}

TEST_F(BindingTest, EditedFileNotOpenEndsTheBindSilently) {
    makeBook(u"a.xlsx"_s, weddingSheets());
    bindings.edited.name = u"a.xlsx"_s;
    bindings.hensyuuFileSet();
    const QString firstName = bindings.sheetList.name(1);
    bindings.hensyuuFileNothing();
    log.lines.clear();

    for (const QString& key : {QString(), u"closed.xlsx"_s}) {
        bindings.edited.name = key;
        EXPECT_FALSE(bindings.hensyuuFileSet());
        EXPECT_EQ(bindings.edited.book, nullptr);
        EXPECT_EQ(boundCount(bindings.edited), 0);
        EXPECT_TRUE(log.lines.isEmpty()) << "no line for a bind that ended early";
        EXPECT_EQ(bindings.sheetList.name(1), firstName);
        EXPECT_FALSE(app.screenUpdating());
    }
}

TEST_F(BindingTest, BindingASecondWorkbookLeavesNoHandleOnTheFirst) {
    auto first = makeBook(u"a.xlsx"_s, weddingSheets());
    auto second = makeBook(u"b.xlsx"_s, without(weddingSheets(), kOptionalSheets));
    bindings.edited.name = u"a.xlsx"_s;
    bindings.hensyuuFileSet();
    bindings.edited.name = u"b.xlsx"_s;
    bindings.hensyuuFileSet();

    EXPECT_EQ(bindings.edited.book, second);
    for (int s = 0; s < kSheetCount; ++s) {
        if (const auto& handle = bindings.edited.handle(Sheet(s))) {
            EXPECT_EQ(&handle->parent(), second.get());
        }
    }
    EXPECT_EQ(boundCount(bindings.edited), 12);
}

TEST_F(BindingTest, GuestOnlyCopyHasHandlesOfItsOwnButSharesTheSheetList) {
    auto edited = makeBook(u"a.xlsx"_s, weddingSheets());
    auto copy = makeBook(u"a（招待者のみ）.xlsx"_s,
                         {names::kKihonWedding.toString(), names::kSyoutai.toString(), u"メモ"_s});
    bindings.edited.name = u"a.xlsx"_s;
    bindings.hensyuuFileSet();
    bindings.guestOnly.name = u"a（招待者のみ）.xlsx"_s;
    bindings.guestOnlyFileSet();

    EXPECT_EQ(bindings.edited.book, edited);
    EXPECT_EQ(boundCount(bindings.edited), 15);
    EXPECT_EQ(bindings.guestOnly.book, copy);
    EXPECT_EQ(boundCount(bindings.guestOnly), 2);
    EXPECT_EQ(bindings.sheetList.name(3), u"メモ");
    EXPECT_TRUE(bindings.sheetList.name(4).isEmpty());
    EXPECT_EQ(bindings.sheetList.unknownNames(), QStringList{u"メモ"_s});
    EXPECT_EQ(log.lines, QStringList(2, u"----　編集ファイルセット"_s));

    // The guest-only copy not open: nothing bound, no line.
    bindings.guestOnlyFileNothing();
    copy->close();
    EXPECT_FALSE(bindings.guestOnlyFileSet());
    EXPECT_EQ(log.lines.size(), 2);
}

TEST_F(BindingTest, MasterBinderDetectsTheRunningOrderSheetAndTheMaintenanceBinderLeavesIt) {
    auto withOrder = makeBook(
        u"Marivela(OrgV4).xlsx"_s,
        without(weddingSheets(), {names::kSekijiP2.toString(), names::kSekijiP3.toString()})
            << names::kShinkou.toString());
    bindings.master.name = u"Marivela(OrgV4).xlsx"_s;
    bindings.orgFileSet();
    EXPECT_TRUE(bindings.hasRunningOrderSheet);
    EXPECT_EQ(boundCount(bindings.master), 13);
    EXPECT_FALSE(withOrder->sheet(names::kShinkou.toString())->protection().userInterfaceOnly)
        << "detected, not bound";
    bindings.orgFileNothing();
    withOrder->close();

    makeBook(u"Marivela(OrgV4).xlsx"_s, without(weddingSheets(), kOptionalSheets));
    bindings.maintenanceInstance = &app;
    bindings.orgFileSetMent();
    EXPECT_TRUE(bindings.hasRunningOrderSheet) << "the maintenance binder does not look";
    bindings.orgFileSet();
    EXPECT_FALSE(bindings.hasRunningOrderSheet);
    EXPECT_EQ(log.lines, (QStringList{u"----　ORGファイルセット"_s, u"----　ORGファイルNothing"_s,
                                      u"----　ORGファイルセット"_s, u"----　ORGファイルセット"_s}));
}

TEST_F(BindingTest, MasterBinderKeepsItsWorkbookWhenTheNameFindsNone) {
    auto master = makeBook(u"Festeria(OrgBQV4).xlsx"_s, without(weddingSheets(), kOptionalSheets));
    bindings.master.name = u"Festeria(OrgBQV4).xlsx"_s;
    bindings.orgFileSet();
    bindings.master.name = u"not-open.xlsx"_s;
    bindings.orgFileSet();
    EXPECT_EQ(bindings.master.book, master);
    EXPECT_EQ(boundCount(bindings.master), 12);

    // After a release there is nothing to keep: nothing is bound, only the line is written.
    bindings.orgFileNothing();
    log.lines.clear();
    bindings.orgFileSet();
    EXPECT_EQ(boundCount(bindings.master), 0);
    EXPECT_FALSE(bindings.hasRunningOrderSheet);
    EXPECT_EQ(log.lines, QStringList{u"----　ORGファイルセット"_s});
}

TEST_F(BindingTest, MaintenanceBinderWithoutItsInstanceFailsButItsReleaseEmptiesTheHandles) {
    makeBook(u"Marivela(OrgV4).xlsx"_s, weddingSheets());
    bindings.master.name = u"Marivela(OrgV4).xlsx"_s;
    bindings.orgFileSet();

    EXPECT_THROW(bindings.orgFileSetMent(), xl::Error);
    EXPECT_EQ(log.lines, QStringList{u"----　ORGファイルセット"_s})
        << "no line for the failed bind";
    bindings.orgFileNothingMent();
    EXPECT_EQ(boundCount(bindings.master), 0);
    EXPECT_EQ(bindings.master.book, nullptr);
    EXPECT_EQ(log.lines.last(), u"----　ORGファイルNothing");
}

TEST_F(BindingTest, ImportSourceOfTheOtherModeBindsSevenSheetsWithoutLogOrCalculation) {
    makeBook(u"source.xlsx"_s, weddingSheets());
    bindings.banquetMode = true;
    bindings.importSource.name = u"source.xlsx"_s;
    app.setCalculation(xl::Calculation::Manual);

    bindings.yomikomiFileSet();
    EXPECT_FALSE(bindings.importSource.isBound(Sheet::Kihon));
    EXPECT_EQ(boundCount(bindings.importSource), 7);
    EXPECT_FALSE(app.screenUpdating());
    bindings.yomikomiFileNothing();
    EXPECT_EQ(app.calculation(), xl::Calculation::Manual) << "left alone by the release";
    EXPECT_TRUE(app.screenUpdating());
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(bindings.importSource2.book, nullptr) << "the second set is independent";
}

TEST_F(BindingTest, ImportSourceOpenedByTheCallerIsBoundByItsHandle) {
    auto layoutFile = makeBook(u"レイアウト情報.xlsx"_s, without(weddingSheets(), kOptionalSheets));
    bindings.importSource2.name = u"/data/レイアウト/レイアウト情報.xlsx"_s; // a full path
    bindings.importSource2.book = layoutFile;

    bindings.yomikomiFileSet2();
    EXPECT_EQ(bindings.importSource2.book, layoutFile);
    EXPECT_EQ(boundCount(bindings.importSource2), 6);

    layoutFile->close(); // closed by the caller before the release
    bindings.yomikomiFileNothing2();
    EXPECT_EQ(boundCount(bindings.importSource2), 0);
    EXPECT_TRUE(app.screenUpdating());
}

TEST_F(BindingTest, AuxiliaryBindersBindTheFirstWorksheetWithoutProtectingIt) {
    auto members = makeBook(u"FesteriaBasicInfoV4.xlsx"_s, {u"一覧"_s, u"設定"_s});
    members->sheet(1)->setVisible(xl::SheetVisibility::Hidden);
    const xl::SheetProtection before = members->sheet(1)->protection();
    bindings.members.name = u"FesteriaBasicInfoV4.xlsx"_s;

    bindings.subBookSet2();
    EXPECT_EQ(bindings.members.handle(Sheet::First), members->sheet(1));
    EXPECT_EQ(members->sheet(1)->protection(), before);
    EXPECT_FALSE(app.screenUpdating());
    bindings.subBookNothing2();
    EXPECT_EQ(bindings.members.handle(Sheet::First), nullptr);
    EXPECT_TRUE(app.screenUpdating());

    bindings.basicInfoImport.name = u"not-open.xlsx"_s;
    bindings.basicInfoImport.book = members;
    bindings.subBookSet1();
    EXPECT_EQ(bindings.basicInfoImport.book, nullptr) << "emptied, not kept";
    EXPECT_EQ(bindings.basicInfoImport.handle(Sheet::First), nullptr);
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(BindingTest, EnvironmentBinderFailuresGoToTheCaller) {
    bindings.environment.name = u"FesteriaIniV4.xlsx"_s;
    EXPECT_THROW(bindings.iniFileSet(), xl::Error) << "the workbook is not open";

    makeBook(u"FesteriaIniV4.xlsx"_s, {names::kKankyou.toString(), names::kKanri.toString()});
    try {
        bindings.iniFileSet();
        FAIL() << "a sheet is missing";
    } catch (const xl::Error& error) {
        EXPECT_EQ(error.number(), xl::ErrorNumber::SubscriptOutOfRange);
    }
    EXPECT_TRUE(log.lines.isEmpty());

    // Its release never fails, bound or not, and switches screen updating on.
    bindings.iniFileNothing();
    bindings.iniFileNothing();
    EXPECT_TRUE(app.screenUpdating());
    EXPECT_EQ(bindings.environment.book, nullptr);
}
