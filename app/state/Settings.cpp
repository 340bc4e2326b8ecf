#include "app/state/Settings.h"

#include "app/state/CellConversion.h"
#include "app/state/PathFile.h"
#include "app/state/ProgramFiles.h"
#include "workbook/binding/BoundBook.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QDir>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace app {

guests::GuestColumns guestColumns(const std::array<GuestColumn, 29>& map) {
    guests::GuestColumns columns;
    for (int k = 1; k <= int(map.size()); ++k)
        columns.entry[std::size_t(k)] = map[std::size_t(k - 1)].number;
    return columns;
}

void iniParamLoad(const binding::BoundBook& environment, Settings& s, PathFileValues& pathFile,
                  QString& orgFileName) {
    xl::Worksheet& kanri = environment.sheet(Sheet::Kanri);
    xl::Worksheet& kankyou = environment.sheet(Sheet::Kankyou);
    const auto cell = [&](int row, int column) {
        return kankyou.cells(row, column).value();
    };
    constexpr int C = 3, D = 4;

    s.mainFormTop = toInteger32(kanri.cells(2, 2).value());
    s.mainFormLeft = toInteger32(kanri.cells(2, 3).value());
    orgFileName = files::orgFileBridal();
    pathFile.mastPassword = toText(cell(8, D));
    s.tblColorNoDef = toInteger16(cell(9, D));
    s.chairColorNoDef = toInteger16(cell(10, D));
    s.takaTblColorNo = toInteger16(cell(11, D));
    s.takaChairColorNo = toInteger16(cell(12, D));
    for (int i = 1; i <= 19; ++i)
        s.designIni[std::size_t(i - 1)] = toInteger32(cell(13 + i, D));
    for (int i = 1; i <= 30; ++i)
        s.colorTable[std::size_t(i - 1)] = {toText(cell(33 + i, C)), toText(cell(33 + i, D))};
    for (const auto& [row, flag] : {std::pair{135, &Settings::hideSht4},
                                    {136, &Settings::hideSht5},
                                    {138, &Settings::hideSht6},
                                    {139, &Settings::hideSht8},
                                    {140, &Settings::hideSht9},
                                    {129, &Settings::hideSht13},
                                    {130, &Settings::hideSht14},
                                    {131, &Settings::hideSht15}})
        s.*flag = toInteger16(cell(row, D));
    for (int i = 1; i <= 29; ++i) {
        GuestColumn& column = s.guestColMap[std::size_t(i - 1)];
        column.name = toText(cell(143 + i, C));
        column.number = toInteger16(cell(143 + i, D));
    }
    s.sekijiColor = toInteger16(cell(201, D));
    s.sekijiGyou = toInteger16(cell(202, D));
    s.sekijiDesign = toInteger16(xl::Value((s.sekijiGyou - 1) * 10 + s.sekijiColor));
    s.hikiSyukeiWidth = 2;
    s.templateSetNo = toInteger16(cell(204, D));
    s.sekijiCellSize = {{{toText(cell(205, D)), toText(cell(206, D))}, {u"3.4"_s, u"14.5"_s}}};
    s.takasagoName = u"高砂"_s;
    if (!pathFile.editFolder.isEmpty())     // none before the path file is read
        QDir().mkpath(pathFile.editFolder); // a failure is passed over
}

} // namespace app
