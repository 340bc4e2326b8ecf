#include "features/imports/GuestListAgreement.h"

#include "ui/kit/Prompt.h"

#include <QLocale>
#include <cmath>

using namespace Qt::StringLiterals;

namespace imports {

namespace {

// The cell as a whole number, as the variant is compared; an empty cell is 0.
std::optional<double> wholeNumber(const xl::Value& value) {
    if (value.isEmpty())
        return 0.0;
    if (value.isNumber())
        return std::round(value.number());
    bool ok = false;
    const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return std::round(number);
}

const QString kOtherSheet =
    u"取込むことはできません。編集対象ファイルを適切なシートに変更する必要があります。"_s;

QString variantReason(const xl::Value& sourceCode) {
    static const std::pair<QStringView, QStringView> reasons[] = {
        {u"0", u"取込むことはできません。　編集対象ファイルを　「標準シート」　に変更する必要があり"
               u"ます。"},
        {u"1", u"取込むことはできません。編集対象ファイルを　「生年月日付」シート　に変更する必要が"
               u"あります。"},
        {u"20", u"取込むことはできません。編集対象ファイルを　「進行表付」シート　に変更する必要が"
                u"あります。"},
        {u"21", u"取込むことはできません。編集対象ファイルを「生年月日＆進行表付」シート　に変更す"
                u"る必要があります。"},
        {u"30", u"取込むことはできません。編集対象ファイルを「支払先付」シート　に変更する必要があ"
                u"ります。"},
        {u"31", u"取込むことはできません。編集対象ファイルを「生年月日＆支払先付」シート　に変更す"
                u"る必要があります。"},
        {u"50", u"取込むことはできません。編集対象ファイルを　「進行表＆支払先付」シート　に変更す"
                u"る必要があります。"},
        {u"51", u"取込むことはできません。編集対象ファイルを「生年月日＆進行表＆支払先付」シート　"
                u"に変更する必要があります。"},
    };
    const QString code = sourceCode.toString();
    for (const auto& [variant, reason] : reasons)
        if (code == variant)
            return reason.toString();
    return kOtherSheet;
}

} // namespace

std::optional<QString> guestListDisagreement(const GuestListSettings& source,
                                             const GuestListSettings& edited) {
    const std::optional<double> s = wholeNumber(source.fieldConfigCode);
    const std::optional<double> e = wholeNumber(edited.fieldConfigCode);
    const bool sameVariant = s && e ? *s == *e : source.fieldConfigCode == edited.fieldConfigCode;
    if (!sameVariant)
        return variantReason(source.fieldConfigCode);
    const QString sourceColumn = source.tableNameColumn.toString();
    const bool editedAdds = edited.tableNameColumn.toString() == u"追加"_s;
    if (sourceColumn == u"追加"_s && !editedAdds)
        return kOtherSheet + u"（テーブル名列がありません!!）"_s;
    if ((sourceColumn.isEmpty() || sourceColumn == u"追加しない"_s) && editedAdds)
        return u"取込むことはできません（テーブル名列がありません!!）。編集対象ファイルを適切なシートに変更する必要があります。"_s;
    return std::nullopt;
}

QString guestListRefusal(const QString& sourceName, const QString& editedName,
                         const QString& reason) {
    return ui::joinLines({u"選択された席次表ファイル( "_s + sourceName +
                              u" ) と　編集対象ファイル( "_s + editedName +
                              u" )　の 招待者一覧シートの書式が異なるため"_s,
                          QString(), reason, QString(),
                          u"書式を変更した後に再度選択するか、別のファイルを選択してください。"_s});
}

} // namespace imports
