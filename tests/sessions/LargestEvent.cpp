#include "sessions/LargestEvent.h"

#include <QFile>
#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace benchmarks {

namespace {

// The event's people and dates are those of the arranged wedding demo.
install::DemoEvent weddingOfTheDemo() {
    for (const install::DemoEvent& event : install::demoEvents())
        if (event.mode == installation::Mode::Wedding && !event.tables.empty())
            return event;
    throw std::runtime_error("the demos hold no arranged wedding");
}

// Guest number `number` (5 and on) as a planner enters one: names of their own, the sides
// table by table, relations, categories, the ceremony, dishes, gifts, some children and some
// lodging.
install::DemoGuest guestNumbered(int number) {
    static const std::array<std::array<QString, 2>, 10> surnames{{{u"佐藤"_s, u"サトウ"_s},
                                                                  {u"鈴木"_s, u"スズキ"_s},
                                                                  {u"田中"_s, u"タナカ"_s},
                                                                  {u"伊藤"_s, u"イトウ"_s},
                                                                  {u"渡辺"_s, u"ワタナベ"_s},
                                                                  {u"山本"_s, u"ヤマモト"_s},
                                                                  {u"加藤"_s, u"カトウ"_s},
                                                                  {u"吉田"_s, u"ヨシダ"_s},
                                                                  {u"山田"_s, u"ヤマダ"_s},
                                                                  {u"森"_s, u"モリ"_s}}};
    static const std::array<QString, 6> relations{u"友人"_s, u"会社上司"_s, u"同僚"_s,
                                                  u"叔父"_s, u"叔母"_s,     u"恩師"_s};
    static const std::array<QString, 6> categories{u"友人"_s, u"会社"_s, u"会社"_s,
                                                   u"親族"_s, u"親族"_s, u"恩師"_s};
    static const std::array<QString, 5> gifts{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
    const int seat = number - kPrincipals - 1; // from 0
    const int table = seat / kSeatsPerTable + 1;
    const auto& surname = surnames[std::size_t(number % 10)];
    install::DemoGuest guest;
    guest.name = {surname[0], u"客%1"_s.arg(number), surname[1], u"キャク%1"_s.arg(number)};
    const std::size_t kind = std::size_t(number % 6);
    guest.relation = relations[kind];
    guest.category = categories[kind];
    guest.relatives = guest.category == u"親族"_s ? u"親戚"_s : QString();
    guest.side = table % 2 == 1 ? u"新郎側"_s : u"新婦側"_s;
    guest.attendance = u"○"_s;
    // Every attending guest has a ceremony entry, as the check asks while the column is shown.
    guest.ceremony = guest.relatives.isEmpty() ? u"○"_s : u"親紹"_s;
    const bool child = number % 25 == 0;
    guest.child = child ? u"子"_s : QString();
    guest.dish = child ? u"子"_s : (number % 3 == 0 ? u"和"_s : u"洋"_s);
    guest.gift = child ? u"子"_s : gifts[std::size_t(number % 5)];
    guest.lodging = number % 10 == 0 ? u"b.当日泊"_s : QString();
    guest.postalCode = u"100-0001"_s;
    guest.address1 = u"東京都千代田区千代田1-%1"_s.arg(number);
    guest.table = table;
    guest.seat = seat % kSeatsPerTable + 1;
    return guest;
}

} // namespace

LargeGridEvent largestWedding() {
    LargeGridEvent plan;
    install::DemoEvent& event = plan.event;
    event = weddingOfTheDemo();
    event.fileName = u"最大の婚礼.xlsx"_s;
    event.seatsPerTable = kSeatsPerTable;
    // The arrangement goes on the large grid below; the demo writer knows the standard one only.
    event.tables.clear();
    event.guests.clear();
    event.guests.reserve(std::size_t(kSeatedGuests));
    for (int number = kPrincipals + 1; number <= kLastGuestNumber; ++number)
        event.guests.push_back(guestNumbered(number));
    plan.tables = kTables;
    return plan;
}

const LargestEvent& LargestEvent::instance() {
    static const LargestEvent event;
    return event;
}

LargestEvent::LargestEvent() {
    if (!folder_.isValid())
        throw std::runtime_error("the largest event could not be made: no temporary folder");
    path_ = folder_.filePath(u"最大の婚礼.xlsx"_s);
    // A profile of one command need not make the event every time: the variable names a file
    // that is taken when it exists and written when it does not.
    const QString kept = qEnvironmentVariable("FESTERIA_LARGEST_EVENT");
    if (!kept.isEmpty() && QFile::exists(kept)) {
        if (!QFile::copy(kept, path_))
            throw std::runtime_error(
                (u"the largest event could not be copied from "_s + kept).toStdString());
        return;
    }
    makeLargeGridEvent(largestWedding(), path_);
    if (!kept.isEmpty() && !QFile::copy(path_, kept))
        throw std::runtime_error(
            (u"the largest event could not be kept at "_s + kept).toStdString());
}

} // namespace benchmarks
