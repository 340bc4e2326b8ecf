#include "features/guestcheck/CheckTexts.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace guestcheck {
namespace {

const QString kNewLine = u"\r\n"_s;

QString sideLabel(const SideWording& sides) {
    if (!sides.banquetMode)
        return u"7.「新郎側/新婦側」空白："_s;
    if (sides.classificationInUse)
        return u"7.「"_s + sides.classification1 + u"/"_s + sides.classification2 + u"」空白："_s;
    return u"7.「分類列(K列)」空白："_s;
}

// The two sides or classifications a guest is counted under, as the totals name them.
std::pair<QString, QString> countedSides(const SideWording& sides) {
    if (!sides.banquetMode)
        return {u"新郎側"_s, u"新婦側"_s};
    return {sides.classification1, sides.classification2};
}

// The guests a warning names before it counts the rest.
constexpr std::size_t kNamedGuests = 10;

} // namespace

QString uncountedMark(const SideWording& sides) {
    if (!sides.banquetMode)
        return u"新郎/新婦以外"_s;
    return sides.classification1 + u"/"_s + sides.classification2 + u"以外"_s;
}

QString uncountedNote(int count, const SideWording& sides) {
    const auto [first, second] = countedSides(sides);
    return u"※「%1」「%2」以外の出席者 %3名 は、この集計に含まれていません。"_s.arg(first, second)
        .arg(count);
}

QString uncountedWarning(const std::vector<UncountedGuest>& guests, const SideWording& sides) {
    const auto [first, second] = countedSides(sides);
    const QString what = sides.banquetMode ? u"分類"_s : u"新郎側/新婦側"_s;
    QString text =
        u"%1が「%2」「%3」のどちらでもない出席者が %4名 います。"_s.arg(what, first, second)
            .arg(guests.size()) +
        kNewLine + u"この方々は人数・料理・引出物のどの集計にも含まれていません。"_s + kNewLine +
        kNewLine;
    for (std::size_t k = 0; k < guests.size() && k < kNamedGuests; ++k) {
        const UncountedGuest& g = guests[k];
        text += u"No.%1　%2（%3）"_s.arg(g.number).arg(g.name, g.side) + kNewLine;
    }
    if (guests.size() > kNamedGuests)
        text += u"ほか %1名"_s.arg(guests.size() - kNamedGuests) + kNewLine;
    return text + kNewLine + u"「2.招待者一覧」のチェック欄に「"_s + uncountedMark(sides) +
           u"」と記入しました。"_s + what + u"を直してから、再度チェックを実行してください。"_s;
}

QString resultMessage(const std::array<int, kFaultCount>& faults, const SideWording& sides,
                      const QString& controlCharacter) {
    const QString labels[kFaultCount] = {
        u"1.お客様ＩＤの重複  ：　"_s,
        u"2.座席番号の重複  ：　"_s,
        u"3.出席者の未設定  ：　"_s,
        u"4.欠席者の選択　 　：　"_s,
        u"5.無記名者の選択  ：　"_s,
        u"6.同姓同名の方　 　：　"_s,
        sideLabel(sides),
        u"8.「出欠」欄 空白    ：　"_s,
        u"9.「式」欄 空白       ：　"_s,
        u"10.全角"_s + controlCharacter + u"　の使用     ：　"_s,
    };
    QString text = u"****　エラーチェックの結果　****"_s + kNewLine + kNewLine;
    for (int k = 0; k < kFaultCount; ++k)
        text += labels[k] + QString::number(faults[std::size_t(k)]) + u" 件　　"_s + kNewLine;
    return text;
}

QString bracketWarning(int count, const QString& controlCharacter) {
    if (count <= 0)
        return {};
    const QString n = QString::number(count);
    if (controlCharacter == u"（")
        return u"全角の \"（\"　が、ご親族続柄以外に　"_s + n +
               u"　件使用されています。（株）や（有）などで全角の \"（\" が使用されていないか確認してください。"_s +
               kNewLine + kNewLine +
               u"標準では、全角 \"（\"　以降の文字は「3.席次入力」シートや名簿には表示されない設定になっているため、半角の \"(\"　に変更してください。"_s +
               kNewLine;
    return u"全角の "_s + controlCharacter + u"　が、ご親族続柄以外に　"_s + n +
           u"　件使用されています。肩書きに"_s + controlCharacter +
           u" が使用されていないか確認してください。"_s + kNewLine + kNewLine +
           u"標準では、全角 "_s + controlCharacter +
           u"　以降の文字は「3.席次入力」シートや名簿には表示されない設定になっているため、半角　か　別の記号　に変更してください。"_s +
           kNewLine;
}

QString historyText(const std::array<int, kFaultCount>& faults, int validGuests, int attendees) {
    struct Label {
        Fault fault;
        const char16_t* text;
    };
    static constexpr Label kLabels[] = {
        {Fault::GuestInTwoSeats, u" ①重複ｴﾗｰ:"},
        {Fault::AttendeeWithoutTable, u" ③未設定ｴﾗｰ:"},
        {Fault::AbsenteeSeated, u" ④欠席者ｴﾗｰ:"},
        {Fault::NamelessSeated, u" ⑤無記名ｴﾗｰ:"},
        {Fault::SameName, u" ⑥同姓同名:"},
        {Fault::SideEmpty, u" ⑦新郎/新婦 空:"},
        {Fault::AttendanceEmpty, u" ⑧出欠 空:"},
        {Fault::CeremonyEmpty, u" ⑨式 空:"},
        {Fault::ControlCharacterInTitle, u" ⑩全角（有:"},
    };
    QString text = u"集計&ｴﾗｰﾁｪｯｸ　を実行しました。一覧表有効人数:"_s +
                   QString::number(validGuests) + u" 出席者:"_s + QString::number(attendees);
    for (const Label& l : kLabels)
        text += QString::fromUtf16(l.text) + QString::number(faults[std::size_t(l.fault)]);
    return text;
}

} // namespace guestcheck
