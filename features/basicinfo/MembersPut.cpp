#include "features/basicinfo/MembersPut.h"

#include "xl/core/CellAddress.h"
#include "xl/model/Constants.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace basicinfo {

namespace {

// Columns B to AF and the cell of sheet 1 each takes (AC, the password, and AE are not here).
struct MembersPutColumn {
    int column;
    const char16_t* cell;
};
constexpr MembersPutColumn kMembersPutColumns[] = {
    {2, u"C3"},   {3, u"D6"},   {4, u"E6"},   {5, u"D5"},   {6, u"E5"},   {7, u"H6"},
    {8, u"I6"},   {9, u"H5"},   {10, u"I5"},  {11, u"D9"},  {12, u"E9"},  {13, u"D8"},
    {14, u"E8"},  {15, u"H9"},  {16, u"I9"},  {17, u"H8"},  {18, u"I8"},  {19, u"D12"},
    {20, u"F12"}, {21, u"D13"}, {22, u"E13"}, {23, u"D14"}, {24, u"D15"}, {25, u"F15"},
    {26, u"D16"}, {27, u"E16"}, {28, u"D17"}, {30, u"H20"}, {32, u"I20"},
};
constexpr const char16_t* kMembersPutCaptions[kMembersPutLastColumn] = {
    u"ﾚｺｰﾄﾞNo.",    u"管理ID",        u"新郎姓",        u"新郎名",        u"新郎姓ﾌﾘｶﾞﾅ",
    u"新郎名ﾌﾘｶﾞﾅ", u"新婦姓",        u"新婦名",        u"新婦姓ﾌﾘｶﾞﾅ",   u"新婦名ﾌﾘｶﾞﾅ",
    u"媒酌人姓",    u"媒酌人名",      u"媒酌人姓ﾌﾘｶﾞﾅ", u"媒酌人名ﾌﾘｶﾞﾅ", u"令夫人姓",
    u"令夫人名",    u"令夫人姓ﾌﾘｶﾞﾅ", u"令夫人名ﾌﾘｶﾞﾅ", u"挙式日",        u"挙式曜日六輝",
    u"挙式時",      u"挙式分",        u"挙式会場",      u"披露宴日",      u"披露宴曜日六輝",
    u"披露宴時",    u"披露宴分",      u"披露宴会場",    u"パスワード",    u"担当者",
    u"ファイル名",  u"システム日",    u"宴会名",
};
constexpr int kMembersPutMarkColor = 8;

} // namespace

xl::Worksheet& membersPutSheet(xl::Workbook& members) {
    if (const auto found = members.findSheet(kMembersPutSheet.toString()))
        return *found;
    const auto list = members.addSheet(nullptr, members.sheet(members.sheetCount()).get(),
                                       kMembersPutSheet.toString());
    for (int column = 1; column <= kMembersPutLastColumn; ++column)
        list->cells(1, column).setLiteral(QString::fromUtf16(kMembersPutCaptions[column - 1]));
    return *list;
}

int nextMembersPutRow(xl::Worksheet& list) {
    const int last = list.cells(xl::kMaxRows, 1).end(xl::Direction::Up).row();
    return std::max(last + 1, 2);
}

void writeMembersPutRow(xl::Worksheet& list, int row, xl::Worksheet& sheet1,
                        const QString& eventBookName, bool banquetMode) {
    list.cells(row, 1).setStoredValue(xl::Value(double(row - 1)));
    for (const MembersPutColumn& c : kMembersPutColumns)
        list.cells(row, c.column).setStoredValue(sheet1.range(QStringView(c.cell)).value());
    list.cells(row, 31).setStoredValue(eventBookName);
    if (banquetMode)
        list.cells(row, 33).setStoredValue(sheet1.range(u"C2").value());
}

void markMembersPutRow(xl::Worksheet& list, int row, bool marked) {
    xl::RangeInterior interior = list.rows(row).interior();
    if (!marked) {
        interior.setColorIndex(xl::xlNone);
        return;
    }
    interior.setColorIndex(kMembersPutMarkColor);
    interior.setPattern(xl::Pattern::Solid);
    interior.setPatternColorIndex(xl::xlAutomatic);
}

} // namespace basicinfo
