/*
 * Builds the plan of a banquet that fills 200 tables, out of the demos' own data. The largest
 * banquet demo gives the event and its guests' details, which are repeated as often as needed,
 * while newNames() pairs the demos' surnames and given names into new full names. The principals
 * are seated first, and the guests fill the seats after them table by table.
 */
#include "tools/printdemos/LargeBanquet.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace printdemos {
namespace {

struct NamePart {
    QString text;
    QString reading;
    friend bool operator==(const NamePart&, const NamePart&) = default;
};

// Text and reading are compared together, so one spelling with two readings stays as two parts; an
// empty text is dropped.
void addPart(std::vector<NamePart>& parts, const QString& text, const QString& reading) {
    const NamePart part{text, reading};
    if (!text.isEmpty() && std::find(parts.begin(), parts.end(), part) == parts.end())
        parts.push_back(part);
}

// The surnames and given names of every demo's guests.
std::pair<std::vector<NamePart>, std::vector<NamePart>> demoNameParts() {
    std::vector<NamePart> surnames, givenNames;
    for (const install::DemoEvent& event : install::demoEvents())
        for (const install::DemoGuest& guest : event.guests) {
            addPart(surnames, guest.name.surname, guest.name.surnameReading);
            addPart(givenNames, guest.name.givenName, guest.name.givenNameReading);
        }
    return {surnames, givenNames};
}

// `count` names none of which `taken` holds, surnames and given names of the demos combined in
// an order that mixes both.
std::vector<install::PersonName> newNames(std::size_t count, QSet<QString> taken) {
    // The set of taken names is a copy, so the names added here do not reach the caller's set.
    const auto [surnames, givenNames] = demoNameParts();
    const std::size_t s = surnames.size(), g = givenNames.size();
    std::vector<install::PersonName> names;
    // With no surnames or no given names the bound is 0, so the remainders below never divide by
    // zero. The bound also ends the search when the combinations run out.
    for (std::size_t k = 0; names.size() < count && k < s * g * 4; ++k) {
        const NamePart& surname = surnames[k % s];
        // Steps through the given names by 7 and shifts by one after each round of surnames. With
        // 10 surnames and 9 given names, k = 1 pairs surname 1 with given name 7, and k = 10 pairs
        // surname 0 with given name (1 + 70) % 9 = 8.
        const NamePart& given = givenNames[(k / s + 7 * k) % g];
        const install::PersonName name{surname.text, given.text, surname.reading, given.reading};
        if (!taken.contains(name.fullName())) {
            taken.insert(name.fullName());
            names.push_back(name);
        }
    }
    if (names.size() < count)
        throw std::runtime_error("the demos' names do not make 1,500 names of their own");
    return names;
}

// The banquet demo with the most guests.
install::DemoEvent largestBanquetDemo() {
    // Of demos with equally many guests the first one stays, as only a larger count replaces it.
    std::optional<install::DemoEvent> largest;
    for (const install::DemoEvent& event : install::demoEvents())
        if (event.mode == installation::Mode::Banquet &&
            (!largest || event.guests.size() > largest->guests.size()))
            largest = event;
    if (!largest || largest->guests.empty())
        throw std::runtime_error("the demos hold no banquet with guests");
    return *largest;
}

// 100 tables of 8 and 100 of 7 make 800 + 700 = 1,500 seats, which is kBanquetSeated; a change to
// one constant must keep this sum.
int seatsAt(int table) {
    return table <= kBanquetTables / 2 ? 8 : 7;
}

} // namespace

benchmarks::LargeGridEvent largeBanquet() {
    const install::DemoEvent demo = largestBanquetDemo();
    benchmarks::LargeGridEvent plan;
    plan.tables = kBanquetTables;
    install::DemoEvent& event = plan.event;
    event = demo;
    event.fileName = u"宴会-200卓.xlsx"_s;
    event.seatsPerTable = 8;
    event.tables.clear();
    event.guests.clear();
    // The guests of honour keep their first seats of table 1.
    QSet<QString> taken;
    int honoured = 0;
    for (std::size_t p = 0; p < event.principals.size(); ++p)
        if (!event.principals[p].surname.isEmpty()) {
            taken.insert(event.principals[p].fullName());
            // Principals without a surname get no seat here, so the seats taken run from 1 without
            // a gap.
            event.principalSeats[p] = {1, ++honoured};
        }
    const std::vector<install::PersonName> names =
        newNames(std::size_t(kBanquetSeated - honoured), taken);
    int table = 1;
    int seat = honoured;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The table is full, so the next guest opens a new one. With two principals the first
        // guest sits at table 1, seat 3, and the seventh at table 2, seat 1. The test is for
        // equality, so the principals must fit table 1.
        if (seat == seatsAt(table))
            ++table, seat = 0;
        // The demo's guests are used in turn and start again after the last; what is not set
        // below, such as the title, is kept from the demo.
        install::DemoGuest guest = demo.guests[i % demo.guests.size()];
        guest.name = names[i];
        guest.attendance = u"○"_s;
        guest.ceremony = u"○"_s;
        if (guest.dish.isEmpty())
            guest.dish = u"洋"_s;
        if (guest.gift.isEmpty())
            guest.gift = u"A"_s;
        guest.table = table;
        guest.seat = ++seat;
        event.guests.push_back(guest);
    }
    return plan;
}

} // namespace printdemos
