#include "app/mainwindow/GuestTsvImport.h"

#include "app/state/CellConversion.h"
#include "app/state/Settings.h"
#include "app/state/SharedState.h"
#include "app/state/TextFile.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/guests/GuestListRows.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace app {

namespace {

constexpr int kFieldCount = 34;   // fields 0 to 33; fields after them are ignored
constexpr int kFirstField = 2;    // fields 2 to 33 go to columns C (3) to AH (34)
constexpr int kRoleField = 11;    // 続柄/肩書き
constexpr int kTableField = 32;   // the table number, or 高砂
constexpr int kFirstGuestRow = 8; // rows 4 to 7 are the principals'
constexpr int kHeadTableRows = 4;
const QString kHeadTable = u"高砂"_s;
const QString kReadError = u"招待者読込用ファイルを読み込み中にエラーが発生しました。"_s;
const QString kListTooShort =
    u"招待者が多すぎるため、「2.招待者一覧」シートの行を10000行目まで増やせません。"_s;

// The table's name from the workbook name ﾃｰﾌﾞﾙ名2 by the number in AG, into AF.
const QString kTableNameFormula = uR"(=IF(RC[1]<>"",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),""))"_s;

struct CellFormula {
    QStringView column;
    QString formula; // written as the cell's formula; a text without "=" is a value
};

// The name and reading of principal `prefix` from sheet 1's names.
CellFormula nameFormula(const QString& prefix, const QString& fallback) {
    return {u"C", uR"(=IF(%1姓<>"",%1姓&" "&%1名,%2))"_s.arg(prefix, fallback)};
}
CellFormula readingFormula(const QString& prefix) {
    return {u"F", uR"(=IF(%1姓フリ<>"",%1姓フリ&" "&%1名フリ,""))"_s.arg(prefix)};
}
CellFormula attendanceFormula(const QString& prefix) {
    return {u"V", uR"(=IF(%1姓<>"","○",""))"_s.arg(prefix)};
}

// The wedding principals: the row of each role and what replaces the file's fields in it.
struct Principal {
    QStringList roles;
    int row;
    std::vector<CellFormula> cells;
};

const std::vector<Principal>& weddingPrincipals() {
    static const std::vector<Principal> principals{
        {{u"新郎"_s},
         4,
         {nameFormula(u"新郎"_s, u"\"新郎\""_s),
          readingFormula(u"新郎"_s),
          {u"K", uR"(=IF(新郎姓<>"","新郎側",""))"_s},
          {u"L", u"新郎"_s},
          attendanceFormula(u"新郎"_s),
          {u"W", u"親紹"_s}}},
        {{u"新婦"_s},
         5,
         {nameFormula(u"新婦"_s, u"\"新婦\""_s),
          readingFormula(u"新婦"_s),
          {u"K", uR"(=IF(新婦姓<>"","新婦側",""))"_s},
          {u"L", u"新婦"_s},
          attendanceFormula(u"新婦"_s),
          {u"W", u"親紹"_s}}},
        {{u"ご媒酌人"_s, u"ご媒妁人"_s},
         6,
         {nameFormula(u"媒酌人"_s, uR"("ご" & 媒酌人表記 & "人")"_s), readingFormula(u"媒酌人"_s),
          attendanceFormula(u"媒酌人"_s)}},
        {{u"ご媒酌令夫人"_s, u"ご媒妁令夫人"_s},
         7,
         {nameFormula(u"媒酌令夫人"_s, uR"("ご" & 媒酌人表記 & "令夫人")"_s),
          readingFormula(u"媒酌令夫人"_s), attendanceFormula(u"媒酌令夫人"_s)}},
    };
    return principals;
}

// The banquet head-table rows 4 to 7 take only the name and the reading.
std::vector<CellFormula> headTableCells(int row) {
    static const QString prefixes[kHeadTableRows] = {u"新郎"_s, u"新婦"_s, u"媒酌人"_s,
                                                     u"媒酌令夫人"_s};
    const QString& prefix = prefixes[row - 4];
    return {nameFormula(prefix, u"\"\""_s), readingFormula(prefix)};
}

const Principal* principalOf(const QString& role) {
    for (const Principal& principal : weddingPrincipals())
        if (principal.roles.contains(role))
            return &principal;
    return nullptr;
}

class GuestRows {
public:
    explicit GuestRows(xl::Worksheet& sheet)
        : sheet_(sheet) {}

    // Fields 2 to 33, each the text it is: never a number, a date or a formula.
    void writeFields(int row, const QStringList& fields) {
        for (int field = kFirstField; field < kFieldCount; ++field)
            sheet_.cells(row, field + 1).setLiteral(fields[field]);
    }
    void writeCells(int row, const std::vector<CellFormula>& cells) {
        for (const CellFormula& cell : cells)
            sheet_.range(cell.column.toString() + QString::number(row)).setFormula(cell.formula);
    }
    void writeTableName(int row) {
        sheet_.range(u"AF"_s + QString::number(row)).setFormulaR1C1(kTableNameFormula);
    }
    void writeGuest(const QStringList& fields) {
        const int row = kFirstGuestRow + guests_++;
        writeFields(row, fields);
        writeTableName(row);
    }

private:
    xl::Worksheet& sheet_;
    int guests_ = 0;
};

// Where a line of the file goes: skipped (a wedding's head table), a principal's row, a banquet's
// head-table row 4 to 7, or the next guest row from row 8 on.
enum class Destination { Skipped, Principal, HeadTableRow, Guest };

Destination destinationOf(const QStringList& fields, bool banquet, int headTableLines) {
    const bool headTable = fields[kTableField] == kHeadTable;
    if (!banquet) {
        if (headTable)
            return Destination::Skipped;
        return principalOf(fields[kRoleField]) ? Destination::Principal : Destination::Guest;
    }
    return headTable && headTableLines < kHeadTableRows ? Destination::HeadTableRow
                                                        : Destination::Guest;
}

// The guest rows the file fills from row 8, up to its first line too short to be read.
int guestRowCount(const QStringList& lines, bool banquet) {
    int guests = 0;
    int headTableLines = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() < kFieldCount) // an empty line too
            break;
        switch (destinationOf(fields, banquet, headTableLines)) {
        case Destination::HeadTableRow:
            ++headTableLines;
            break;
        case Destination::Guest:
            ++guests;
            break;
        default:
            break;
        }
    }
    return guests;
}

void fail(ProgramState& state, const QString& message, const QString& detail = {}) {
    QStringList lines{message, QString(), state.linked.guestFile};
    if (!detail.isEmpty())
        lines << QString() << detail;
    ui::prompt().message({ui::joinLines(lines), ui::Buttons::Ok, ui::Icon::Exclamation});
    state.linked.guestImportFailed = true;
    state.linked.importGuests = false;
    state.linked.noLayout = false;
}

// Lengthens the guest list so that its numbered rows reach `lastGuestRow`, with the history line
// of the rows added. False, with nothing changed, when the list cannot grow that far.
bool lengthenGuestList(ProgramState& state, xl::Worksheet& guests, int lastGuestRow) {
    const int lastNumbered = guests::lastNumberedRow(guests);
    const int missing = lastGuestRow - lastNumbered;
    if (missing <= 0)
        return true;
    if (!guests::rowsFitInList(lastNumbered, missing))
        return false;
    const xl::Value lastNumber = guests.cells(lastNumbered, 1).value();
    const int newLast = guests::appendGuestRows(
        guests, guestColumns(state.settings.guestColMap), lastNumbered,
        lastNumber.isNumber() ? int(lastNumber.number()) : lastNumbered - 3, missing);
    xl::Application& engine = *state.engine.application;
    binding::appendHistoryLine(state.bindings.edited.sheet(Sheet::Kihon),
                               guests::rowsAddedHistory(missing, newLast - 3), engine.userName(),
                               engine.now());
    return true;
}

} // namespace

void guestTsvRead(ProgramState& state) {
    LinkedStart& linked = state.linked;
    binding::Bindings& bindings = state.bindings;
    try {
        const binding::EditedFileScope edited(bindings);
        xl::Worksheet& tables = bindings.edited.sheet(Sheet::TblZokusei);
        state.tableCount = toInteger16(tables.cells(2, 11).value());
        state.seatsPerTable = toInteger16(tables.cells(2, 12).value());
        if (state.tableCount == 0)
            linked.noLayout = true;
        const QFileInfo file(linked.guestFile);
        if (!file.exists() || !file.isFile() || file.isHidden()) {
            fail(state, u"招待者読込用ファイルが見つかりませんでした。"_s);
            return;
        }
        const QStringList lines = readTextLines(linked.guestFile);
        if (lines.isEmpty())
            xl::fail(62, u"Input past end of file"_s); // not even the header
        xl::Worksheet& guestList = bindings.edited.sheet(Sheet::Syoutai);
        guestList.activate();
        // Every guest gets a numbered row inside the list, lengthened first as the rows command
        // and the guest import lengthen it; a list that cannot grow so far takes no guest.
        if (!lengthenGuestList(state, guestList,
                               kFirstGuestRow + guestRowCount(lines, state.banquetMode()) - 1)) {
            fail(state, kListTooShort);
            return;
        }
        GuestRows rows(guestList);
        int headTableLines = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(u'\t');
            if (fields.size() < kFieldCount)
                xl::fail(xl::ErrorNumber::SubscriptOutOfRange,
                         u"line %1 has %2 fields"_s.arg(i + 1).arg(fields.size()));
            switch (destinationOf(fields, state.banquetMode(), headTableLines)) {
            case Destination::Skipped:
                break;
            case Destination::Principal: {
                const Principal* principal = principalOf(fields[kRoleField]);
                rows.writeFields(principal->row, fields);
                rows.writeCells(principal->row, principal->cells);
                rows.writeTableName(principal->row);
                break;
            }
            case Destination::HeadTableRow: {
                const int row = 4 + headTableLines++;
                rows.writeFields(row, fields);
                rows.writeCells(row, headTableCells(row));
                break;
            }
            case Destination::Guest:
                rows.writeGuest(fields);
                break;
            }
        }
    } catch (const TextEncodingError& error) {
        fail(state, kReadError, unreadableTextMessage(error));
    } catch (const xl::Error&) {
        fail(state, kReadError);
    }
}

} // namespace app
