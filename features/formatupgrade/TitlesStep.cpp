// Format 2.12: every sheet's title edited in one place (the title block of "6.式場・料理他" and
// the names タイトル１ to タイトル１２), the relatives' relationship table with its show/hide
// switch, the rosters' relationship lookups and the guest lists' relatives column.
#include "features/formatupgrade/CellStyling.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "workbook/guests/RosterFormulas.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;
namespace s = guests::standardcol;

constexpr QStringView kTitlesStep = u"Conv210to212";
// titlesNeeded looks for this name and runTitles defines it at the very end, so a run that stops
// early leaves the step still due.
constexpr QStringView kTitlesMarker = u"タイトル１";
constexpr QStringView kKinCaption = u"親戚";

// One row of the title block: the sheet it titles, its title (the same in both modes: the
// step reads no setting), the name and the title cell of the sheet.
struct TitleRow {
    int row;
    // Defined on column C of the row; the titled sheet shows the title through a formula that
    // refers to this name.
    QStringView name;
    QStringView label;
    QStringView title;
    Sheet titled;
    // Empty when the step writes no title cell, as for タイトル３; both keepTitles and titleCells then
    // pass the row over.
    QStringView titleCell;
};

// The rows run without a gap from 109 to 116, and the fixed addresses in keepTitles and titleBlock
// (A108:H116, A109:H109, A110:H116) rely on it. A further row means extending those too.
constexpr TitleRow kTitleRows[] = {
    {109, u"タイトル１", u"　　　1.ご婚礼情報",
     u"=新郎姓&\"・\"&新婦姓&\"　御両家挙式披露宴　基本情報\"", Sheet::Kihon, u"B1"},
    {110, u"タイトル２", u"　　　2.招待者一覧", u"挙式・披露宴ご列席者一覧表", Sheet::Syoutai,
     u"F1"},
    {111, u"タイトル３", u"　　　3.席次入力",
     u"=新郎姓&\"・\"&新婦姓&\"御両家結婚披露宴 御着席名簿\"", Sheet::First, u""},
    {112, u"タイトル４", u"　　　4.席札", u"=新郎姓&\"・\"&新婦姓&\"御両家結婚披露宴 席御芳名\"",
     Sheet::Sekifuda, u"C2"},
    {113, u"タイトル７", u"　　　7.集計表", u"=新郎姓&\"・\"&新婦姓&\"ご両家 集計表\"",
     Sheet::Syukei, u"B1"},
    {114, u"タイトル１０", u"　　　10.ご親族ﾘｽﾄ", u"=新郎姓&\"・\"&新婦姓&\"ご両家 ご親族名簿\"",
     Sheet::Shinzoku, u"A1"},
    {115, u"タイトル１１", u"　　　11.受付名簿",
     u"=新郎姓&\"・\"&新婦姓&\"ご両家結婚披露宴ご列席者受付名簿\"", Sheet::Uketsuke, u"A1"},
    {116, u"タイトル１２", u"　　　12.宿泊名簿", u"=新郎姓&\"・\"&新婦姓&\"ご両家 ご宿泊名簿\"",
     Sheet::Syukuhaku, u"A1"},
};

// The rosters' first lookup cells: the sheet, the cell and the distance to its guest-number cell.
struct RosterCell {
    Sheet roster;
    QStringView cell;
    // Handed unchanged to relationLookupR1C1, so it must be altered together with the cell when a
    // roster's columns move.
    int keyDistance;
};
constexpr RosterCell kRosterCells[] = {
    {Sheet::Shinzoku, u"E10", 3}, {Sheet::Uketsuke, u"G10", 4}, {Sheet::Syukuhaku, u"E10", 3}};

bool titlesNeeded(const UpgradeBook& book) {
    return !book.hasName(kTitlesMarker);
}

// The rows a roster's lookup is copied over: down the filled block below its first cell, never
// further than the guest list has rows for.
xl::Range rosterBlock(const UpgradeBook& book, xl::Worksheet& roster, QStringView cell) {
    const xl::Range first = roster.range(cell);
    // Guests start at row 4, hence the 3: a list ending at row 1003 has 1000 guest rows, and a
    // lookup starting at row 10 reaches row 1009 at most. The cap also catches an end-down that
    // runs to the bottom of the sheet because nothing is filled below.
    const int guests = book.guestListEnd(book.sheet(Sheet::Syoutai)) - 3;
    const int last = std::min(first.end(xl::Direction::Down).row(), first.row() + guests - 1);
    // With no guest rows the cap lies one row above the first cell; the maximum keeps the block at
    // one row at least.
    return roster.range(first, roster.cells(std::max(last, first.row()), first.column()));
}

// The address is worked out on the Syoutai sheet but returned without a sheet name, so keepTitles
// can apply the same text to the sample list.
QString kinColumnArea(const UpgradeBook& book, int firstRow, int lastRow) {
    const int kin = book.layout().column(s::kKin);
    return xl::Range(book.sheet(Sheet::Syoutai).shared_from_this(),
                     xl::Rect{firstRow, kin, lastRow, kin})
        .address(false, false);
}

// Covers what runTitles writes: the title block, the relationship table, the table-name block, the
// title cells, the roster lookups and the relatives column. An area added to one of the writing
// functions has to be added here as well, or a roll-back leaves it changed.
void keepTitles(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    for (const QString& area : {u"A108:H116"_s, u"J35:O157"_s, u"Q101:Y138"_s})
        unit.keepArea(settings, area);
    unit.keepRows(settings, 138, 157);
    // For the guest list the whole F1:K1 is kept rather than the title cell F1, because titleCells
    // clears I1 and merges the range.
    for (const TitleRow& t : kTitleRows)
        if (!t.titleCell.isEmpty())
            if (xl::Worksheet* sheet = book.find(t.titled))
                unit.keepArea(*sheet,
                              t.titled == Sheet::Syoutai ? u"F1:K1"_s : t.titleCell.toString());
    if (xl::Worksheet* sample = book.find(Sheet::Sample))
        unit.keepArea(*sample, u"F1:K1"_s);
    for (const RosterCell& r : kRosterCells)
        if (xl::Worksheet* roster = book.find(r.roster))
            unit.keepArea(*roster, rosterBlock(book, *roster, r.cell).address(false, false));
    // Row 3 is the caption and rows 4 to 1003 the entries, the same rows relativesColumn writes.
    // They are kept even if runTitles later finds the column already set up.
    const QString kin = kinColumnArea(book, 3, 1003);
    for (Sheet list : {Sheet::Syoutai, Sheet::Sample})
        if (xl::Worksheet* sheet = book.find(list))
            unit.keepArea(*sheet, kin);
}

// Runs before titleCells, whose formulas use these names. The marker is left out here and defined
// by runTitles at the end, so the formula in B1 of Kihon is written before its name exists.
void defineTitleNames(const UpgradeBook& book) {
    for (const TitleRow& t : kTitleRows)
        if (t.name != kTitlesMarker)
            book.defineName(t.name, Sheet::Shikijo,
                            xl::Range(book.sheet(Sheet::Shikijo).shared_from_this(),
                                      xl::Rect{t.row, 3, t.row, 3})
                                .address(false, false));
    book.defineName(u"ﾃｰﾌﾞﾙﾀｲﾌﾟ", Sheet::Shikijo, u"T3:Y138");
    // Entries 1 to 120 stand in rows 38 to 157; the name starts one row higher, at the merged row
    // 37.
    book.defineName(u"続柄名", Sheet::Shikijo, u"K37:K157");
    book.defineName(u"続柄表示", Sheet::Shikijo, u"O35");
}

void titleBlock(xl::Worksheet& settings) {
    settings.activate();
    styling::font(settings.range(u"A108:B108"), styling::kMincho, 12);
    settings.range(u"A108").setValue(u"②"_s);
    settings.range(u"B108").setValue(u"タイトル名"_s);
    settings.range(u"A108").setHorizontalAlignment(xl::HAlign::Center);
    // Row 109 is styled as the model, then its formats are pasted over rows 110 to 116. Labels and
    // titles are written afterwards for all eight rows.
    xl::Range label = settings.range(u"A109");
    label.setVerticalAlignment(xl::VAlign::Center);
    styling::font(label, styling::kPMincho, 11);
    xl::Range title = settings.range(u"C109:H109");
    styling::inputBox(title, false);
    settings.range(u"A109:H109").copy();
    settings.range(u"A110:H116").pasteSpecial(xl::PasteType::Formats);
    settings.application().setCutCopyMode(false);
    for (const TitleRow& t : kTitleRows) {
        settings.cells(t.row, 1).setValue(t.label.toString());
        // setFormula serves both kinds of title: those that begin with an equals sign become
        // formulas over the couple's surnames, while the text of タイトル２ is stored as a constant.
        settings.cells(t.row, 3).setFormula(t.title.toString());
    }
}

void titleCells(const UpgradeBook& book) {
    for (const TitleRow& t : kTitleRows) {
        // The guest list is left to the loop below, since its heading has to be merged and the
        // sample list gets the same one.
        if (t.titleCell.isEmpty() || t.titled == Sheet::Syoutai)
            continue;
        book.sheet(t.titled).range(t.titleCell).setFormula(u"="_s + t.name.toString());
    }
    for (Sheet list : {Sheet::Syoutai, Sheet::Sample}) {
        xl::Worksheet* sheet = book.find(list);
        if (!sheet)
            continue; // a workbook without the sample list misses only the sample's title
        sheet->activate();
        // A merge keeps the value of the top-left cell alone, so the old content of I1 goes first
        // and the title is then written to F1.
        sheet->range(u"I1").clearContents();
        const xl::Range heading = sheet->range(u"F1:K1");
        book.whileUnprotected(*sheet, list, [&] {
            xl::Range cells = heading;
            cells.setHorizontalAlignment(xl::HAlign::Center);
            cells.setVerticalAlignment(xl::VAlign::Center);
            styling::font(cells, styling::kMincho, 12, styling::kBold);
            cells.merge();
        });
        sheet->range(u"F1").setFormula(u"=タイトル２"_s);
    }
}

void relationTable(const UpgradeBook& book, xl::Worksheet& settings) {
    settings.activate();
    settings.range(u"J35").setValue(u"Ⅳ　ご親族続柄テーブル："_s);
    xl::Range caption = settings.range(u"N35");
    xl::RangeFont captionFont = caption.font();
    captionFont.setName(styling::kMincho.toString());
    captionFont.setFontStyle(styling::kBold.toString());
    captionFont.setSize(10);
    caption.setVerticalAlignment(xl::VAlign::Center);
    caption.setHorizontalAlignment(xl::HAlign::Right);
    caption.setValue(u"全角の\"（\"以降を"_s);

    xl::Range show = settings.range(u"O35");
    styling::font(show, styling::kMincho, 12, styling::kBold);
    styling::thinFrame(show);
    styling::inputFill(show);
    show.setLocked(false);
    show.setFormulaHidden(false);
    book.whileUnprotected(settings, Sheet::Shikijo, [&] {
        xl::Validation list = show.validation();
        // Adding a rule to a cell that already has one fails in Excel, so any earlier rule is
        // removed first.
        list.deleteValidation();
        list.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                 xl::ConditionOperator::Between, u"表示,非表示"_s);
        list.setIgnoreBlank(true);
        list.setInCellDropdown(true);
        list.setInputTitle(u"表示 or 非表示"_s);
        list.setErrorTitle(QString());
        list.setInputMessage(u"表示　か　非表示\n\nのどちらかを選択してください。\n"_s);
        list.setErrorMessage(QString());
        list.setImeMode(xl::ImeMode::NoControl);
        list.setShowInput(true);
        list.setShowError(true);
    });
    // The switch starts at 非表示, which has to match one of the two list entries exactly. Any
    // earlier choice in O35 is overwritten.
    show.setValue(u"非表示"_s);

    // Clears the diagonals and frames the range, with the left edge weighted apart from the other
    // three: the header uses a thin left edge against the number column J, the list medium all
    // round.
    const auto edges = [](const xl::Range& cells, xl::BorderWeight left, xl::BorderWeight others) {
        cells.borders(xl::BorderIndex::DiagonalDown).setLineStyle(xl::LineStyle::None);
        cells.borders(xl::BorderIndex::DiagonalUp).setLineStyle(xl::LineStyle::None);
        for (xl::BorderIndex edge : {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeTop,
                                     xl::BorderIndex::EdgeBottom, xl::BorderIndex::EdgeRight}) {
            xl::RangeBorder border = cells.borders(edge);
            border.setLineStyle(xl::LineStyle::Continuous);
            border.setWeight(edge == xl::BorderIndex::EdgeLeft ? left : others);
            border.setColorIndex(xl::xlAutomatic);
        }
    };
    xl::Range header = settings.range(u"K36:N36");
    header.setMergeCells(true);
    edges(header, xl::BorderWeight::Thin, xl::BorderWeight::Medium);
    header.interior().setColorIndex(xl::xlNone);
    header.setLocked(true);

    // Row 37 belongs to the range 続柄名 but is locked and unfilled, unlike the entry rows from 38
    // on, so it cannot be typed over while the sheet is protected.
    xl::Range captionRow = settings.range(u"K37:N37");
    captionRow.setHorizontalAlignment(xl::HAlign::General);
    captionRow.setMergeCells(true);
    captionRow.interior().setColorIndex(xl::xlNone);
    captionRow.setLocked(true);
    captionRow.setFormulaHidden(false);

    xl::Range entry = settings.range(u"K38:N38");
    entry.setHorizontalAlignment(xl::HAlign::General);
    entry.setVerticalAlignment(xl::VAlign::Center);
    entry.setMergeCells(true);
    entry.interior().setColorIndex(styling::kLightYellow);
    entry.interior().setPatternColorIndex(xl::xlAutomatic);
    entry.setLocked(false);
    entry.setFormulaHidden(false);
    // Row 38 is the model for rows 39 to 157. Pasting its formats also repeats the K:N merge, the
    // fill and the unlocked state in each row; column J is included for the number cell.
    settings.range(u"J38:N38").copy();
    settings.range(u"J39:N157").pasteSpecial(xl::PasteType::Formats);
    settings.application().setCutCopyMode(false);

    // The frame is drawn after the paste, which would otherwise overwrite its edges with the
    // borders of row 38.
    const xl::Range list = settings.range(u"J37:N157");
    edges(list, xl::BorderWeight::Medium, xl::BorderWeight::Medium);
    xl::RangeBorder between = list.borders(xl::BorderIndex::InsideHorizontal);
    between.setLineStyle(xl::LineStyle::Dot);
    between.setWeight(xl::BorderWeight::Thin);
    between.setColorIndex(xl::xlAutomatic);
    settings.rows(u"138:157").setRowHeight(18);
    // Continues the numbering with number = row - 37: i = 1 puts 101 in J138, i = 20 puts 120 in
    // J157.
    for (int i = 1; i <= 20; ++i)
        settings.cells(137 + i, 10).setValue(xl::Value(double(100 + i)));

    // The table-name block's rows 104 to 138, numbered 101 to 135.
    settings.range(u"Q101:Y101").copy();
    // Formulas follow the formats from the same copied row 101. The numbers are written further
    // down, after this paste, so they replace whatever it put in the number columns.
    settings.range(u"Q104:Y138").pasteSpecial(xl::PasteType::Formats);
    settings.range(u"Q104:Y138").pasteSpecial(xl::PasteType::Formulas);
    settings.range(u"Q103:Y103").copy();
    // The closing row takes its formats from row 103, pasted after the general ones so that they
    // win.
    settings.range(u"Q138:Y138").pasteSpecial(xl::PasteType::Formats);
    settings.application().setCutCopyMode(false);
    // Columns 17, 20 and 23 are Q, T and W, which carry the same number in a row: 101 in row 104,
    // up to 135 in row 138.
    for (int i = 1; i <= 35; ++i)
        for (int column : {17, 20, 23})
            settings.cells(103 + i, column).setValue(xl::Value(double(100 + i)));
    settings.range(u"A1").select();
}

void rosterLookups(const UpgradeBook& book) {
    const int relation = book.layout().column(s::kRelation);
    for (const RosterCell& r : kRosterCells) {
        xl::Worksheet& roster = book.sheet(r.roster);
        roster.activate();
        // Measured before the first cell is written, as in keepTitles. Filling an empty first cell
        // could change where end-down stops, and the paste would then miss or exceed the kept
        // block.
        const xl::Range block = rosterBlock(book, roster, r.cell);
        roster.range(r.cell).setFormulaR1C1(guests::relationLookupR1C1(r.keyDistance, relation));
        roster.range(r.cell).copy();
        // The block includes the copied cell itself, so a one-row block is simply pasted onto
        // itself.
        block.pasteSpecial(xl::PasteType::Formulas);
        roster.application().setCutCopyMode(false);
        roster.range(u"A1").select();
    }
}

void relativesColumn(const UpgradeBook& book, xl::Worksheet& list, Sheet role) {
    const int kin = book.layout().column(s::kKin);
    list.activate();
    book.whileUnprotected(list, role, [&] {
        xl::Range caption = list.cells(3, kin);
        caption.setValue(kKinCaption.toString());
        xl::Validation hint = caption.validation();
        hint.deleteValidation();
        // An input-only rule restricts nothing; it just shows the hint when the caption cell is
        // selected.
        hint.add(xl::ValidationType::InputOnly, xl::ValidationAlertStyle::Stop,
                 xl::ConditionOperator::Between);
        hint.setIgnoreBlank(true);
        hint.setInCellDropdown(true);
        hint.setInputTitle(kKinCaption.toString());
        hint.setErrorTitle(QString());
        hint.setInputMessage(
            u"ご親戚かどうかを識別したいときには、「親戚」の文字を選択してください。"_s);
        hint.setErrorMessage(QString());
        hint.setImeMode(xl::ImeMode::NoControl);
        hint.setShowInput(true);
        hint.setShowError(true);

        const xl::Range entries = list.range(list.cells(4, kin), list.cells(1003, kin));
        xl::Validation choice = entries.validation();
        choice.deleteValidation();
        // The drop-down offers a single choice, 親戚, and blank stays allowed. Excel applies such a
        // rule to typed input, so longer texts already in the column stay as they are.
        choice.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                   xl::ConditionOperator::Between, kKinCaption.toString());
        choice.setIgnoreBlank(true);
        choice.setInCellDropdown(true);
        choice.setInputTitle(QString());
        choice.setErrorTitle(QString());
        choice.setInputMessage(QString());
        choice.setErrorMessage(QString());
        choice.setImeMode(xl::ImeMode::NoControl);
        choice.setShowInput(true);
        choice.setShowError(true);
        // Every 親族 inside a typed text becomes 親戚; formulas are left as they are.
        for (int row = 4; row <= 1003; ++row) {
            xl::Range cell = list.cells(row, kin);
            // A typed 新郎親族 becomes 新郎親戚. Formula cells are skipped because writing the text back
            // would replace the formula with its result; numbers and blanks fail the text test
            // below.
            if (cell.hasFormula())
                continue;
            const xl::Value value = cell.value();
            if (value.isText() && value.toString().contains(u"親族"))
                cell.setLiteral(value.toString().replace(u"親族"_s, kKinCaption.toString()));
        }
    });
}

// The names come first because later formulas refer to them, and the marker comes last because it
// is what declares the step done. The roster lookups and the relatives column sit between, with a
// progress point after each stage.
void runTitles(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    defineTitleNames(book);
    titleBlock(settings);
    book.point(kTitlesStep, 1);
    titleCells(book);
    relationTable(book, settings);
    book.point(kTitlesStep, 2);
    rosterLookups(book);
    // A guest list already marking its relatives keeps both lists as they are.
    xl::Worksheet& guests = book.sheet(Sheet::Syoutai);
    // The caption of the guest list decides for both lists; the sample's own caption is not
    // consulted.
    if (guests.cells(3, book.layout().column(s::kKin)).text() != kKinCaption) {
        relativesColumn(book, guests, Sheet::Syoutai);
        if (xl::Worksheet* sample = book.find(Sheet::Sample))
            relativesColumn(book, *sample, Sheet::Sample);
    }
    book.point(kTitlesStep, 3);
    // The marker last.
    book.defineName(kTitlesMarker, Sheet::Shikijo, u"C109");
    settings.activate();
}

} // namespace

// Binds the test, the keeping and the writing into one step; keepTitles has to run before
// runTitles, as it copies the cells in their old state.
const UpgradeStep kTitles{kTitlesStep, titlesNeeded, keepTitles, runTitles};

} // namespace formatupgrade::steps
