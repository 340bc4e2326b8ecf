#include "tools/printdemos/GeneratedEvents.h"

#include "install/DemoEvents.h"
#include "sessions/LargeGridEvent.h"
#include "workbook/tables/TableNames.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace printdemos {
namespace {

// The random draws of one event, from its seed and number alone. The draws take the generator's
// numbers themselves (not the standard library's distributions, which differ between libraries),
// so that a seed gives the same events wherever it is run.
class Draw {
public:
    // The draws of `stream` 0 make the event; later streams choose among ways of making it.
    Draw(unsigned seed, int number, unsigned stream = 0) {
        std::vector<unsigned> words{seed, unsigned(number)};
        if (stream > 0)
            words.push_back(stream);
        std::seed_seq sequence(words.begin(), words.end());
        random_.seed(sequence);
    }

    int below(int count) { return count <= 1 ? 0 : int(random_() % unsigned(count)); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename List> const auto& pick(const List& list) {
        return list[std::size_t(below(int(std::size(list))))];
    }
    QString characters(QStringView pool, int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += pool[below(int(pool.size()))];
        return text;
    }
    template <typename List> void shuffle(List& list) {
        for (std::size_t i = list.size(); i > 1; --i)
            std::swap(list[i - 1], list[std::size_t(below(int(i)))]);
    }

private:
    std::mt19937 random_;
};

enum class Arrangement { Standard, Older, LargeGrid, ThreePages, FormalDinner };

QString arrangementName(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::Standard:
        return u"standard grid"_s;
    case Arrangement::Older:
        return u"standard grid by the older dialog"_s;
    case Arrangement::LargeGrid:
        return u"large grid"_s;
    case Arrangement::ThreePages:
        return u"27 columns (three pages)"_s;
    case Arrangement::FormalDinner:
        return u"formal dinner"_s;
    }
    return {};
}

constexpr int kGridColumns = 9;
constexpr int kGridRows = 15;
constexpr int kLargeGridTables = benchmarks::kLargeGridSide * benchmarks::kLargeGridSide;
constexpr int kThreePageBoxes = 3 * kGridColumns * kGridRows;
// A linked table seats at most this many: the store keeps 69 guests a table row.
constexpr int kMostSeatsAtATable = 68;
// The guest list ends at No. 9,996; the principals take the first four.
constexpr int kMostGuests = 9990;
constexpr int kLongestTableName = 10;
constexpr int kLongestTitle = 24;

constexpr std::array kSeatCounts{2,  4,  6,  6,  8,  8,  8,  10, 10, 10,
                                 12, 12, 14, 16, 18, 20, 24, 30, 40};
constexpr std::array kLargeEventSeatCounts{6, 8, 8, 10, 10, 12};
constexpr std::array kDesigns{0, 1, 2, 3, 4, 11, 12, 13, 14};

// Names of one to five characters as planners meet them, with their readings.
struct ListedName {
    QStringView text;
    QStringView reading;
};
constexpr std::array<std::array<ListedName, 6>, 5> kSurnames{{
    {{{u"森", u"モリ"},
      {u"林", u"ハヤシ"},
      {u"原", u"ハラ"},
      {u"堀", u"ホリ"},
      {u"辻", u"ツジ"},
      {u"関", u"セキ"}}},
    {{{u"佐藤", u"サトウ"},
      {u"鈴木", u"スズキ"},
      {u"高橋", u"タカハシ"},
      {u"田中", u"タナカ"},
      {u"渡辺", u"ワタナベ"},
      {u"中村", u"ナカムラ"}}},
    {{{u"長谷川", u"ハセガワ"},
      {u"佐々木", u"ササキ"},
      {u"五十嵐", u"イガラシ"},
      {u"宇都宮", u"ウツノミヤ"},
      {u"久保田", u"クボタ"},
      {u"小野寺", u"オノデラ"}}},
    {{{u"武者小路", u"ムシャノコウジ"},
      {u"勅使河原", u"テシガワラ"},
      {u"長宗我部", u"チョウソカベ"},
      {u"小比類巻", u"コヒルイマキ"},
      {u"東坊城", u"ヒガシボウジョウ"},
      {u"四十八願", u"ヨイナラ"}}},
    {{{u"勘解由小路", u"カデノコウジ"},
      {u"左衛門三郎", u"サエモンサブロウ"},
      {u"東三条院", u"ヒガシサンジョウイン"},
      {u"西園寺谷", u"サイオンジヤ"},
      {u"大日本田", u"オオヒモトダ"},
      {u"八月一日宮", u"ホズミノミヤ"}}},
}};
constexpr std::array<std::array<ListedName, 8>, 3> kGivenNames{{
    {{{u"隆", u"タカシ"},
      {u"修", u"オサム"},
      {u"亮", u"リョウ"},
      {u"聡", u"サトシ"},
      {u"誠", u"マコト"},
      {u"恵", u"メグミ"},
      {u"薫", u"カオル"},
      {u"愛", u"アイ"}}},
    {{{u"翔太", u"ショウタ"},
      {u"健太", u"ケンタ"},
      {u"結衣", u"ユイ"},
      {u"美咲", u"ミサキ"},
      {u"大輔", u"ダイスケ"},
      {u"直子", u"ナオコ"},
      {u"拓也", u"タクヤ"},
      {u"陽菜", u"ヒナ"}}},
    {{{u"喜三郎", u"キサブロウ"},
      {u"宗一郎", u"ソウイチロウ"},
      {u"由美子", u"ユミコ"},
      {u"真理子", u"マリコ"},
      {u"健太郎", u"ケンタロウ"},
      {u"佐和子", u"サワコ"},
      {u"龍之介", u"リュウノスケ"},
      {u"小百合", u"サユリ"}}},
}};
// The guest list's honorifics, the empty one among them: none to three characters.
constexpr std::array<QStringView, 10> kHonorifics{u"様",     u"様", u"様",   u"様", u"くん",
                                                  u"ちゃん", u"殿", u"先生", u"君", u""};
// Titles are cut from this text: up to 24 characters of an organisation and a post.
constexpr QStringView kTitleText =
    u"株式会社フェステリア食品東日本営業本部第二営業部部長代理兼務大学時代友人叔父";
constexpr std::array<QStringView, 12> kTableWords{u"松",
                                                  u"竹",
                                                  u"梅",
                                                  u"桜",
                                                  u"椿",
                                                  u"百合",
                                                  u"牡丹",
                                                  u"カトレア",
                                                  u"ガーベラ",
                                                  u"カサブランカ",
                                                  u"カーネーション",
                                                  u"スイートピー"};
constexpr QStringView kTableCharacters = u"松竹梅桜椿蘭菊萩藤蓮楓葵桐杏柊菫藍茜";

// The grid of the standard and formal-dinner arrangements, box by box.
class GridBoxes {
public:
    bool free(int row, int column) const {
        return row >= 1 && row <= kGridRows && column >= 1 && column <= kGridColumns &&
               !taken_[std::size_t((row - 1) * kGridColumns + column - 1)];
    }
    void take(int row, int column) {
        taken_[std::size_t((row - 1) * kGridColumns + column - 1)] = true;
    }

private:
    std::array<bool, kGridRows * kGridColumns> taken_{};
};

// Up to `count` tables on random boxes of the 9 × 15 grid: single tables, and with `links`
// tables linked across (two to four boxes) and down (two or three), each seating at most
// kMostSeatsAtATable. Fewer when the grid has no room left.
std::vector<install::DemoTable> placedTables(Draw& draw, int count, int seats, bool links) {
    GridBoxes grid;
    std::vector<install::DemoTable> tables;
    for (int number = 1; number <= count; ++number) {
        bool placed = false;
        for (int attempt = 0; attempt < 400 && !placed; ++attempt) {
            install::DemoTable t;
            t.number = number;
            const int kind = links ? draw.below(100) : 0;
            t.linkType = kind < 75 ? 1 : kind < 90 ? 2 : 3;
            t.linkCount = t.linkType == 1 ? 1 : draw.between(2, t.linkType == 2 ? 4 : 3);
            while (t.linkCount > 1 && t.linkCount * seats > kMostSeatsAtATable)
                --t.linkCount;
            if (t.linkCount == 1)
                t.linkType = 1;
            t.gridRow = draw.between(1, kGridRows);
            t.gridColumn = draw.between(1, kGridColumns);
            bool room = true;
            for (int b = 0; b < t.linkCount && room; ++b)
                room = t.linkType == 3 ? grid.free(t.gridRow + b, t.gridColumn)
                                       : grid.free(t.gridRow, t.gridColumn + b);
            if (!room)
                continue;
            for (int b = 0; b < t.linkCount; ++b)
                t.linkType == 3 ? grid.take(t.gridRow + b, t.gridColumn)
                                : grid.take(t.gridRow, t.gridColumn + b);
            tables.push_back(t);
            placed = true;
        }
        if (!placed)
            break;
    }
    return tables;
}

// A table's name of one to `longest` characters, none given twice while names of its length
// remain: a flower, cut or with the table's number after it, or characters of the flowers.
QString tableName(Draw& draw, int number, int longest, QSet<QString>& given) {
    const int length = draw.between(1, longest);
    const QString digits = QString::number(number);
    for (int attempt = 0; attempt < 20; ++attempt) {
        QString name = draw.pick(kTableWords).toString();
        if (draw.percent(50) && length > digits.size())
            name = name.left(length - int(digits.size())) + digits;
        while (name.size() < length)
            name += draw.characters(kTableCharacters, 1);
        name = name.left(length);
        if (!given.contains(name)) {
            given.insert(name);
            return name;
        }
    }
    return digits; // the master's own name of the table
}

// How long the event's names run: each event draws its longest of each part.
struct NameLengths {
    int surname = 2;
    int given = 2;
    int title = 8;
};

install::PersonName personName(Draw& draw, const NameLengths& lengths) {
    const auto& surname = draw.pick(kSurnames[std::size_t(draw.between(1, lengths.surname) - 1)]);
    install::PersonName name{surname.text.toString(), {}, surname.reading.toString(), {}};
    // A name without a given name now and then, as a planner enters a guest known by family.
    if (lengths.given > 0 && !draw.percent(3)) {
        const auto& given = draw.pick(kGivenNames[std::size_t(draw.between(1, lengths.given) - 1)]);
        name.givenName = given.text.toString();
        name.givenNameReading = given.reading.toString();
    }
    return name;
}

// A name no one at the event has yet: a name drawn again, or one with a numbered given name.
install::PersonName newName(Draw& draw, const NameLengths& lengths, QSet<QString>& taken) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        install::PersonName name = personName(draw, lengths);
        if (!taken.contains(name.fullName())) {
            taken.insert(name.fullName());
            return name;
        }
    }
    install::PersonName name = personName(draw, lengths);
    for (int n = 2;; ++n) {
        install::PersonName numbered = name;
        numbered.givenName += QString::number(n);
        numbered.givenNameReading += QString::number(n);
        if (!taken.contains(numbered.fullName())) {
            taken.insert(numbered.fullName());
            return numbered;
        }
    }
}

QString titleOf(Draw& draw, int longest) {
    const int length = draw.between(0, longest);
    return kTitleText.mid(draw.below(int(kTitleText.size()) - length + 1), length).toString();
}

// A guest of the event as a planner lists one: a relative, a friend, a colleague or a teacher.
install::DemoGuest guestOf(Draw& draw, const install::DemoEvent& event, const NameLengths& lengths,
                           QSet<QString>& taken) {
    install::DemoGuest g;
    g.name = newName(draw, lengths, taken);
    g.honorific = draw.pick(kHonorifics).toString();
    static const std::array<QStringView, 4> categories{u"親族", u"友人", u"会社", u"恩師"};
    g.category = draw.pick(categories).toString();
    const bool relative = g.category == u"親族"_s;
    g.relatives = relative ? u"親戚"_s : QString();
    g.relation = titleOf(draw, lengths.title);
    if (event.mode == installation::Mode::Wedding)
        g.side = draw.percent(50) ? u"新郎側"_s : u"新婦側"_s;
    else
        g.side = draw.percent(40) ? event.classification1 : event.classification2;
    g.attendance = u"○"_s;
    g.ceremony = relative ? u"親紹"_s : u"○"_s;
    const bool child = draw.percent(4);
    g.child = child ? u"子"_s : QString();
    static const std::array<QStringView, 3> dishes{u"洋", u"洋", u"和"};
    g.dish = child ? u"子"_s : draw.pick(dishes).toString();
    static const std::array<QStringView, 5> gifts{u"A", u"B", u"C", u"D", u"E"};
    g.gift = child ? u"子"_s : draw.pick(gifts).toString();
    g.lodging = draw.percent(8) ? u"b.当日泊"_s : QString();
    g.postalCode = u"100-0001"_s;
    g.address1 = u"東京都千代田区千代田1-%1"_s.arg(draw.between(1, 99));
    return g;
}

// The demo whose people, dates and venue the event takes.
install::DemoEvent baseEvent(installation::Mode mode) {
    std::optional<install::DemoEvent> base;
    for (const install::DemoEvent& event : install::demoEvents())
        if (event.mode == mode && !event.tables.empty() &&
            (!base || event.guests.size() > base->guests.size()))
            base = event;
    if (!base)
        throw std::runtime_error("the demos hold no arranged event of the mode");
    return *base;
}

struct TableSeats {
    int number = 0;
    int seats = 0; // its links times the seats per table
};

struct Drawn {
    Arrangement arrangement = Arrangement::Standard;
    benchmarks::LargeGridEvent plan;
    int design = 1;
    int linked = 0;
    int emptyTables = 0;
    int seated = 0;
    int unseated = 0;
    int absent = 0;
    int longestTableName = 0;
    NameLengths lengths;
};

// Mostly small and medium events: one in ten on the large grid (one in forty of all) has more
// than 135 tables.
int tableCountOf(Draw& draw, Arrangement arrangement) {
    const int size = draw.below(100);
    if (arrangement == Arrangement::LargeGrid)
        return size < 60   ? draw.between(1, 40)
               : size < 90 ? draw.between(41, 135)
                           : draw.between(136, kLargeGridTables);
    if (arrangement == Arrangement::FormalDinner)
        return size < 70 ? draw.between(1, 15) : draw.between(16, 40);
    return size < 60   ? draw.between(1, 15)
           : size < 90 ? draw.between(16, 40)
                       : draw.between(41, 90);
}

// Some events of the standard grid are arranged by the older dialog, and some of the large grid's
// of up to 405 tables on the 27-column dialog's three pages, single tables on random boxes. The
// draws of their own stream leave the events as the first stream drew them.
void otherDialog(Draw draw, Drawn& d) {
    if (d.arrangement == Arrangement::Standard && draw.percent(20)) {
        d.arrangement = Arrangement::Older;
    } else if (d.arrangement == Arrangement::LargeGrid && d.plan.tables <= kThreePageBoxes &&
               draw.percent(35)) {
        d.arrangement = Arrangement::ThreePages;
        d.plan.threePages = true;
        std::vector<int> boxes;
        for (int box = 1; box <= kThreePageBoxes; ++box)
            boxes.push_back(box);
        draw.shuffle(boxes);
        boxes.resize(std::size_t(d.plan.tables));
        d.plan.boxes = std::move(boxes);
    }
}

Drawn drawEvent(unsigned seed, int number) {
    Draw draw(seed, number);
    Drawn d;
    // The standard grid first, then the large grid and the formal dinner.
    const int road = draw.below(100);
    d.arrangement = road < 55   ? Arrangement::Standard
                    : road < 80 ? Arrangement::LargeGrid
                                : Arrangement::FormalDinner;
    const installation::Mode mode =
        draw.percent(65) ? installation::Mode::Wedding : installation::Mode::Banquet;
    install::DemoEvent& event = d.plan.event;
    event = baseEvent(mode);
    event.fileName = generatedEventName(seed, number) + u".xlsx"_s;
    event.tables.clear();
    event.guests.clear();
    event.principalSeats = {};
    d.design = draw.pick(kDesigns);
    d.plan.seatSheetDesign = d.design;

    int tables = tableCountOf(draw, d.arrangement);
    // Large events keep to the everyday seat counts.
    int seats = tables > 60 ? draw.pick(kLargeEventSeatCounts) : draw.pick(kSeatCounts);
    // The guest list holds every seat.
    while (seats > 2 && tables * seats > kMostGuests)
        seats -= 2;
    event.seatsPerTable = seats;

    d.longestTableName = draw.between(1, kLongestTableName);
    // Most events keep to everyday names; some run to the longest the list takes.
    const bool longNames = draw.percent(30);
    d.lengths = {longNames ? draw.between(4, 5) : draw.between(1, 3),
                 longNames ? 3 : draw.between(1, 3),
                 draw.pick(std::array{0, 4, 8, 12, kLongestTitle})};

    QSet<QString> tableNames;
    std::vector<TableSeats> capacity;
    if (d.arrangement == Arrangement::LargeGrid) {
        d.plan.tables = tables;
        // A planner names the first 135 tables; the later ones go by their numbers.
        for (int t = 1; t <= tables; ++t) {
            if (t <= tables::kListedTables)
                d.plan.tableNames.push_back(tableName(draw, t, d.longestTableName, tableNames));
            capacity.push_back({t, seats});
        }
    } else {
        event.tables = placedTables(draw, tables, seats, d.arrangement == Arrangement::Standard);
        for (install::DemoTable& t : event.tables) {
            t.name = tableName(draw, t.number, d.longestTableName, tableNames);
            capacity.push_back({t.number, t.linkCount * seats});
            d.linked += t.linkCount > 1;
        }
        tables = int(event.tables.size());
    }

    QSet<QString> taken;
    // A wedding's principals, with names as long as the guests'; a banquet's guests of honour
    // at the first seats of table 1.
    int honoured = 0;
    if (mode == installation::Mode::Wedding) {
        event.headTable = draw.percent(85);
        for (install::PersonName& principal : event.principals)
            principal = newName(draw, d.lengths, taken);
    } else {
        event.headTable = false;
        for (std::size_t p = 0; p < event.principals.size(); ++p) {
            if (event.principals[p].surname.isEmpty())
                continue;
            if (honoured < capacity.front().seats) {
                event.principals[p] = newName(draw, d.lengths, taken);
                event.principalSeats[p] = {1, ++honoured};
            } else {
                event.principals[p] = {};
            }
        }
    }

    // Some tables left empty, the others filled to a share of their seats, the seats taken at
    // random; table 1 keeps a banquet's guests of honour.
    const int emptyShare = draw.percent(60) ? 0 : draw.between(5, 30);
    const int fill = draw.between(60, 100);
    for (const TableSeats& table : capacity) {
        const int first = table.number == 1 ? honoured + 1 : 1;
        if (first > table.seats || (table.number != 1 && draw.percent(emptyShare))) {
            d.emptyTables += table.number != 1 || honoured == 0;
            continue;
        }
        const int free = table.seats - first + 1;
        const int filled = std::clamp((free * fill + 50) / 100 + draw.between(-1, 1), 1, free);
        std::vector<int> seatNumbers;
        for (int s = first; s <= table.seats; ++s)
            seatNumbers.push_back(s);
        draw.shuffle(seatNumbers);
        seatNumbers.resize(std::size_t(filled));
        std::sort(seatNumbers.begin(), seatNumbers.end());
        for (int seat : seatNumbers) {
            if (int(event.guests.size()) >= kMostGuests)
                break;
            install::DemoGuest g = guestOf(draw, event, d.lengths, taken);
            g.table = table.number;
            g.seat = seat;
            event.guests.push_back(g);
            ++d.seated;
        }
    }
    // Guests not seated yet, and guests who sent their regrets; both stand among the others.
    if (draw.percent(70)) {
        const int count = draw.between(1, std::max(2, d.seated / 10));
        for (int i = 0; i < count && int(event.guests.size()) < kMostGuests; ++i) {
            install::DemoGuest g = guestOf(draw, event, d.lengths, taken);
            if (draw.percent(40)) {
                g.attendance = u"×"_s;
                g.ceremony.clear();
                g.dish.clear();
                g.gift.clear();
                ++d.absent;
            } else {
                ++d.unseated;
            }
            const std::size_t at = std::size_t(draw.below(int(event.guests.size()) + 1));
            event.guests.insert(event.guests.begin() + std::ptrdiff_t(at), g);
        }
    }
    otherDialog(Draw(seed, number, 1), d);
    return d;
}

Road roadOf(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::Standard:
        return Road::Standard;
    case Arrangement::Older:
        return Road::Older;
    case Arrangement::LargeGrid:
    case Arrangement::ThreePages:
        return Road::LargeGrid;
    case Arrangement::FormalDinner:
        return Road::FormalDinner;
    }
    return Road::Standard;
}

QString describe(const Drawn& d, const QString& name) {
    const install::DemoEvent& e = d.plan.event;
    const int tables = d.plan.tables > 0 ? d.plan.tables : int(e.tables.size());
    QString text = u"%1: %2, %3, %4 tables (%5 linked, %6 empty), %7 seats a table, design %8"_s
                       .arg(name, arrangementName(d.arrangement),
                            e.mode == installation::Mode::Wedding ? u"wedding"_s : u"banquet"_s)
                       .arg(tables)
                       .arg(d.linked)
                       .arg(d.emptyTables)
                       .arg(e.seatsPerTable)
                       .arg(d.design);
    if (e.mode == installation::Mode::Wedding)
        text += e.headTable ? u", head table"_s : u", no head table"_s;
    text += u", %1 guests (%2 seated, %3 unseated, %4 absent), last No. %5"_s.arg(e.guests.size())
                .arg(d.seated)
                .arg(d.unseated)
                .arg(d.absent)
                .arg(benchmarks::kPrincipals + int(e.guests.size()));
    text += u", table names up to %1 characters, surnames up to %2, given names up to %3, "
            u"titles up to %4"_s.arg(d.longestTableName)
                .arg(d.lengths.surname)
                .arg(d.lengths.given)
                .arg(d.lengths.title);
    if (!e.tables.empty() && e.tables.size() <= 40) {
        QStringList places;
        for (const install::DemoTable& t : e.tables)
            places << u"%1:%2@%3,%4%5"_s.arg(t.number)
                          .arg(t.name)
                          .arg(t.gridRow)
                          .arg(t.gridColumn)
                          .arg(t.linkCount > 1 ? (t.linkType == 2 ? u"→"_s : u"↓"_s) +
                                                     QString::number(t.linkCount)
                                               : QString());
        text += u"; tables (number:name@row,column, links) "_s + places.join(u' ');
    }
    return text;
}

} // namespace

QString generatedEventName(unsigned seed, int number) {
    return u"gen-%1-%2"_s.arg(seed).arg(number);
}

GeneratedEvent generatedEvent(unsigned seed, int number) {
    const Drawn drawn = drawEvent(seed, number);
    GeneratedEvent generated;
    generated.demo.name = generatedEventName(seed, number);
    generated.demo.road = roadOf(drawn.arrangement);
    generated.demo.plan = [seed, number] {
        return drawEvent(seed, number).plan;
    };
    generated.demo.seatSheetDesign = drawn.design;
    generated.description = describe(drawn, generated.demo.name);
    return generated;
}

std::optional<GeneratedEvent> generatedEventNamed(const QString& name) {
    static const QRegularExpression generated(u"^gen-(\\d+)-(\\d+)$"_s);
    const QRegularExpressionMatch m = generated.match(name);
    if (!m.hasMatch() || m.captured(2).toInt() < 1)
        return std::nullopt;
    return generatedEvent(m.captured(1).toUInt(), m.captured(2).toInt());
}

} // namespace printdemos
