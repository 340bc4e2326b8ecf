#pragma once

#include <QString>
#include <QStringList>

namespace app::mainwindow {

// How the workbook check sees a sheet name: one of the ten core sheets of a seating-plan
// workbook, a sheet the program knows and accepts, or one the user should look at.
enum class SheetKind { Core, Accepted, ToCheck };
SheetKind sheetKind(const QString& name);

struct SheetReport {
    // The workbook has a first sheet of either mode ("1.ご婚礼情報", else "1.基本情報") and each
    // of the eight sheets "2.招待者一覧" to "9.椅子属性": the sheets the check takes by name.
    bool hasCoreSheets = false;
    // One line per sheet: two blanks, the name and "　:　OK" or "　:　★要チェック", joined by CR
    // LF.
    QString listText;
};
SheetReport sheetReport(const QStringList& sheetNames);

// The spare sheets "14." and "15." of the master, by the names the master gives them (a renamed
// spare sheet is the user's): opening a workbook leaves them as hidden as they are, and the save
// settings do not offer them while they are hidden.
bool isSpareSheet(const QString& name);

} // namespace app::mainwindow
