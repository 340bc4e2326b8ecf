#pragma once

#include "workbook/installation/SheetPasswords.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace binding {

// The sheets that the binders bind to handles. The seating-plan workbook's and the master's sheets
// carry the romanised names of their handles (the guest list "2.招待者一覧" is bound to
// HensyuuSheetSyoutai, OrgSheetSyoutai …); then the environment workbook's four sheets, and the
// first worksheet of the auxiliary workbooks, whatever its name.
enum class Sheet {
    Kihon,      // sheet 1: "1.ご婚礼情報" in wedding mode, "1.基本情報" in banquet mode
    Sample,     // "招待者一覧 (ｻﾝﾌﾟﾙ)"
    Syoutai,    // "2.招待者一覧"
    Sekiji,     // "3.席次入力"
    SekijiP2,   // "3.席次入力(P2)"
    SekijiP3,   // "3.席次入力(P3)"
    Sekifuda,   // "4.席札"
    Layout,     // "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"
    Shikijo,    // "6.式場・料理他"
    Syukei,     // "7.集計表"
    TblZokusei, // "8.ﾃｰﾌﾞﾙ属性"
    IsuZokusei, // "9.椅子属性"
    Shinzoku,   // "10.ご親族リスト"
    Uketsuke,   // "11.受付名簿"
    Syukuhaku,  // "12.宿泊名簿"
    Kankyou,    // "環境設定" (environment workbook)
    Kanri,      // "管理"
    Kiyaku,     // "ご利用規約"
    Hajimeni,   // "はじめに"
    First,      // the first worksheet, by position
};
inline constexpr int kSheetCount = 20;

// Names of sheets of the seating-plan workbook.
namespace names {
inline constexpr QStringView kKihonWedding = u"1.ご婚礼情報";
inline constexpr QStringView kKihonBanquet = u"1.基本情報";
inline constexpr QStringView kSample = u"招待者一覧 (ｻﾝﾌﾟﾙ)";
inline constexpr QStringView kSyoutai = u"2.招待者一覧";
inline constexpr QStringView kSekiji = u"3.席次入力";
inline constexpr QStringView kSekijiP2 = u"3.席次入力(P2)";
inline constexpr QStringView kSekijiP3 = u"3.席次入力(P3)";
inline constexpr QStringView kSekifuda = u"4.席札";
inline constexpr QStringView kLayout = u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ";
inline constexpr QStringView kShikijo = u"6.式場・料理他";
inline constexpr QStringView kSyukei = u"7.集計表";
inline constexpr QStringView kTblZokusei = u"8.ﾃｰﾌﾞﾙ属性";
inline constexpr QStringView kIsuZokusei = u"9.椅子属性";
inline constexpr QStringView kShinzoku = u"10.ご親族リスト";
inline constexpr QStringView kUketsuke = u"11.受付名簿";
inline constexpr QStringView kSyukuhaku = u"12.宿泊名簿";
inline constexpr QStringView kGuide = u"操作ガイド"; // never bound, its protection never touched
// Sheets that other commands create and bind.
inline constexpr QStringView kPrintSekiji = u"3.1席次表(印刷用)";
inline constexpr QStringView kHaizen = u"3.2配膳表";
inline constexpr QStringView kHikiOrder = u"3.3引出物注文表";
inline constexpr QStringView kSekifudaOut = u"4.1席札(出力用)";
inline constexpr QStringView kLayoutSekiji = u"5.1ﾃｰﾌﾞﾙﾚｲｱｳﾄ(席次付)";
inline constexpr QStringView kShinkou = u"13.進行表";
inline constexpr QStringView kExport = u"招待者一覧（Velkaro）"; // added unprotected
// The environment workbook's sheets.
inline constexpr QStringView kKankyou = u"環境設定";
inline constexpr QStringView kKanri = u"管理";
inline constexpr QStringView kKiyaku = u"ご利用規約";
inline constexpr QStringView kHajimeni = u"はじめに";
} // namespace names

// The name of sheet 1 in the program's mode.
QString sheet1Name(bool banquetMode);

// The name by which `sheet` is bound; sheet 1 by the mode. Empty for Sheet::First.
QString sheetName(Sheet sheet, bool banquetMode);

// The password role that protects `sheet`; none for "はじめに" and the auxiliary first sheet.
std::optional<installation::SheetRole> passwordRole(Sheet sheet);

// The fifteen sheet names of a seating-plan workbook that the program knows: both sheet-1 names,
// the operating guide and the twelve further sheets of a master. Exact comparison.
extern const std::array<QStringView, 15> kKnownSheetNames;
bool isKnownSheetName(QStringView name);

} // namespace binding
