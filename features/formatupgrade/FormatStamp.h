#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace formatupgrade {

// What the opening road does with the format stamp of sheet 1 A1.
enum class StampRoad {
    Refuse,      // no stamp: a workbook older than any upgrade
    FromV203,    // "V2.03": the deadline step, then the chain
    CurrentForm, // "V4.0.0": the chain is passed over once
    Chain,       // any other text, the program's own versions among them
};
StampRoad stampRoad(QStringView a1);

// The numbers of a version text such as "V2.12.3" (2, 12, 3); nullopt for a text that is no
// version: empty, without the leading "V", or with a part that is not a whole number.
std::optional<std::vector<int>> versionParts(QStringView stamp);

// Whether the detailed stamp of sheet 1 A2 names a program before the relationship drop-down
// (version 2.13), compared part by part as numbers, so that "V2.3" counts as 2.3 and "V2.12.1" as
// 2.12. An empty stamp is a program before the detailed stamp, so before the list too. The
// stamps "V2.12.3", "V2.12.4" and "V2.12.5" already had the list.
bool predatesRelationList(QStringView a2);

// The letters of the optional field groups that sheet 1 A3 shows for a variant code; nullopt for
// a code whose workbook keeps what A3 holds ("30", "31" and unknown codes).
std::optional<QString> groupLetters(QStringView fieldConfigCode);

} // namespace formatupgrade
