#include "install/DemoTextFiles.h"

#include "install/GuestFields.h"

using namespace Qt::StringLiterals;

namespace install {

namespace {

const QStringList kGuestCaptions{
    u"No."_s,      u"ﾁｪｯｸ"_s,      u"お名前"_s,   u"敬称"_s,     u"区分"_s,       u"ﾌﾘｶﾞﾅ"_s,
    u"男女"_s,     u"既婚/未婚"_s, u"生年月日"_s, u"親戚"_s,     u"新郎新婦側"_s, u"続柄・肩書"_s,
    u"進行表"_s,   u"グループ"_s,  u"優先順位"_s, u"〒番号"_s,   u"住所1"_s,      u"住所2"_s,
    u"電話番号"_s, u"招待状"_s,    u"郵送手渡"_s, u"出欠"_s,     u"式"_s,         u"子供"_s,
    u"料理"_s,     u"引出物"_s,    u"宿泊"_s,     u"部屋ﾀｲﾌﾟ"_s, u"支払先"_s,     u"支払条件"_s,
    u"略称"_s,     u"ﾃｰﾌﾞﾙ名"_s,   u"ﾃｰﾌﾞﾙNo"_s,  u"席No"_s,
};

QString record(int number, const QStringList& fields) {
    return (QStringList{QString::number(number), QString()} + fields).join(u'\t');
}

} // namespace

QStringList guestTextLines(const DemoEvent& event) {
    QStringList lines{kGuestCaptions.join(u'\t')};
    int number = 0;
    for (int p = 0; p < 4; ++p) {
        ++number;
        if (!event.principals[std::size_t(p)].surname.isEmpty())
            lines << record(number, principalFields(event, p));
    }
    for (const DemoGuest& guest : event.guests)
        lines << record(++number, guestFields(guest, event));
    return lines;
}

QStringList basicInfoTextLines(const DemoEvent& e) {
    const QStringList header{
        u"管理ID"_s,       u"区分"_s,           u"宴会名"_s,        u"新郎姓"_s,
        u"新郎名"_s,       u"新郎姓ﾌﾘｶﾞﾅ"_s,    u"新郎名ﾌﾘｶﾞﾅ"_s,   u"新婦姓"_s,
        u"新婦名"_s,       u"新婦姓ﾌﾘｶﾞﾅ"_s,    u"新婦名ﾌﾘｶﾞﾅ"_s,   u"媒酌人姓"_s,
        u"媒酌人名"_s,     u"媒酌人姓ﾌﾘｶﾞﾅ"_s,  u"媒酌人名ﾌﾘｶﾞﾅ"_s, u"令夫人姓"_s,
        u"令夫人名"_s,     u"令夫人姓ﾌﾘｶﾞﾅ"_s,  u"令夫人名ﾌﾘｶﾞﾅ"_s, u"挙式日"_s,
        u"挙式曜日六曜"_s, u"挙式時"_s,         u"挙式分"_s,        u"挙式会場"_s,
        u"披露宴日"_s,     u"披露宴曜日六曜"_s, u"披露宴時"_s,      u"披露宴分"_s,
        u"披露宴会場"_s,   u"パスワード"_s,     u"担当者"_s,
    };
    QStringList fields{e.managementId, e.mode == Mode::Banquet ? u"宴会"_s : u"婚礼"_s,
                       e.banquetName};
    for (const PersonName& p : e.principals)
        fields << p.surname << p.givenName << p.surnameReading << p.givenNameReading;
    fields << e.ceremonyDate.toString(u"yyyy/MM/dd"_s) << e.ceremonyDay
           << QString::number(e.ceremonyHour) << QString::number(e.ceremonyMinute)
           << e.ceremonyVenue << e.receptionDate.toString(u"yyyy/MM/dd"_s) << e.receptionDay
           << QString::number(e.receptionHour) << QString::number(e.receptionMinute)
           << e.receptionVenue << e.password << e.personInCharge;
    return {header.join(u'\t'), fields.join(u'\t')};
}

} // namespace install
