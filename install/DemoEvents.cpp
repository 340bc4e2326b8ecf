#include "install/DemoEvents.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace install {

namespace {

struct NamePart {
    const char16_t* text;
    const char16_t* reading;
};

constexpr NamePart kSurnames[] = {
    {u"佐藤", u"サトウ"},   {u"鈴木", u"スズキ"},     {u"高橋", u"タカハシ"},
    {u"田中", u"タナカ"},   {u"伊藤", u"イトウ"},     {u"渡辺", u"ワタナベ"},
    {u"山本", u"ヤマモト"}, {u"中村", u"ナカムラ"},   {u"小林", u"コバヤシ"},
    {u"加藤", u"カトウ"},   {u"吉田", u"ヨシダ"},     {u"山田", u"ヤマダ"},
    {u"佐々木", u"ササキ"}, {u"山口", u"ヤマグチ"},   {u"松本", u"マツモト"},
    {u"井上", u"イノウエ"}, {u"木村", u"キムラ"},     {u"林", u"ハヤシ"},
    {u"斎藤", u"サイトウ"}, {u"清水", u"シミズ"},     {u"山崎", u"ヤマザキ"},
    {u"森", u"モリ"},       {u"池田", u"イケダ"},     {u"橋本", u"ハシモト"},
    {u"阿部", u"アベ"},     {u"石川", u"イシカワ"},   {u"前田", u"マエダ"},
    {u"藤田", u"フジタ"},   {u"小川", u"オガワ"},     {u"岡田", u"オカダ"},
    {u"後藤", u"ゴトウ"},   {u"長谷川", u"ハセガワ"}, {u"石井", u"イシイ"},
    {u"村上", u"ムラカミ"}, {u"近藤", u"コンドウ"},   {u"坂本", u"サカモト"},
    {u"遠藤", u"エンドウ"}, {u"青木", u"アオキ"},     {u"藤井", u"フジイ"},
    {u"西村", u"ニシムラ"},
};

constexpr NamePart kMaleNames[] = {
    {u"翔太", u"ショウタ"}, {u"大輔", u"ダイスケ"}, {u"健太", u"ケンタ"},   {u"拓也", u"タクヤ"},
    {u"直樹", u"ナオキ"},   {u"和也", u"カズヤ"},   {u"誠", u"マコト"},     {u"浩二", u"コウジ"},
    {u"隆", u"タカシ"},     {u"修", u"オサム"},     {u"健一", u"ケンイチ"}, {u"洋平", u"ヨウヘイ"},
    {u"亮", u"リョウ"},     {u"悠斗", u"ユウト"},   {u"蓮", u"レン"},       {u"陽介", u"ヨウスケ"},
    {u"博之", u"ヒロユキ"}, {u"正樹", u"マサキ"},   {u"達也", u"タツヤ"},   {u"雄一", u"ユウイチ"},
};

constexpr NamePart kFemaleNames[] = {
    {u"美咲", u"ミサキ"},   {u"由美", u"ユミ"},     {u"恵子", u"ケイコ"}, {u"陽子", u"ヨウコ"},
    {u"彩", u"アヤ"},       {u"真由美", u"マユミ"}, {u"香織", u"カオリ"}, {u"千尋", u"チヒロ"},
    {u"舞", u"マイ"},       {u"愛", u"アイ"},       {u"優子", u"ユウコ"}, {u"奈々", u"ナナ"},
    {u"智子", u"トモコ"},   {u"麻衣", u"マイ"},     {u"明美", u"アケミ"}, {u"裕子", u"ユウコ"},
    {u"さくら", u"サクラ"}, {u"結衣", u"ユイ"},     {u"花子", u"ハナコ"}, {u"京子", u"キョウコ"},
};

constexpr NamePart kChildNames[] = {
    {u"悠真", u"ユウマ"},
    {u"陽葵", u"ヒマリ"},
    {u"蒼", u"アオイ"},
    {u"芽依", u"メイ"},
};

constexpr const char16_t* kPlaces[] = {
    u"東京都世田谷区桜丘1-2-3",         u"神奈川県横浜市青葉区美しが丘4-5-6",
    u"埼玉県さいたま市浦和区高砂2-8-1", u"千葉県船橋市本町3-4-5",
    u"東京都杉並区阿佐谷南5-6-7",       u"静岡県静岡市葵区追手町9-1",
    u"大阪府大阪市北区梅田1-1-1",       u"愛知県名古屋市中区栄2-3-4",
};

constexpr const char16_t* kPostalCodes[] = {
    u"154-0015", u"225-0002", u"330-0063", u"273-0005",
    u"166-0004", u"420-0853", u"530-0001", u"460-0008",
};

// A small deterministic generator, so that every build writes the same demo files.
class Draw {
public:
    explicit Draw(unsigned seed)
        : state_(seed) {}
    int below(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return int((state_ >> 16) % unsigned(n));
    }
    template <std::size_t N> const NamePart& pick(const NamePart (&parts)[N]) {
        return parts[below(int(N))];
    }

private:
    unsigned state_;
};

PersonName person(const NamePart& surname, const NamePart& given) {
    return {QString::fromUtf16(surname.text), QString::fromUtf16(given.text),
            QString::fromUtf16(surname.reading), QString::fromUtf16(given.reading)};
}

// The names an event has given: the guest check counts two guests of one name as a fault, so
// every guest gets a name of their own.
class NameBook {
public:
    explicit NameBook(const DemoEvent& event) {
        for (const PersonName& p : event.principals)
            if (!p.surname.isEmpty())
                taken_.insert(p.fullName());
    }
    // Takes `name` when no one has it yet.
    bool take(const PersonName& name) {
        if (taken_.contains(name.fullName()))
            return false;
        taken_.insert(name.fullName());
        return true;
    }

private:
    QSet<QString> taken_;
};

struct GuestKind {
    const char16_t* relation;
    const char16_t* category;
    bool male;
    bool familyName; // carries the side's surname
    bool relative;   // 親戚
    bool introduced; // 親紹: introduced at the ceremony
    bool child;
};

// Who comes from one side of a wedding, in the order the planner lists them.
constexpr GuestKind kWeddingSide[] = {
    {u"会社上司", u"会社", true, false, false, false, false},
    {u"会社上司", u"会社", true, false, false, false, false},
    {u"会社同僚", u"会社", true, false, false, false, false},
    {u"会社同僚", u"会社", false, false, false, false, false},
    {u"会社後輩", u"会社", false, false, false, false, false},
    {u"恩師", u"恩師", true, false, false, false, false},
    {u"大学友人", u"友人", true, false, false, false, false},
    {u"大学友人", u"友人", false, false, false, false, false},
    {u"大学友人", u"友人", true, false, false, false, false},
    {u"高校友人", u"友人", false, false, false, false, false},
    {u"高校友人", u"友人", true, false, false, false, false},
    {u"伯父", u"親族", true, false, true, true, false},
    {u"伯母", u"親族", false, false, true, true, false},
    {u"叔父", u"親族", true, true, true, true, false},
    {u"叔母", u"親族", false, true, true, true, false},
    {u"従兄", u"親族", true, true, true, true, false},
    {u"甥", u"親族", true, true, true, true, true},
    {u"祖母", u"親族", false, true, true, true, false},
    {u"姉", u"親族", false, true, true, true, false},
    {u"兄", u"親族", true, true, true, true, false},
    {u"母", u"親族", false, true, true, true, false},
    {u"父", u"親族", true, true, true, true, false},
};

// A guest of `kind` with a name not yet in `names`; relatives of the side's family carry
// `family`'s surname.
DemoGuest makeGuest(Draw& draw, NameBook& names, const GuestKind& kind, const PersonName& family) {
    DemoGuest g;
    do {
        const NamePart& given = kind.child  ? draw.pick(kChildNames)
                                : kind.male ? draw.pick(kMaleNames)
                                            : draw.pick(kFemaleNames);
        g.name = person(draw.pick(kSurnames), given);
        if (kind.familyName) {
            g.name.surname = family.surname;
            g.name.surnameReading = family.surnameReading;
        }
    } while (!names.take(g.name));
    g.category = QString::fromUtf16(kind.category);
    g.relation = QString::fromUtf16(kind.relation);
    g.relatives = kind.relative ? u"親戚"_s : QString();
    // Every attending guest has a ceremony entry: the relatives introduced there, the others
    // present.
    g.ceremony = kind.introduced ? u"親紹"_s : u"○"_s;
    g.attendance = u"○"_s;
    g.child = kind.child ? u"子"_s : QString();
    g.honorific = kind.child ? (kind.male ? u"くん"_s : u"ちゃん"_s) : u"様"_s;
    g.dish = kind.child ? u"子"_s : u"洋"_s;
    g.gift = kind.child                  ? u"子"_s
             : kind.relative             ? u"B"_s
             : kind.category[0] == u'会' ? u"C"_s
                                         : u"A"_s;
    g.lodging = kind.relative && !kind.familyName ? u"b.当日泊"_s : QString();
    const int place = draw.below(8);
    g.postalCode = QString::fromUtf16(kPostalCodes[place]);
    g.address1 = QString::fromUtf16(kPlaces[place]);
    return g;
}

// The seats of table `number` of `event`: a linked table seats its link count times the seats
// per table.
int seatsAt(const DemoEvent& event, int number) {
    for (const DemoTable& t : event.tables)
        if (t.number == number)
            return t.linkCount * event.seatsPerTable;
    return 0;
}

// Seats the attending guests of `guests` from `first` to `last`, table after table of `tables`,
// the first table's seats from `firstSeat` on.
void seat(std::vector<DemoGuest>& guests, std::size_t first, std::size_t last,
          const std::vector<int>& tables, const DemoEvent& event, int firstSeat = 1) {
    std::size_t t = 0;
    int seatNo = firstSeat - 1;
    for (std::size_t i = first; i < last && t < tables.size(); ++i) {
        if (guests[i].attendance != u"○")
            continue;
        guests[i].table = tables[t];
        guests[i].seat = ++seatNo;
        if (seatNo == seatsAt(event, tables[t]))
            ++t, seatNo = 0;
    }
}

// Both sides of a wedding: the groom's side seated at `groomTables`, the bride's at
// `brideTables` (none: not seated yet), one guest of each side absent.
std::vector<DemoGuest> weddingGuests(unsigned seed, const DemoEvent& event,
                                     const std::vector<int>& groomTables,
                                     const std::vector<int>& brideTables) {
    Draw draw(seed);
    NameBook names(event);
    std::vector<DemoGuest> guests;
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = guests.size();
        for (const GuestKind& kind : kWeddingSide) {
            DemoGuest g = makeGuest(draw, names, kind, event.principals[std::size_t(side)]);
            g.side = side == 0 ? u"新郎側"_s : u"新婦側"_s;
            guests.push_back(g);
        }
        guests[first + 4].attendance = u"×"_s;
        guests[first + 4].ceremony.clear();
        guests[first + 4].dish.clear();
        guests[first + 4].gift.clear();
        guests[first + 8].dish = u"ア"_s;
        seat(guests, first, guests.size(), side == 0 ? groomTables : brideTables, event);
    }
    return guests;
}

// The guests of a banquet: `count` guests, the first `split` of the first classification. The
// named principals, the guests of honour, take the first seats of the first table; the guests
// who attend fill the tables after them.
void addBanquetGuests(DemoEvent& event, unsigned seed, int count, int split,
                      const QStringList& relations1, const QStringList& relations2) {
    Draw draw(seed);
    NameBook names(event);
    std::vector<int> tables;
    for (const DemoTable& t : event.tables)
        tables.push_back(t.number);
    int honoured = 0;
    for (std::size_t p = 0; p < event.principals.size(); ++p)
        if (!event.principals[p].surname.isEmpty())
            event.principalSeats[p] = {tables.front(), ++honoured};
    std::vector<DemoGuest> guests;
    for (int i = 0; i < count; ++i) {
        const bool first = i < split;
        const bool male = draw.below(2) == 0;
        DemoGuest g;
        do
            g.name = person(draw.pick(kSurnames),
                            male ? draw.pick(kMaleNames) : draw.pick(kFemaleNames));
        while (!names.take(g.name));
        g.side = first ? event.classification1 : event.classification2;
        const QStringList& relations = first ? relations1 : relations2;
        g.relation = relations[draw.below(int(relations.size()))];
        g.category = g.side;
        g.attendance = i % 17 == 16 ? u"×"_s : u"○"_s;
        g.ceremony = g.attendance == u"○" ? u"○"_s : QString();
        g.dish = g.attendance == u"○" ? u"洋"_s : QString();
        g.gift = g.attendance == u"○" ? u"A"_s : QString();
        const int place = draw.below(8);
        g.postalCode = QString::fromUtf16(kPostalCodes[place]);
        g.address1 = QString::fromUtf16(kPlaces[place]);
        guests.push_back(g);
    }
    seat(guests, 0, guests.size(), tables, event, honoured + 1);
    event.guests = std::move(guests);
}

// Tables named after flowers on a grid: `perRow` tables a row, every other column, from grid
// row 2, every other row.
std::vector<DemoTable> gridTables(int count, int perRow) {
    static const char16_t* const names[] = {u"桜", u"椿", u"楓", u"菫",   u"桔梗", u"撫子",
                                            u"萩", u"藤", u"蓮", u"菖蒲", u"牡丹", u"百合"};
    std::vector<DemoTable> tables;
    for (int i = 0; i < count; ++i)
        tables.push_back({i + 1, QString::fromUtf16(names[i % 12]), 2 + 2 * (i / perRow),
                          1 + 2 * (i % perRow) + (perRow < 5 ? 1 : 0), 1, 1});
    return tables;
}

DemoEvent weddingBase() {
    DemoEvent e;
    e.mode = Mode::Wedding;
    e.ceremonyDay = u"土曜日（大安）"_s;
    e.ceremonyHour = 11;
    e.ceremonyMinute = 0;
    e.ceremonyVenue = u"チャペル・ルミエール"_s;
    e.receptionDay = u"土曜日（大安）"_s;
    e.receptionHour = 12;
    e.receptionMinute = 30;
    e.receptionVenue = u"大宴会場　鳳凰の間"_s;
    e.personInCharge = u"宮本"_s;
    e.seatsPerTable = 8;
    return e;
}

DemoEvent arrayWedding() {
    DemoEvent e = weddingBase();
    e.fileName = u"Demo-婚礼-配列型.xlsx"_s;
    e.managementId = u"W2027-0417"_s;
    e.principals = {PersonName{u"高橋"_s, u"翔太"_s, u"タカハシ"_s, u"ショウタ"_s},
                    PersonName{u"中村"_s, u"美咲"_s, u"ナカムラ"_s, u"ミサキ"_s},
                    PersonName{u"斎藤"_s, u"博之"_s, u"サイトウ"_s, u"ヒロユキ"_s},
                    PersonName{u"斎藤"_s, u"恵子"_s, u"サイトウ"_s, u"ケイコ"_s}};
    e.ceremonyDate = e.receptionDate = QDate(2027, 4, 17);
    e.tables = gridTables(8, 4);
    e.guests = weddingGuests(1, e, {1, 3, 5, 7}, {2, 4, 6, 8});
    return e;
}

DemoEvent linkedWedding() {
    DemoEvent e = weddingBase();
    e.fileName = u"Demo-婚礼-連結サンプル.xlsx"_s;
    e.managementId = u"W2027-0612"_s;
    e.principals = {PersonName{u"小林"_s, u"拓也"_s, u"コバヤシ"_s, u"タクヤ"_s},
                    PersonName{u"石川"_s, u"彩"_s, u"イシカワ"_s, u"アヤ"_s}, PersonName{},
                    PersonName{}};
    e.ceremonyDate = e.receptionDate = QDate(2027, 6, 12);
    e.ceremonyDay = e.receptionDay = u"土曜日（友引）"_s;
    e.ceremonyVenue = u"神殿　千歳の間"_s;
    e.receptionVenue = u"宴会場　孔雀の間"_s;
    e.seatsPerTable = 6;
    // Two long tables of two boxes side by side, two tables of two boxes one above the other and
    // two single tables.
    e.tables = {{1, u"松"_s, 2, 2, 2, 2}, {2, u"竹"_s, 2, 6, 2, 2}, {3, u"梅"_s, 4, 2, 3, 2},
                {4, u"蘭"_s, 4, 6, 3, 2}, {5, u"菊"_s, 7, 2, 1, 1}, {6, u"蓮"_s, 7, 6, 1, 1}};
    e.guests = weddingGuests(2, e, {1, 3, 5}, {2, 4, 6});
    return e;
}

// Each guest's group and priority among those the master brings for the simulation: the first
// superior of each side is the guest of honour.
void giveSimulationGroups(std::vector<DemoGuest>& guests) {
    QString side;
    for (DemoGuest& g : guests) {
        const bool honoured = g.side != side && g.relation == u"会社上司";
        side = g.side;
        if (honoured) {
            g.group = u"来賓"_s;
            g.priority = u"1.主賓"_s;
        } else if (g.category == u"会社") {
            g.group = u"会社"_s;
            g.priority = g.relation == u"会社上司" ? u"3.上司"_s : u"5.同僚"_s;
        } else if (g.category == u"恩師") {
            g.group = u"友人"_s;
            g.priority = u"6.恩師"_s;
        } else if (g.category == u"友人") {
            g.group = u"友人"_s;
            g.priority = u"7.友人"_s;
        } else {
            g.group = u"親戚"_s;
            g.priority = u"8.親戚"_s;
        }
    }
}

DemoEvent simulationWedding() {
    DemoEvent e = weddingBase();
    e.fileName = u"Demo-シミュレート-招待者設定済.xlsx"_s;
    e.managementId = u"W2027-1009"_s;
    e.principals = {PersonName{u"松本"_s, u"健太"_s, u"マツモト"_s, u"ケンタ"_s},
                    PersonName{u"青木"_s, u"千尋"_s, u"アオキ"_s, u"チヒロ"_s}, PersonName{},
                    PersonName{}};
    e.ceremonyDate = e.receptionDate = QDate(2027, 10, 9);
    e.ceremonyDay = e.receptionDay = u"土曜日（先勝）"_s;
    e.guests = weddingGuests(3, e, {}, {});
    giveSimulationGroups(e.guests);
    return e;
}

DemoEvent goldenWedding() {
    DemoEvent e;
    e.fileName = u"Demo-宴会-金婚式.xlsx"_s;
    e.mode = Mode::Banquet;
    e.banquetName = u"山本家　金婚式祝賀会"_s;
    e.classification1 = u"ご家族"_s;
    e.classification2 = u"ご友人"_s;
    e.managementId = u"B2027-0522"_s;
    e.principals = {PersonName{u"山本"_s, u"正樹"_s, u"ヤマモト"_s, u"マサキ"_s},
                    PersonName{u"山本"_s, u"京子"_s, u"ヤマモト"_s, u"キョウコ"_s}, PersonName{},
                    PersonName{}};
    e.ceremonyDate = e.receptionDate = QDate(2027, 5, 22);
    e.ceremonyDay = e.receptionDay = u"土曜日（仏滅）"_s;
    e.ceremonyHour = e.receptionHour = 17;
    e.ceremonyVenue = e.receptionVenue = u"レストラン　ル・シエル"_s;
    e.personInCharge = u"大野"_s;
    e.headTable = false;
    e.tables = gridTables(6, 3);
    addBanquetGuests(e, 4, 44, 24, {u"長男"_s, u"長女"_s, u"次男"_s, u"孫"_s, u"弟"_s, u"妹"_s},
                     {u"学生時代の友人"_s, u"元同僚"_s, u"ご近所"_s, u"趣味の会"_s});
    return e;
}

DemoEvent anniversaryCeremony() {
    DemoEvent e;
    e.fileName = u"Demo-宴会-.記念式典.xlsx"_s;
    e.mode = Mode::Banquet;
    e.banquetName = u"株式会社フェステリア食品　創立五十周年記念式典"_s;
    e.classification1 = u"ご来賓"_s;
    e.classification2 = u"社員"_s;
    e.managementId = u"B2027-0910"_s;
    e.principals = {PersonName{u"藤田"_s, u"隆"_s, u"フジタ"_s, u"タカシ"_s},
                    PersonName{u"岡田"_s, u"修"_s, u"オカダ"_s, u"オサム"_s}, PersonName{},
                    PersonName{}};
    e.ceremonyDate = e.receptionDate = QDate(2027, 9, 10);
    e.ceremonyDay = e.receptionDay = u"金曜日（赤口）"_s;
    e.ceremonyHour = 15;
    e.receptionHour = 17;
    e.ceremonyVenue = u"宴会場　白鷺の間"_s;
    e.receptionVenue = u"大宴会場　鳳凰の間"_s;
    e.personInCharge = u"大野"_s;
    e.headTable = false;
    e.seatsPerTable = 10;
    e.tables = gridTables(8, 4);
    addBanquetGuests(e, 5, 76, 28, {u"取引先代表"_s, u"市長"_s, u"銀行支店長"_s, u"協力会社社長"_s},
                     {u"営業部長"_s, u"製造部"_s, u"総務部"_s, u"営業部"_s, u"品質管理部"_s});
    return e;
}

} // namespace

std::vector<DemoEvent> demoEvents() {
    return {arrayWedding(), linkedWedding(), goldenWedding(), anniversaryCeremony(),
            simulationWedding()};
}

DemoEvent linkedStartEvent() {
    DemoEvent e = weddingBase();
    e.managementId = u"W2027-1120"_s;
    e.principals = {PersonName{u"井上"_s, u"亮"_s, u"イノウエ"_s, u"リョウ"_s},
                    PersonName{u"森"_s, u"結衣"_s, u"モリ"_s, u"ユイ"_s},
                    PersonName{u"長谷川"_s, u"雄一"_s, u"ハセガワ"_s, u"ユウイチ"_s},
                    PersonName{u"長谷川"_s, u"裕子"_s, u"ハセガワ"_s, u"ユウコ"_s}};
    e.ceremonyDate = e.receptionDate = QDate(2027, 11, 20);
    e.ceremonyDay = e.receptionDay = u"土曜日（大安）"_s;
    e.password = u"kaede1120"_s;
    e.tables = gridTables(6, 3);
    e.guests = weddingGuests(6, e, {1, 3, 5}, {2, 4, 6});
    return e;
}

} // namespace install
