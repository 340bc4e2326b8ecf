#include "install/ExportHeadings.h"

#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace install {

void writeExportHeadings(xl::Worksheet& kanri) {
    QStringList headings{u"テーブル"_s,   u"テーブル側"_s, u"座席"_s,     u"姓"_s,
                         u"名"_s,         u"フリガナ"_s,   u"席札肩書"_s, u"新郎新婦側"_s,
                         u"続柄・肩書"_s, u"予備1"_s,      u"予備2"_s};
    for (int g = 1; g <= 20; ++g)
        headings.append(u"引出物%1"_s.arg(g));
    for (int d = 1; d <= 15; ++d)
        headings.append(u"料理%1"_s.arg(d));
    headings.append({u"項目1前"_s, u"項目1後"_s, u"項目2"_s, u"項目3"_s, u"予備3"_s, u"予備4"_s});
    constexpr int kFirstColumn = 182; // FZ
    for (qsizetype i = 0; i < headings.size(); ++i)
        kanri.cells(1, kFirstColumn + int(i)).setLiteral(headings[i]);
    kanri.range(u"FZ1:HY1").font().setBold(true);
}

} // namespace install
