#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace formatupgrade {

// What the opening road does with the format stamp of sheet 1 A1.
enum class StampRoad {
    Refuse,      // no stamp: a workbook older than any upgrade
    FromV203,    // "V2.03": the deadline step, then the chain
    CurrentForm, // "V4.0.0": the chain is passed over once
    Chain,       // any other text, the program's own versions among them
};
StampRoad stampRoad(QStringView a1);

// Whether the detailed stamp of sheet 1 A2 names a program before the relationship drop-down:
// its characters 2 to 5 read as one decimal number below 2.13 (single precision), so that
// "V2.12.1" is 2.12 and "V2.3" 2.3, after it; a stamp whose characters are no number is not. An
// empty stamp (a format before the detailed stamp) is. The stamps "V2.12.3", "V2.12.4" and
// "V2.12.5" already had the list.
bool predatesRelationList(QStringView a2);

// The letters of the optional field groups that sheet 1 A3 shows for a variant code; nullopt for
// a code whose workbook keeps what A3 holds ("30", "31" and unknown codes).
std::optional<QString> groupLetters(QStringView fieldConfigCode);

} // namespace formatupgrade
