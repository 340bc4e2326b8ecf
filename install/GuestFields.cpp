#include "install/GuestFields.h"

#include "install/GuestListLayout.h"

using namespace Qt::StringLiterals;

namespace install {

namespace {

constexpr int kFirstField = guestlist::Name;      // column C
constexpr int kLastField = guestlist::SeatNumber; // column AH
constexpr int kFieldCount = kLastField - kFirstField + 1;

QString& field(QStringList& fields, guestlist::Column column) {
    return fields[column - kFirstField];
}

} // namespace

QString tableName(const DemoEvent& event, int table) {
    for (const DemoTable& t : event.tables)
        if (t.number == table)
            return t.name;
    return {};
}

QStringList guestFields(const DemoGuest& guest, const DemoEvent& event) {
    using namespace guestlist;
    QStringList fields(kFieldCount);
    field(fields, Name) = guest.name.fullName();
    field(fields, Honorific) = guest.honorific;
    field(fields, Category) = guest.category;
    field(fields, Reading) = guest.name.fullReading();
    field(fields, Relatives) = guest.relatives;
    field(fields, Side) = guest.side;
    field(fields, Relation) = guest.relation;
    field(fields, Dressing) = guest.group; // the simulation's group in the installed master
    field(fields, Beauty) = guest.priority;
    field(fields, PostalCode) = guest.postalCode;
    field(fields, Address1) = guest.address1;
    field(fields, Invitation) = guest.attendance.isEmpty() ? QString() : u"○"_s;
    field(fields, Delivery) = u"郵送"_s;
    field(fields, Attendance) = guest.attendance;
    field(fields, Ceremony) = guest.ceremony;
    field(fields, Child) = guest.child;
    field(fields, Dish) = guest.dish;
    field(fields, Gift) = guest.gift;
    field(fields, Lodging) = guest.lodging;
    if (guest.table > 0) {
        field(fields, TableName) = tableName(event, guest.table);
        field(fields, TableNumber) = QString::number(guest.table);
        field(fields, SeatNumber) = QString::number(guest.seat);
    }
    return fields;
}

QStringList principalFields(const DemoEvent& event, int principal) {
    using namespace guestlist;
    static const QString roles[] = {u"新郎"_s, u"新婦"_s, u"ご媒酌人"_s, u"ご媒酌令夫人"_s};
    const PersonName& p = event.principals[std::size_t(principal)];
    QStringList fields(kFieldCount);
    field(fields, Name) = p.fullName();
    field(fields, Honorific) = u"様"_s;
    field(fields, Reading) = p.fullReading();
    field(fields, Side) = principal == 1 ? u"新婦側"_s : u"新郎側"_s;
    field(fields, Relation) = roles[principal];
    field(fields, Attendance) = u"○"_s;
    return fields;
}

} // namespace install
