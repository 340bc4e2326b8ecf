#pragma once

#include <QString>
#include <QStringList>

namespace tools {

// Finishes every demo workbook of the installation in `programFolder` whose event has an
// arrangement: opens it beside the installation's environment workbook, runs the arrangement's
// 「3.席次入力」 with the layout drawing as the program does (every question answered with its
// first button), then the guest check a month before the event in the name of the person in
// charge, which must find nothing, and saves it. Returns what failed, one line each; empty when
// all went well.
QStringList finishDemos(const QString& programFolder, const QString& passwordsFile);

} // namespace tools
