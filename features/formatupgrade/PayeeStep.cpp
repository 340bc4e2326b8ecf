// Format 3.010: the label of the quantities' font size (C14, C15 framed beside it); where the
// optional fields and the payee option are in use, field group C from the master (the block
// K253:T287 with its lists FieldC1 to FieldC3, the block AG2:AH9) and the lodging roster
// "12.宿泊名簿" rebuilt from the master's with its page; the revision in AX2 and the name
// 修正V3.0.1.0. The guest lists take group C after the chain (OptionFieldAddC).
#include "features/formatupgrade/CellStyling.h"
#include "features/formatupgrade/MasterSource.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;
using MK = MasterSource::Kind;

constexpr QStringView kPayeeStep = u"Conv3008to3010";
constexpr QStringView kPayeeMarker = u"修正V3.0.1.0";
constexpr QStringView kFieldC = u"FieldC1";
constexpr QStringView kRosterColumns = u"A:R";
constexpr QStringView kRosterRows = u"1:32";
constexpr int kRosterLastColumn = 18, kRosterLastRow = 32;

// The event's variant: its own code, or the one its guest list shows.
QString variantCode(const UpgradeBook& book) {
    const QString own = book.sheet(Sheet::Shikijo).range(u"D241").text().trimmed();
    return own.isEmpty() ? book.layout().code().toString() : own;
}

// Field group C comes only with the optional fields and the payee option in use.
bool groupCWanted(const UpgradeBook& book) {
    const UpgradeSettings& s = book.settings();
    return variantCode(book) != u"0" && s.formKanriCode != u"0" && s.payeeOption;
}

bool payeeNeeded(const UpgradeBook& book) {
    return !book.hasName(kPayeeMarker) || (groupCWanted(book) && !book.hasName(kFieldC));
}

void keepPayee(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    for (QStringView area : {u"C14:C15", u"D241:E241", u"K253:T287", u"AG2:AH9", u"AX2"})
        unit.keepArea(settings, area.toString());
    if (groupCWanted(book) && !book.hasName(kFieldC)) {
        xl::Worksheet& roster = book.sheet(Sheet::Syukuhaku);
        unit.keepArea(roster, kRosterColumns.toString());
        unit.keepColumns(roster, 1, kRosterLastColumn);
        unit.keepRows(roster, 1, kRosterLastRow);
        unit.keepPageSetup(roster);
    }
}

void fontSizeLabel(xl::Worksheet& settings) {
    if (!settings.range(u"C14").text().isEmpty())
        return;
    settings.range(u"C14").setValue(u"数のﾌｫﾝﾄｻｲｽﾞ"_s);
    xl::Range size = settings.range(u"C15");
    size.setHorizontalAlignment(xl::HAlign::Center);
    size.setVerticalAlignment(xl::VAlign::Center);
    styling::font(size, styling::kMincho, 12, styling::kRegular);
    size.interior().setColorIndex(styling::kLightYellow);
    size.setLocked(false);
    size.setFormulaHidden(false);
    using Weight = xl::BorderWeight;
    styling::edges(size, {Weight::Medium, Weight::Medium, Weight::Medium, Weight::Medium});
}

void rosterPage(xl::Worksheet& roster) {
    constexpr double kPointsPerInch = 72;
    xl::PageSetup page = roster.pageSetup();
    page.setLeftHeader(QString());
    page.setCenterHeader(QString());
    page.setRightHeader(u"(&P/&N)"_s);
    page.setLeftFooter(QString());
    page.setCenterFooter(QString());
    page.setRightFooter(u"&D &T"_s);
    page.setLeftMargin(0.708661417322835 * kPointsPerInch);
    page.setRightMargin(0.354330708661417 * kPointsPerInch);
    page.setTopMargin(0.511811023622047 * kPointsPerInch);
    page.setBottomMargin(0.433070866141732 * kPointsPerInch);
    page.setHeaderMargin(0.511811023622047 * kPointsPerInch);
    page.setFooterMargin(0.275590551181102 * kPointsPerInch);
    page.setPrintHeadings(false);
    page.setPrintGridlines(false);
    page.setPrintComments(xl::PrintComments::None);
    page.setCenterHorizontally(false);
    page.setCenterVertically(false);
    page.setOrientation(xl::PageOrientation::Landscape);
    page.setDraft(false);
    page.setPaperSize(xl::paper::kA4);
    page.setFirstPageNumber(std::nullopt);
    page.setOrder(xl::PageOrder::DownThenOver);
    page.setBlackAndWhite(false);
    page.setZoom(100);
}

// The master's roster replaces columns A:R; its first 32 rows bring their formats and heights.
void lodgingRoster(const UpgradeBook& book, const MasterSource& master) {
    xl::Worksheet& roster = book.sheet(Sheet::Syukuhaku);
    xl::Worksheet& from = master.sheet(roster.name());
    roster.activate();
    book.whileUnprotected(roster, Sheet::Syukuhaku, [&] {
        roster.range(kRosterColumns.toString()).clear();
        book.point(kPayeeStep, 2);
        MasterSource::paste(from.range(kRosterColumns.toString()), roster.range(u"A1"),
                            {MK::Formulas, MK::Formats});
        MasterSource::paste(from.rows(kRosterRows), roster.rows(kRosterRows), {MK::Formats});
        // The widths and heights come with the whole columns and rows.
        for (int column = 1; column <= kRosterLastColumn; ++column)
            roster.columns(column).setColumnWidth(from.columnWidth(column));
        for (int row = 1; row <= kRosterLastRow; ++row)
            roster.rows(row).setRowHeight(from.rowHeight(row));
        roster.range(u"A1").select();
        rosterPage(roster);
    });
}

void groupC(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    // The event's variant stays the workbook's.
    const QString eventCode = variantCode(book);
    const MasterSource master(book.settings().masterPath);
    xl::Worksheet& from = master.sheet(settings.name());
    book.whileUnprotected(settings, Sheet::Shikijo, [&] {
        MasterSource::paste(from.range(u"D241:E241"), settings.range(u"D241"), {MK::Formulas});
        for (QStringView block : {u"K253:T287", u"AG2:AH9"}) {
            const xl::Range source = from.range(block.toString());
            MasterSource::paste(source, settings.range(source.cells(1, 1).address(false, false)),
                                {MK::Formats, MK::Formulas, MK::Validation});
        }
        settings.range(u"D241").setValue(eventCode);
    });
    book.point(kPayeeStep, 1);
    lodgingRoster(book, master);
    const QStringView lists[] = {u"L", u"O", u"R"};
    for (int i = 0; i < 3; ++i) {
        const QString column = lists[i].toString();
        book.defineName(u"FieldC"_s + QString::number(i + 1), Sheet::Shikijo,
                        column + u"256:"_s + column + u"286"_s);
    }
}

void runPayee(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    settings.activate();
    fontSizeLabel(settings);
    if (groupCWanted(book) && !book.hasName(kFieldC))
        groupC(book);
    book.point(kPayeeStep, 3);
    settings.range(u"AX2").setValue(kPayeeMarker.toString());
    book.defineName(kPayeeMarker, Sheet::Shikijo, u"AX2");
}

} // namespace

const UpgradeStep kPayeeFields{kPayeeStep, payeeNeeded, keepPayee, runPayee};

} // namespace formatupgrade::steps
