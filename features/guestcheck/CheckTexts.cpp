#include "features/guestcheck/CheckTexts.h"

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

} // namespace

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
