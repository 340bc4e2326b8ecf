#pragma once

#include "install/CellMap.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace install {

// A person of the event data: name and its reading (katakana), surname first.
struct PersonName {
    QString surname;
    QString givenName;
    QString surnameReading;
    QString givenNameReading;

    QString fullName() const { return givenName.isEmpty() ? surname : surname + u' ' + givenName; }
    QString fullReading() const {
        return givenNameReading.isEmpty() ? surnameReading
                                          : surnameReading + u' ' + givenNameReading;
    }
};

// One row of a guest list, as a planner fills it.
struct DemoGuest {
    PersonName name;
    QString honorific = QStringLiteral("様");
    QString category;   // 区分: 親族, 友人, 会社, 恩師 …
    QString relatives;  // "親戚" for a relative
    QString side;       // 新郎側 / 新婦側, or a banquet classification
    QString relation;   // 続柄・肩書
    QString attendance; // ○, ×
    QString ceremony; // 親紹 for the introduction of relatives, ○ for the ceremony, empty: absent
    QString child;    // 子
    QString dish;
    QString gift;
    QString lodging;
    // The simulation's group and priority (group B's second and third fields), from the lists of
    // the master's "6.式場・料理他"; empty outside the simulation's demo.
    QString group;
    QString priority;
    QString postalCode;
    QString address1;
    int table = 0; // 0: not seated
    int seat = 0;
};

// A guest's place: table and seat number; table 0: not seated.
struct DemoSeat {
    int table = 0;
    int seat = 0;
};

// A table of the arrangement grid (9 columns, 15 rows): its first box and its links.
struct DemoTable {
    int number = 0;
    QString name;
    int gridRow = 1;
    int gridColumn = 1;
    int linkType = 1;  // 1 single, 2 linked side by side, 3 linked one above the other
    int linkCount = 1; // boxes the table covers
};

// A fictional event of a demo workbook or of the linked-start text files.
struct DemoEvent {
    QString fileName; // the demo workbook's name in the program folder
    Mode mode = Mode::Wedding;
    QString banquetName;
    QString classification1; // banquet only
    QString classification2;
    QString managementId;
    std::array<PersonName, 4> principals; // groom, bride, go-between, his wife (banquet: 芳名１…４)
    // Where the named principals sit: a banquet's guests of honour at its first table; a
    // wedding's principals sit at the head table and have no seat here.
    std::array<DemoSeat, 4> principalSeats{};
    QDate ceremonyDate;
    QString ceremonyDay; // weekday and 六曜
    int ceremonyHour = 0;
    int ceremonyMinute = 0;
    QString ceremonyVenue;
    QDate receptionDate;
    QString receptionDay;
    int receptionHour = 0;
    int receptionMinute = 0;
    QString receptionVenue;
    QString password;
    QString personInCharge;
    int seatsPerTable = 8;
    std::vector<DemoTable> tables; // empty: no arrangement yet
    std::vector<DemoGuest> guests; // from guest No. 5 on; no two of them or the principals alike
    bool headTable = true;         // the head table 高砂 is drawn (weddings)
};

// The five demo workbooks that the first run copies into the data folder, in that order.
std::vector<DemoEvent> demoEvents();
// The event of the linked-start demo text files (a guest file and a basic-information file).
DemoEvent linkedStartEvent();

} // namespace install
