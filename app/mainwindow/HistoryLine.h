#pragma once

#include "workbook/binding/HistoryLine.h"

namespace app::mainwindow {

// The history line of sheet 1: the binding layer's one writer, which the commands of every layer
// share.
using binding::appendHistoryLine;

} // namespace app::mainwindow
