#include "features/imports/GuestListAgreement.h"

#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

xl::Value text(const char16_t* t) {
    return t ? xl::Value(QString::fromUtf16(t)) : xl::Value();
}

TEST(GuestListAgreement, TheVariantsAndTheTableNameColumnMustAgree) {
    const QString other =
        u"取込むことはできません。編集対象ファイルを適切なシートに変更する必要があります。"_s;
    const struct {
        xl::Value sourceCode, editedCode;
        const char16_t *sourceColumn, *editedColumn;
        std::optional<QString> reason;
    } cases[] = {
        {xl::Value(51.0), text(u"51"), u"追加", u"追加", std::nullopt},
        {xl::Value(), xl::Value(0.0), nullptr, nullptr, std::nullopt}, // empty counts as 0
        {text(u"0"), xl::Value(51.0), nullptr, nullptr,
         u"取込むことはできません。　編集対象ファイルを　「標準シート」　に変更する必要があります。"_s},
        {text(u"51"), xl::Value(0.0), nullptr, nullptr,
         u"取込むことはできません。編集対象ファイルを「生年月日＆進行表＆支払先付」シート　に変更する必要があります。"_s},
        {xl::Value(52.0), xl::Value(51.0), nullptr, nullptr, other},
        {xl::Value(21.0), xl::Value(21.0), u"追加", u"追加しない",
         other + u"（テーブル名列がありません!!）"_s},
        {xl::Value(21.0), xl::Value(21.0), u"追加", nullptr,
         other + u"（テーブル名列がありません!!）"_s},
        {xl::Value(21.0), xl::Value(21.0), nullptr, u"追加",
         u"取込むことはできません（テーブル名列がありません!!）。編集対象ファイルを適切なシートに変更する必要があります。"_s},
        {xl::Value(21.0), xl::Value(21.0), u"追加しない", u"追加",
         u"取込むことはできません（テーブル名列がありません!!）。編集対象ファイルを適切なシートに変更する必要があります。"_s},
        {xl::Value(21.0), xl::Value(21.0), u"追加しない", nullptr, std::nullopt},
        {xl::Value(21.0), xl::Value(21.0), u"?", u"追加", std::nullopt}, // another value passes
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(guestListDisagreement({c.sourceCode, text(c.sourceColumn)},
                                        {c.editedCode, text(c.editedColumn)}),
                  c.reason);
    }
}

TEST(GuestListAgreement, TheRefusalNamesBothFiles) {
    EXPECT_EQ(
        guestListRefusal(u"A.xlsx"_s, u"B.xlsx"_s, u"理由"_s),
        u"選択された席次表ファイル( A.xlsx ) と　編集対象ファイル( B.xlsx )　の 招待者一覧シートの書式が異なるため\r\n\r\n理由\r\n\r\n書式を変更した後に再度選択するか、別のファイルを選択してください。"_s);
}

} // namespace
