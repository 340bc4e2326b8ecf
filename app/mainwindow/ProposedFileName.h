#pragma once

#include <QDate>
#include <QString>

namespace xl {
class Workbook;
}

namespace app::mainwindow {

// What names an event on sheet 1: the principals' surnames (D6, H6), the banquet's name (C2)
// and the event's day (the reception's D15, else the ceremony's D12).
struct EventNaming {
    QString surname1;
    QString surname2;
    QString banquetName;
    QDate date;
};

// Sheet 1 of the workbook, of either mode; empty fields where the sheet or a cell is missing or
// holds something else.
EventNaming eventNamingOf(const xl::Workbook& book);

// The file name the save dialog proposes for a workbook that still carries the system's working
// name: the banquet's name or the principals' surnames, and the event's day, e.g.
// "山田・佐藤_20270515.xlsx"; "席次表_<today>.xlsx" when sheet 1 names nothing. Characters a file
// name cannot hold are left out, so the proposal is a bare name the user may keep.
QString proposedFileName(const EventNaming& event, QDate today);

} // namespace app::mainwindow
