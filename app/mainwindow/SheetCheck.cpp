#include "app/mainwindow/SheetCheck.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

// The first sheet of either mode, then the eight sheets every seating-plan workbook has.
constexpr std::array<QStringView, 2> kFirstSheets = {u"1.ご婚礼情報", u"1.基本情報"};
constexpr std::array<QStringView, 8> kCoreSheets = {u"2.招待者一覧", u"3.席次入力",     u"4.席札",
                                                    u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ", u"6.式場・料理他", u"7.集計表",
                                                    u"8.ﾃｰﾌﾞﾙ属性",  u"9.椅子属性"};

// "14." and "15." are whole names, not prefixes.
constexpr std::array<QStringView, 14> kAcceptedSheets = {u"1.1申送事項",
                                                         u"招待者一覧 (ｻﾝﾌﾟﾙ)",
                                                         u"操作ガイド",
                                                         u"2.1新郎側",
                                                         u"2.2新婦側",
                                                         u"3.1席次表(印刷用)",
                                                         u"3.2配膳表",
                                                         u"3.3引出物注文表",
                                                         u"10.ご親族リスト",
                                                         u"11.受付名簿",
                                                         u"12.宿泊名簿",
                                                         u"13.進行表",
                                                         u"14.",
                                                         u"15."};

} // namespace

SheetKind sheetKind(const QString& name) {
    const auto isOneOf = [&name](const auto& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (isOneOf(kFirstSheets) || isOneOf(kCoreSheets))
        return SheetKind::Core;
    return isOneOf(kAcceptedSheets) ? SheetKind::Accepted : SheetKind::ToCheck;
}

bool isSpareSheet(const QString& name) {
    return name == u"14." || name == u"15.";
}

SheetReport sheetReport(const QStringList& sheetNames) {
    SheetReport report;
    // Two first sheets do not stand in for a missing one of the eight: each is taken by name.
    const auto has = [&](QStringView name) {
        return sheetNames.contains(name);
    };
    report.hasCoreSheets = std::any_of(kFirstSheets.begin(), kFirstSheets.end(), has) &&
                           std::all_of(kCoreSheets.begin(), kCoreSheets.end(), has);
    QStringList lines;
    for (const QString& name : sheetNames) {
        const SheetKind kind = sheetKind(name);
        lines << u"  "_s + name +
                     (kind == SheetKind::ToCheck ? u"　:　★要チェック"_s : u"　:　OK"_s);
    }
    report.listText = lines.join(u"\r\n"_s);
    return report;
}

} // namespace app::mainwindow
