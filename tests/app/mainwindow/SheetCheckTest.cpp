#include "app/mainwindow/SheetCheck.h"

#include <gtest/gtest.h>

using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

const QStringList kEightSheets = {u"2.招待者一覧"_s, u"3.席次入力"_s,     u"4.席札"_s,
                                  u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s, u"6.式場・料理他"_s, u"7.集計表"_s,
                                  u"8.ﾃｰﾌﾞﾙ属性"_s,  u"9.椅子属性"_s};

TEST(SheetCheckTest, ASeatingPlanWorkbookHasItsCoreSheetsWhateverItsExtraSheets) {
    const SheetReport report =
        sheetReport(QStringList{u"1.基本情報"_s} + kEightSheets +
                    QStringList{u"3.席次入力(P2)"_s, u"13.進行表"_s, u"14."_s, u"メモ"_s});
    EXPECT_TRUE(report.hasCoreSheets);
    EXPECT_TRUE(report.listText.startsWith(u"  1.基本情報　:　OK\r\n  2.招待者一覧　:　OK"_s));
    EXPECT_TRUE(report.listText.contains(u"  3.席次入力(P2)　:　★要チェック"_s));
    EXPECT_TRUE(report.listText.contains(u"  14.　:　OK"_s));
    EXPECT_TRUE(report.listText.endsWith(u"  メモ　:　★要チェック"_s));
}

TEST(SheetCheckTest, AMissingCoreSheetIsMissedWhateverStandsInItsPlace) {
    QStringList names = QStringList{u"1.ご婚礼情報"_s} + kEightSheets;
    names.replace(names.indexOf(u"7.集計表"_s), u"7.集計"_s);
    EXPECT_FALSE(sheetReport(names).hasCoreSheets);
    // Both first sheets do not make up for one of the eight.
    names = QStringList{u"1.ご婚礼情報"_s} + kEightSheets;
    names.replace(names.indexOf(u"9.椅子属性"_s), u"1.基本情報"_s);
    EXPECT_FALSE(sheetReport(names).hasCoreSheets);
    EXPECT_FALSE(sheetReport(kEightSheets).hasCoreSheets) << "no first sheet";
}

TEST(SheetCheckTest, NamesAreWholeNames) {
    EXPECT_EQ(sheetKind(u"14."_s), SheetKind::Accepted);
    EXPECT_EQ(sheetKind(u"14.予備"_s), SheetKind::ToCheck);
    EXPECT_EQ(sheetKind(u"2.招待者一覧 "_s), SheetKind::ToCheck);
    EXPECT_EQ(sheetKind(u"9.椅子属性"_s), SheetKind::Core);
}

} // namespace
