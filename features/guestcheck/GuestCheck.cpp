#include "features/guestcheck/GuestCheck.h"

#include "features/guestcheck/CellValues.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/guestcheck/CheckTexts.h"
#include "features/guestcheck/GuestSorts.h"
#include "features/guestcheck/SeatColours.h"
#include "features/guestcheck/SeatIdCollection.h"
#include "features/guestcheck/SeatLocator.h"
#include "features/guestcheck/Tallies.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/guests/PrincipalRows.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;
using guests::GuestColumns;
using guests::isPrincipalCaption;
using guests::kPrincipalRows;

namespace guestcheck {
namespace {

// Rows the scans go past the summary's guest count.
constexpr int kScanSlack = 20;
// The note of the attendees no total counts, below the seat-input sheet's dish summary (S6:Y17),
// above the table blocks (from row 19).
constexpr int kUncountedNoteRow = 18;
constexpr int kUncountedNoteColumn = 19; // S
constexpr int kMinPrintLastRow = 60;
// The guest list's captions, and the caption of its table-name column before the table number.
constexpr int kGuestCaptionRow = 3;
constexpr QStringView kTableNameColumnCaption = u"ﾃｰﾌﾞﾙ名";

constexpr QStringView kGoBetweenWords[] = {u"ご媒酌人", u"ご媒酌令夫人", u"ご媒妁人",
                                           u"ご媒妁令夫人"};
constexpr QStringView kKinshipSuffixes[] = {u"父", u"母", u"１", u"２", u"３", u"４",
                                            u"５", u"６", u"７", u"８", u"９"};
constexpr QStringView kHeadTable = u"高砂";

template <std::size_t N> bool isOneOf(const QString& text, const QStringView (&words)[N]) {
    for (QStringView w : words)
        if (text == w)
            return true;
    return false;
}

// Names compare without their half- and full-width blanks.
QString withoutBlanks(QString name) {
    name.remove(u' ');
    name.remove(QChar(0x3000));
    return name;
}

class CheckRun {
public:
    CheckRun(const CheckSheets& sheets, const CheckSettings& settings,
             std::optional<SeatLocator> locator)
        : sheets_(sheets)
        , settings_(settings)
        , columns_(settings.columns)
        , guests_(*sheets.guests)
        , locator_(std::move(locator))
        , symbols_(Symbols::read(*sheets.venue, *sheets.summary)) {
        sides_.classification1 = cellText(*sheets.venue, 326, 2);
        sides_.classification2 = cellText(*sheets.venue, 327, 2);
        const QString control = cellText(*sheets.venue, 36, 15);
        controlCharacter = control.isEmpty() ? u"（"_s : control;
    }

    void clearNotes() {
        const int last = lastListRow(guests_, columns_);
        if (last >= columns_.firstRow())
            guests_
                .range(guests_.cells(columns_.firstRow(), columns_.sharedSeatNote()),
                       guests_.cells(last, columns_.fieldMarks()))
                .clearContents();
    }

    // The scan in seat order: counts, the seat marks and the unseated attendees.
    void scanSeatOrder() {
        int prevTable = 0, prevSeat = 0, prevGuest = 0;
        const int last =
            lastCheckedRow(guests_, *sheets_.summary, columns_, columns_.firstRow() + kScanSlack);
        for (int row = columns_.firstRow(); row <= last; ++row) {
            if (settings_.progress)
                settings_.progress(u"データ確認中　(%1)"_s.arg(row));
            const xl::Value name = at(row, columns_.name());
            countValidGuest(row, name);
            countInvitation(row);
            const xl::Value table = at(row, columns_.table());
            const std::optional<int> tableNo = smallIntegerOf(table);
            const std::optional<int> seatNo = smallIntegerOf(at(row, columns_.seat()));
            if (isFilled(table)) {
                if (isFilled(at(row, columns_.duplicateMark())) ||
                    isFilled(at(row, columns_.sharedSeatNote())))
                    markSeat(row, colour::kSeatedTwice);
                if (tableNo && seatNo && *tableNo == prevTable && *seatNo == prevSeat) {
                    write(row, columns_.sharedSeatNote(), u"(%1)"_s.arg(prevGuest));
                    count(Fault::TwoGuestsOnASeat);
                    markSeat(row, colour::kSharedSeat);
                }
                if (equalsText(at(row, columns_.attendance()), u"×")) {
                    write(row, columns_.absentNote(), u"欠席者"_s);
                    count(Fault::AbsenteeSeated);
                    markSeat(row, colour::kSeatedAbsentee);
                }
                if (isBlank(name)) {
                    write(row, columns_.namelessNote(), u"無記名"_s);
                    count(Fault::NamelessSeated);
                    markSeat(row, colour::kNamelessGuest);
                }
            } else if (isBlank(table) && attends(row) &&
                       !equalsText(at(row, columns_.tableName()), kHeadTable)) {
                write(row, columns_.unseatedNote(), u"未設定"_s);
                count(Fault::AttendeeWithoutTable);
            }
            tally(row);
            prevTable = tableNo.value_or(0);
            prevSeat = seatNo.value_or(0);
            prevGuest = smallIntegerOf(at(row, columns_.id())).value_or(0);
        }
    }

    // The guest list's print area: the summary's count and the go-between's rows, every guest
    // at least (not the numbered rows of the template without a guest); its columns to the
    // standard layout's W, the column before the table's (its table-name column where the list
    // has one), wherever the optional fields moved it.
    void setPrintArea() {
        const xl::Value d7 = sheets_.summary->cellValue(7, 4);
        const int count = d7.isNumber() ? int(d7.number()) : 0;
        const bool goBetween = isFilled(sheets_.basicInfo->cellValue(9, 4));
        int lastRow = count + columns_.firstRow() + (goBetween ? -1 : 1);
        lastRow = std::max({lastRow, kMinPrintLastRow, lastGuestRow(guests_, columns_)});
        const bool tableNameColumn = guests_.cellValue(kGuestCaptionRow, columns_.tableName()) ==
                                     xl::Value(kTableNameColumnCaption.toString());
        const int lastColumn = columns_.table() - (tableNameColumn ? 2 : 1);
        guests_.pageSetup().setPrintArea(u"$A$1:$"_s + xl::columnLetters(lastColumn) + u'$' +
                                         QString::number(lastRow));
    }

    // The pass in name order: the same-name test, then the empty-field and control-character
    // checks of every row.
    void scanNameOrder() {
        const bool ceremonyShown = !guests_.columnHidden(columns_.ceremony()) &&
                                   guests_.columnWidth(columns_.ceremony()) != 0;
        int prevGuest = 0;
        QString prevName;
        const int last =
            lastCheckedRow(guests_, *sheets_.summary, columns_, columns_.firstRow() + kScanSlack);
        for (int row = columns_.firstRow(); row <= last; ++row) {
            const QString name = withoutBlanks(cellText(guests_, row, columns_.name()));
            if (!name.isEmpty() && name == withoutBlanks(prevName)) {
                write(row, columns_.fieldMarks(), u"%1:同姓同名"_s.arg(prevGuest));
                count(Fault::SameName);
                markSeat(row, colour::kSameName);
            }
            checkFields(row, name, ceremonyShown);
            prevGuest = smallIntegerOf(at(row, columns_.id())).value_or(0);
            prevName = cellText(guests_, row, columns_.name());
        }
    }

    void writeTotals() {
        xl::Worksheet& venue = *sheets_.venue;
        xl::Worksheet& summary = *sheets_.summary;
        auto bySide = [](xl::Worksheet& sheet, int row, int firstColumn, const Tallies::Counts& c) {
            for (int side = 1; side <= kSides; ++side)
                sheet.cells(row, firstColumn + side - 1).setValue(c[std::size_t(side)]);
        };
        for (int s = 1; s <= kDishSymbols; ++s) {
            bySide(venue, s + 3, 12, tallies.dishes[std::size_t(s)]);
            bySide(venue, s + 20, 12, tallies.gifts[std::size_t(s)]);
        }
        if (symbols_.extendedGifts)
            for (int s = 11; s <= kGiftSymbols; ++s)
                bySide(venue, s + 341, 12, tallies.gifts[std::size_t(s)]);
        for (int i = 1; i <= kGiftItems; ++i)
            bySide(summary, i + 25, 14, tallies.items[std::size_t(i)]);
        for (int side = 1; side <= kSides; ++side)
            summary.cells(11 + side, 4).setValue(tallies.invited[std::size_t(side)]);
        if (summary.cellValue(10, 5).isEmpty())
            layOutRelativesColumn(summary);
        for (int side = 1; side <= kSides; ++side) {
            summary.cells(11 + side, 5).setValue(tallies.invitedRelatives[std::size_t(side)]);
            summary.cells(21, 5 + side).setValue(tallies.attendees[1][std::size_t(side)]);
            summary.cells(22, 5 + side).setValue(tallies.attendees[2][std::size_t(side)]);
        }
    }

    // The principals' table cells: the head table's, or the lookup of their table's name.
    void restorePrincipals() {
        const QString& password = settings_.guestListPassword;
        guests_.unprotect(password);
        for (int row = columns_.firstRow(); row < columns_.firstRow() + kPrincipalRows; ++row) {
            if (settings_.headTableDrawn) {
                guests_.cells(row, columns_.table()).setLiteral(kHeadTable.toString());
                guests_.cells(row, columns_.tableName()).setLiteral(kHeadTable.toString());
                guests_.cells(row, columns_.seat()).clearContents();
            } else {
                guests_.cells(row, columns_.tableName())
                    .setFormulaR1C1(u"=IF(RC[1]<>\"\",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),\"\")"_s);
            }
        }
        xl::ProtectOptions o;
        o.password = password;
        o.userInterfaceOnly = true;
        guests_.protect(o);
    }

    void appendHistory(const QString& text) {
        xl::Worksheet& sheet1 = *sheets_.basicInfo;
        binding::appendHistoryLine(sheet1, text, sheet1.application().userName(), settings_.now);
    }

    SideWording sideWording() const {
        SideWording w;
        w.banquetMode = settings_.banquetMode;
        w.classification1 = sides_.classification1;
        w.classification2 = sides_.classification2;
        w.classificationInUse = classificationInUse();
        return w;
    }

    // The note below the dish summary of "3.席次入力": the attendees it leaves out, or nothing.
    void writeUncountedNote() {
        xl::Worksheet* seats = sheets_.page(1);
        if (seats == nullptr)
            return;
        xl::Range note = seats->cells(kUncountedNoteRow, kUncountedNoteColumn);
        if (uncounted.empty()) {
            // Only the check's own note goes: the cell is empty on every layout.
            if (cellText(*seats, kUncountedNoteRow, kUncountedNoteColumn).startsWith(u'※'))
                note.clearContents();
            return;
        }
        note.setLiteral(uncountedNote(int(uncounted.size()), sideWording()));
        note.font().setColorIndex(3); // red, as the warnings of the sheet are
    }

    std::array<int, kFaultCount> faults{};
    Tallies tallies;
    std::vector<UncountedGuest> uncounted;
    int validGuests = 0;
    QString controlCharacter;

private:
    xl::Value at(int row, int column) const { return guests_.cellValue(row, column); }
    void write(int row, int column, const QString& text) {
        guests_.cells(row, column).setLiteral(text);
    }
    void append(int row, int column, const QString& mark) {
        const QString present = cellText(guests_, row, column);
        write(row, column, present.isEmpty() ? mark : present + u","_s + mark);
    }
    void count(Fault f) { countUp(faults[std::size_t(f)]); }

    bool attends(int row) const {
        return equalsText(at(row, columns_.attendance()), u"○") ||
               isFilled(at(row, columns_.ceremony()));
    }

    bool classificationInUse() const {
        xl::Name* name = sheets_.workbook().names().find(u"分類利用"_s);
        if (!name)
            return false;
        try {
            return equalsText(name->refersToRange().value(), u"利用する");
        } catch (const xl::Error&) {
            return false;
        }
    }

    void countValidGuest(int row, const xl::Value& name) {
        if (!isFilled(name))
            return;
        const bool principalRow = row < columns_.firstRow() + kPrincipalRows;
        if (!principalRow || !isPrincipalCaption(*textOf(name)))
            countUp(validGuests);
    }

    void countInvitation(int row) {
        if (!equalsText(at(row, columns_.invitation()), u"○"))
            return;
        const std::optional<int> side = sides_.invitationSide(at(row, columns_.side()));
        if (!side)
            return;
        countUp(tallies.invited[std::size_t(*side)]);
        if (equalsText(at(row, columns_.kin()), u"親戚"))
            countUp(tallies.invitedRelatives[std::size_t(*side)]);
    }

    void tally(int row) {
        if (!attends(row))
            return;
        const std::optional<int> side = sides_.tallySide(at(row, columns_.side()));
        if (!side)
            return;
        tallies.tallyAttendee(*side, equalsText(at(row, columns_.child()), u"子"),
                              at(row, columns_.dish()), at(row, columns_.gift()), symbols_);
    }

    void checkFields(int row, const QString& name, bool ceremonyShown) {
        const bool named = !name.isEmpty() && !isOneOf(name, kGoBetweenWords);
        if (named && isBlank(at(row, columns_.side()))) {
            if (!settings_.banquetMode)
                append(row, columns_.fieldMarks(), u"新郎/新婦空"_s);
            else if (classificationInUse())
                append(row, columns_.fieldMarks(),
                       sides_.classification1 + u"/"_s + sides_.classification2 + u"空"_s);
            count(Fault::SideEmpty);
        }
        if (named && isBlank(at(row, columns_.attendance()))) {
            append(row, columns_.fieldMarks(), u"出欠空"_s);
            count(Fault::AttendanceEmpty);
        }
        if (ceremonyShown && !name.isEmpty() && equalsText(at(row, columns_.attendance()), u"○") &&
            isBlank(at(row, columns_.ceremony()))) {
            append(row, columns_.fieldMarks(), u"式空"_s);
            count(Fault::CeremonyEmpty);
        }
        const std::optional<QString> title = textOf(at(row, columns_.title()));
        if (title && title->contains(controlCharacter) && !hasKinshipLabel(*title)) {
            append(row, columns_.fieldMarks(), u"全角"_s + controlCharacter + u"有"_s);
            count(Fault::ControlCharacterInTitle);
        }
        if (countedNowhere(row)) {
            append(row, columns_.fieldMarks(), uncountedMark(sideWording()));
            uncounted.push_back({smallIntegerOf(at(row, columns_.id())).value_or(0),
                                 cellText(guests_, row, columns_.name()),
                                 at(row, columns_.side()).toString()});
        }
    }

    // An attendee whose side is none the tallies know: a total that left them out would be
    // wrong without a word, so the check names them and the seat-input sheet's summary says so.
    // An error value satisfies no test, this one neither.
    bool countedNowhere(int row) const {
        const xl::Value side = at(row, columns_.side());
        const std::optional<QString> text = textOf(side);
        return text && !text->isEmpty() && attends(row) && !sides_.tallySide(side);
    }

    bool hasKinshipLabel(const QString& title) const {
        for (QStringView suffix : kKinshipSuffixes)
            if (title.contains(controlCharacter + suffix.toString()))
                return true;
        return false;
    }

    // The seat cell of the row's table and seat number gets `colourIndex`; a row whose table
    // has no block, or whose seat the table does not have, colours nothing.
    void markSeat(int row, int colourIndex) {
        if (!locator_)
            return;
        const std::optional<int> table = smallIntegerOf(at(row, columns_.table()));
        const std::optional<int> seat = smallIntegerOf(at(row, columns_.seat()));
        if (!table || !seat)
            return;
        auto [it, added] = blocks_.try_emplace(*table);
        if (added)
            it->second = locator_->block(*table);
        if (!it->second)
            return;
        if (const std::optional<SeatCell> cell = locator_->seatCell(*it->second, *seat))
            cell->sheet->cells(cell->row, cell->column).interior().setColorIndex(colourIndex);
    }

    static void layOutRelativesColumn(xl::Worksheet& summary) {
        summary.range(u"E10").setLiteral(u"(親戚)"_s);
        summary.range(u"E11").setLiteral(u"↓"_s);
        summary.range(u"E10:E14").setHorizontalAlignment(xl::HAlign::Center);
        const xl::Range counts = summary.range(u"E12:E14");
        for (xl::BorderIndex edge : {xl::BorderIndex::EdgeTop, xl::BorderIndex::EdgeBottom,
                                     xl::BorderIndex::InsideHorizontal}) {
            xl::RangeBorder border = counts.borders(edge);
            border.setLineStyle(xl::LineStyle::Dot);
            border.setWeight(xl::BorderWeight::Thin);
            border.setColorIndex(xl::xlAutomatic);
        }
        counts.interior().setColorIndex(6);
        counts.interior().setPattern(xl::Pattern::Solid);
        counts.interior().setPatternColorIndex(xl::xlAutomatic);
    }

    const CheckSheets& sheets_;
    const CheckSettings& settings_;
    const GuestColumns& columns_;
    xl::Worksheet& guests_;
    std::optional<SeatLocator> locator_;
    std::unordered_map<int, std::optional<TableBlock>> blocks_;
    Symbols symbols_;
    SideNames sides_;
};

} // namespace

CheckReport runGuestCheck(const CheckSheets& sheets, const CheckSettings& settings) {
    CheckReport report;
    const auto step = [&](const QString& text) {
        if (settings.progress)
            settings.progress(text);
    };
    step(u"招待者IDセット中"_s);
    const CollectionResult collection = collectSeatIds(sheets, settings.columns);
    if (collection.noBlocks) {
        report.noBlocks = true;
        return report;
    }
    report.readWarnings = collection.warnings;
    const tables::TableStore store(sheets.tableAttributes);
    const std::optional<seatblocks::BlockGeometry> geometry =
        seatblocks::readRecordedGeometry(*sheets.tableAttributes);
    const int seatsPerTable = smallIntegerOf(store.cell(2, 12)).value_or(0);
    if (seatsPerTable == 0)
        return report; // no seat layout: nothing to check
    report.checked = true;

    std::optional<SeatLocator> locator;
    if (geometry)
        locator.emplace(sheets, store, *geometry);
    step(u"エラーチェック中"_s);
    CheckRun run(sheets, settings, std::move(locator));
    run.clearNotes();
    sortBySeat(*sheets.guests, *sheets.summary, settings.columns);
    run.faults[std::size_t(Fault::GuestInTwoSeats)] = collection.furtherSeats;
    run.scanSeatOrder();
    run.setPrintArea();
    sortByName(*sheets.guests, *sheets.summary, settings.columns);
    run.scanNameOrder();
    step(u"集計結果書込中"_s);
    run.writeTotals();
    run.writeUncountedNote();
    sortByNumber(*sheets.guests, settings.columns);
    run.restorePrincipals();

    report.faults = run.faults;
    report.validGuests = run.validGuests;
    report.attendees = run.tallies.attendeesTotal();
    report.resultMessage = resultMessage(report.faults, run.sideWording(), run.controlCharacter);
    report.bracketWarning =
        bracketWarning(report.count(Fault::ControlCharacterInTitle), run.controlCharacter);
    report.historyText = historyText(report.faults, report.validGuests, report.attendees);
    report.uncounted = run.uncounted; // named by their numbers, as the list numbers them
    std::stable_sort(
        report.uncounted.begin(), report.uncounted.end(),
        [](const UncountedGuest& a, const UncountedGuest& b) { return a.number < b.number; });
    if (!report.uncounted.empty())
        report.uncountedWarning = uncountedWarning(report.uncounted, run.sideWording());
    run.appendHistory(report.historyText);
    return report;
}

} // namespace guestcheck
