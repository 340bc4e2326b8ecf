#include "features/basicinfo/MembersEntry.h"

#include "features/basicinfo/BasicInfoRules.h"
#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/EventInfo.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace basicinfo {

namespace {

// The columns that take a cell of the edited workbook's sheet 1 as it is.
struct SheetOneColumn {
    int column;
    const char16_t* cell;
};
constexpr SheetOneColumn kSheetOneColumns[] = {
    {2, u"C3"},   {7, u"C2"},   {8, u"D6"},   {9, u"E6"},   {10, u"D5"},  {11, u"E5"},
    {12, u"H6"},  {13, u"I6"},  {14, u"H5"},  {15, u"I5"},  {16, u"D9"},  {17, u"E9"},
    {18, u"D8"},  {19, u"E8"},  {20, u"H9"},  {21, u"I9"},  {22, u"H8"},  {23, u"I8"},
    {24, u"D12"}, {25, u"F12"}, {26, u"D13"}, {27, u"E13"}, {28, u"D14"}, {29, u"D15"},
    {30, u"F15"}, {31, u"D16"}, {32, u"E16"}, {33, u"D17"}, {35, u"H20"}, {39, u"I15"},
    {40, u"I16"}, {42, u"I18"},
};
constexpr int kFirstDateColumn = 4; // D: 新規登録日
constexpr int kUpdateColumn = 5;    // E: 更新日
constexpr int kKindColumn = 6;      // F
constexpr int kFileColumn = 36;     // AJ
constexpr int kClassColumn = 37;    // AK, AL

QString nameDateKey(xl::Worksheet& sheet1) {
    QString key;
    for (QStringView cell : {u"D6", u"E6", u"H6", u"I6", u"D15"})
        key += cellValueText(sheet1.range(cell));
    return key;
}

bool copyTemplateIfMissing(const MembersFiles& files) {
    if (QFileInfo::exists(files.workingPath))
        return true;
    return QFile::copy(files.templatePath, files.workingPath);
}

void closeUnsaved(xl::Workbook& book) {
    try {
        book.close(false);
    } catch (const xl::Error&) {
        // Already closed: nothing is left to give back.
    }
}

} // namespace

int findEventRow(xl::Worksheet& members, const QString& key, int keyColumn) {
    const int last = members.cells(xl::kMaxRows, keyColumn).end(xl::Direction::Up).row();
    for (int row = kFirstRecordRow; row <= last; ++row)
        if (keysMatch(cellValueText(members.cells(row, keyColumn)), key))
            return row;
    return 0;
}

void writeEventRow(xl::Worksheet& members, int row, const EntrySources& sources) {
    const auto put = [&](int column, const xl::Value& value) {
        members.cells(row, column).setStoredValue(value);
    };
    const xl::Value systemDate = sources.sheet1.range(u"I20").value();
    for (const SheetOneColumn& c : kSheetOneColumns)
        put(c.column, sources.sheet1.range(QStringView(c.cell)).value());
    put(kKeyNameColumn, nameDateKey(sources.sheet1));
    if (members.cells(row, kFirstDateColumn).value().isEmpty())
        put(kFirstDateColumn, systemDate);
    put(kUpdateColumn, systemDate);
    put(kKindColumn, sources.banquetMode ? u"宴会"_s : u"婚礼"_s);
    put(kFileColumn, sources.saveFileName);
    put(kClassColumn, sources.venue.range(u"B326").value());
    put(kClassColumn + 1, sources.venue.range(u"B327").value());
    put(43, sources.summary.range(u"D9").value()); // AQ
    for (int r = 31; r <= 39; ++r) {               // AR to BI
        put(44 + 2 * (r - 31), sources.summary.cells(r, 5).value());
        put(45 + 2 * (r - 31), sources.summary.cells(r, 6).value());
    }
    for (int r = 45; r <= 54; ++r) { // BM to CF
        put(65 + 2 * (r - 45), sources.summary.cells(r, 5).value());
        put(66 + 2 * (r - 45), sources.summary.cells(r, 6).value());
    }
}

EntryReport enterEvent(xl::Application& engine, const MembersFiles& files,
                       const EntrySources& sources, QDate today) {
    EntryReport report;
    bool rolled = false;
    for (;;) {
        if (!copyTemplateIfMissing(files))
            return report;
        std::shared_ptr<xl::Workbook> book;
        try {
            book = engine.open(files.workingPath);
        } catch (const xl::Error&) {
            return report;
        }
        if (book->readOnly()) {
            const ui::Answer answer = ui::prompt().message(
                {ui::joinLines({files.displayName + texts::kInUseTail.toString(),
                                texts::kInUseQuestion.toString(), texts::kInUseRetry.toString()}),
                 ui::Buttons::YesNo, ui::Icon::Exclamation});
            closeUnsaved(*book);
            report.closeWindow = answer == ui::Answer::Yes;
            return report;
        }
        try {
            xl::Worksheet& members = *book->sheet(1);
            const EventKey key =
                eventKey(cellValueText(sources.sheet1.range(u"C3")), nameDateKey(sources.sheet1));
            if (key.text.isEmpty()) {
                closeUnsaved(*book);
                return report;
            }
            int row = findEventRow(members, key.text, key.column);
            if (row == 0) {
                const xl::Value count = members.range(u"A4").value();
                const int stored = count.isNumber() ? int(count.number()) : 0;
                if (stored >= kRollOverCount && !rolled) {
                    report.backup = backupPath(files.workingPath, today, [](const QString& path) {
                        return QFileInfo::exists(path);
                    });
                    book->saveAs(report.backup);
                    book->close(false);
                    QFile::remove(files.workingPath);
                    rolled = report.rolledOver = true;
                    continue; // the fresh copy takes the event as its first row
                }
                row = stored + kFirstRecordRow;
                members.range(members.cells(kModelRow, 1), members.cells(kModelRow, kLastColumn))
                    .copy(members.cells(row, 1));
                report.added = true;
            }
            writeEventRow(members, row, sources);
            book->close(true);
            report.row = row;
            report.written = true;
            return report;
        } catch (const xl::Error&) {
            closeUnsaved(*book);
            ui::prompt().message(
                {texts::kEntryFailed.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
            return report;
        }
    }
}

} // namespace basicinfo
