#pragma once

#include "workbook/guests/GuestColumns.h"

#include <QString>
#include <array>

namespace binding {
class BoundBook;
} // namespace binding

namespace app {

struct PathFileValues;

// A colour of the 30-colour palette of tables and chairs.
struct PaletteColour {
    QString name;
    QString value; // "&H" and six hexadecimal digits, as the environment workbook holds it
};

// An entry of the guest-list field map: a field name and its column (entry 20: the first guest
// row).
struct GuestColumn {
    QString name;
    qint16 number = 0;
};

// The column numbers of a guest-list column map, as the guest check and the imports read them.
guests::GuestColumns guestColumns(const std::array<GuestColumn, 29>& map);

// The installation's settings as start-up loads them from the environment workbook: the saved
// main-window position, colours, drawing defaults, the palette, the sheet-hide defaults, the
// guest-list field map, the seat-input sheet design and its cell-size presets. Entries are
// numbered from 1, as the rest of the program uses them.
struct Settings {
    // MainFormTop and MainFormLeft, in twips: wide enough for any screen arrangement.
    int mainFormTop = 0;
    int mainFormLeft = 0;
    qint16 tblColorNoDef = 0;
    qint16 chairColorNoDef = 0;
    qint16 takaTblColorNo = 0;
    qint16 takaChairColorNo = 0;
    std::array<qint32, 19> designIni{}; // DesignIni 1 to 19
    std::array<PaletteColour, 30> colorTable;
    // The sheet-hide defaults (1 hides): HideSht4 … HideSht15. 7, 10, 11 and 12 are not loaded
    // at start and stay 0 until the environment settings load them.
    qint16 hideSht4 = 0, hideSht5 = 0, hideSht6 = 0, hideSht7 = 0, hideSht8 = 0, hideSht9 = 0,
           hideSht10 = 0, hideSht11 = 0, hideSht12 = 0, hideSht13 = 0, hideSht14 = 0, hideSht15 = 0;
    std::array<GuestColumn, 29> guestColMap;
    qint16 sekijiColor = 0; // 1 ピンク, 2 水色, 3 白(罫線), 4 ｶｽﾀﾏｲｽﾞ
    qint16 sekijiGyou = 0;  // rows per guest name: 1 or 2
    qint16 sekijiDesign = 0;
    qint16 hikiSyukeiWidth = 0; // 2: the gift summary's wide form
    qint16 templateSetNo = 0;   // 1 the template blocks from row 1; else the set 1000 rows lower
    // SekijiCellSize(preset, size): preset 1 初期値, 2 最大値; size 1 column width, 2 row height.
    std::array<std::array<QString, 2>, 2> sekijiCellSize;
    QString takasagoName;

    qint32 design(int entry) const { return designIni[std::size_t(entry - 1)]; }
    const PaletteColour& colour(int entry) const { return colorTable[std::size_t(entry - 1)]; }
    const GuestColumn& guestColumn(int entry) const { return guestColMap[std::size_t(entry - 1)]; }
    const QString& cellSize(int preset, int size) const {
        return sekijiCellSize[std::size_t(preset - 1)][std::size_t(size - 1)];
    }
};

// IniParamLoad: reads "管理" and "環境設定" of the bound environment workbook into `settings`, in
// the order of the cells; the maintenance password configured in "環境設定" D8 replaces the one
// of the path file. Sets the master in use to the wedding master, and creates the folder of
// edited files (`pathFile.editFolder`) when it can. A cell that does not convert fails to the
// caller, with the variables before it assigned.
void iniParamLoad(const binding::BoundBook& environment, Settings& settings,
                  PathFileValues& pathFile, QString& orgFileName);

} // namespace app
