#pragma once

// Two packages of each pair that the engine holds for the same (a save that copied parts and one
// that wrote them all anew), read by openpyxl and by LibreOffice: each value of the one is the
// other's (tests/xl/io/compare_saved.py, also for LibreOffice's conversions of both), apart from
// the cells `skipped` names ("Sheet!A1", a clock that LibreOffice computes at its own time).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace testsupport {

// Whether openpyxl is there to ask.
bool openpyxlAvailable();

// What the readers found different, empty when nothing; the files go to `folder`.
QString differencesInOtherReaders(const std::vector<std::pair<QByteArray, QByteArray>>& pairs,
                                  const QStringList& skipped, const QString& folder);

} // namespace testsupport
