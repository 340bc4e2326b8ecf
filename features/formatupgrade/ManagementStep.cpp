// Format 2.200: the reading options of "6.式場・料理他" (rows 136 and 138: what the seat-input
// title column and the place cards show), and on sheet 1 the management ID, password and
// person-in-charge boxes, the change-history block and the principals' readings attached to
// their names as phonetic text.
#include "features/formatupgrade/CellStyling.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Worksheet.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;
using W = xl::BorderWeight;

constexpr QStringView kManagementStep = u"Conv2124to2200";
constexpr QStringView kManagementMarker = u"フリガナ表示";
constexpr int kRemarksRows = 6;
constexpr int kHistoryTitle = 22;

// Where the history block goes: its title in row 22 and its lines from row 24, six rows above
// where the remarks block later puts them; in a workbook whose remarks block is already there
// (that step ran at an opening on which this one failed), right below it. The line rows stop
// above the seat plan editor's blocks, which the format keeps on sheet 1, and go on below them
// in the continuation (from row 5101 once the remarks are in).
struct HistoryPlace {
    int title, header, first, last;
    int continuationFirst, continuationLast;
};
HistoryPlace historyPlace(const UpgradeBook& book) {
    const int moved = (book.hasName(u"備考欄") ? kRemarksRows : 0) - kRemarksRows;
    const int first = firstsheet::kFirstHistoryRow + moved;
    return {kHistoryTitle + kRemarksRows + moved,
            first - 1,
            first,
            firstsheet::lastUpperHistoryRow() + moved,
            firstsheet::historyContinuationRow() + moved,
            firstsheet::lastLaidOutHistoryRow() + moved};
}

bool managementNeeded(const UpgradeBook& book) {
    return !book.hasName(kManagementMarker);
}

void keepManagement(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    unit.keepArea(settings, u"A136:F136"_s);
    unit.keepArea(settings, u"A138:F138"_s);
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    unit.keepArea(sheet1, u"B3:C3"_s);
    unit.keepArea(sheet1, u"D6:I6"_s);
    unit.keepArea(sheet1, u"D9:I9"_s);
    unit.keepArea(sheet1, u"B20:H20"_s);
    const HistoryPlace place = historyPlace(book);
    unit.keepArea(sheet1, u"B%1:J%2"_s.arg(place.title).arg(place.last));
    unit.keepRows(sheet1, place.first, place.last);
    unit.keepArea(sheet1, u"B%1:J%2"_s.arg(place.continuationFirst).arg(place.continuationLast));
    unit.keepRows(sheet1, place.continuationFirst, place.continuationLast);
}

struct ReadingOption {
    int row;
    QStringView item, label, list, value, title, message;
};

void readingOption(const UpgradeBook& book, xl::Worksheet& settings, const ReadingOption& o) {
    xl::Range labels = settings.range(u"A%1:B%1"_s.arg(o.row));
    styling::font(labels, styling::kMincho, 12);
    settings.cells(o.row, 1).setValue(o.item.toString());
    settings.cells(o.row, 2).setValue(o.label.toString());
    settings.cells(o.row, 1).setHorizontalAlignment(xl::HAlign::Center);
    xl::Range choice = settings.range(u"E%1:F%1"_s.arg(o.row));
    styling::inputBox(choice, true);
    book.whileUnprotected(settings, Sheet::Shikijo, [&] {
        styling::listValidation(choice, o.list.toString(), o.title.toString(),
                                o.message.toString());
    });
    settings.cells(o.row, 5).setValue(o.value.toString());
}

void readingOptions(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    settings.activate();
    readingOption(book, settings,
                  {136, u"④", u"席次入力シートの肩書き欄", u"肩書き,フリガナ", u"肩書き",
                   u"肩書き/フリガナ　選択",
                   u"席次入力シートの肩書き欄に\nフリガナを表示したいときには\n"
                   u"フリガナを選択してください。\n"});
    readingOption(book, settings,
                  {138, u"⑤", u"席札シートのフリガナ表示", u"非表示,表示する", u"非表示",
                   u"席札シートの　フリガナ表示",
                   u"席札シートの名前の欄に\nフリガナを表示したいときには\n"
                   u"表示する　を選択してください。\n"});
    settings.range(u"A1").select();
}

void boldMincho(const xl::Range& cells, double size) {
    xl::RangeFont f = cells.font();
    f.setName(styling::kMincho.toString());
    f.setFontStyle(styling::kBold.toString());
    f.setSize(size);
}

void fill(const xl::Range& cells, int colorIndex) {
    cells.interior().setColorIndex(colorIndex);
}

// A label and its value cell as one box: a medium outline, a thin line between the two.
void labelledBox(xl::Worksheet& sheet1, QStringView labelCells, QStringView label,
                 QStringView valueCells) {
    xl::Range labelRange = sheet1.range(labelCells.toString());
    xl::Range value = sheet1.range(valueCells.toString());
    labelRange.setLocked(true);
    labelRange.setHorizontalAlignment(xl::HAlign::Center);
    labelRange.setVerticalAlignment(xl::VAlign::Center);
    if (labelRange.count() > 1)
        labelRange.setMergeCells(true);
    fill(labelRange, styling::kLabelRose);
    labelRange.cells(1, 1).setValue(label.toString());
    boldMincho(labelRange, 11);
    styling::edges(labelRange, {W::Medium, W::Medium, W::Medium, W::Thin});
    value.setNumberFormatLocal(u"@"_s);
    value.setLocked(false);
    value.setHorizontalAlignment(xl::HAlign::Left);
    value.setVerticalAlignment(xl::VAlign::Center);
    if (value.count() > 1)
        value.setMergeCells(true);
    fill(value, styling::kLightYellow);
    boldMincho(value, 11);
    styling::edges(value, {W::Thin, W::Medium, W::Medium, W::Medium});
}

void historyBlock(xl::Worksheet& sheet1, const HistoryPlace& place) {
    const int h = place.header;
    sheet1.cells(place.title, 2).setValue(u"変更履歴"_s);
    sheet1.cells(h, 2).setValue(u"変更年月日"_s);
    sheet1.cells(h, 4).setValue(u"変更内容"_s);
    sheet1.cells(h, 10).setValue(u"変更者"_s);
    xl::Range title = sheet1.cells(place.title, 2);
    title.setLocked(true);
    boldMincho(title, 14);
    xl::Range header = sheet1.range(u"B%1:J%1"_s.arg(h));
    header.setLocked(true);
    header.setVerticalAlignment(xl::VAlign::Center);
    styling::inputFill(header);
    styling::edges(header, {W::Medium, W::Medium, W::Medium, W::Medium});
    xl::RangeBorder between = header.borders(xl::BorderIndex::InsideVertical);
    between.setLineStyle(xl::LineStyle::Continuous);
    between.setWeight(W::Thin);
    between.setColorIndex(xl::xlAutomatic);
    xl::Range date = sheet1.range(u"B%1:C%1"_s.arg(h));
    date.setMergeCells(true);
    date.setHorizontalAlignment(xl::HAlign::Center);
    date.setVerticalAlignment(xl::VAlign::Center);
    xl::Range change = sheet1.range(u"D%1:I%1"_s.arg(h));
    change.setMergeCells(true);
    change.setHorizontalAlignment(xl::HAlign::General);
    change.setVerticalAlignment(xl::VAlign::Center);

    // The line rows above the seat blocks and their continuation below them alike.
    for (const auto& [first, last] : {std::pair{place.first, place.last},
                                      std::pair{place.continuationFirst, place.continuationLast}}) {
        header.copy();
        xl::Range lines = sheet1.range(u"B%1:J%2"_s.arg(first).arg(last));
        lines.pasteSpecial(xl::PasteType::Formats);
        lines.setLocked(false);
        sheet1.application().setCutCopyMode(false);
        styling::edges(lines, {W::Medium, W::Medium, W::Medium, W::Medium});
        xl::RangeBorder rows = lines.borders(xl::BorderIndex::InsideHorizontal);
        rows.setLineStyle(xl::LineStyle::Continuous);
        rows.setWeight(W::Hairline);
        rows.setColorIndex(xl::xlAutomatic);
        xl::Range texts = sheet1.range(u"D%1:J%2"_s.arg(first).arg(last));
        texts.setNumberFormatLocal(u"@"_s);
        texts.setHorizontalAlignment(xl::HAlign::General);
        texts.setVerticalAlignment(xl::VAlign::Center);
        texts.setWrapText(true);
        sheet1.rows(u"%1:%2"_s.arg(first).arg(last)).setRowHeight(24);
    }
}

// Each typed reading goes onto the first two characters of the name below it. A reading cell
// that computes its text (from the name's own phonetic text) is no reading to take.
void principalReadings(xl::Worksheet& sheet1) {
    for (QStringView reading : {u"D5", u"E5", u"H5", u"I5", u"D8", u"E8", u"H8", u"I8"}) {
        xl::Range readingCell = sheet1.range(reading.toString());
        if (readingCell.hasFormula())
            continue;
        const QString text = readingCell.text();
        if (text.isEmpty())
            continue;
        readingCell.offset(1, 0).characters(1, 2).setPhoneticCharacters(text);
    }
}

void managementFields(const UpgradeBook& book) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    sheet1.activate();
    labelledBox(sheet1, u"B3", u"管理ID", u"C3");
    labelledBox(sheet1, u"B20:C20", u"パスワード", u"D20:F20");
    labelledBox(sheet1, u"G20", u"担当", u"H20");
    historyBlock(sheet1, historyPlace(book));
    principalReadings(sheet1);
    sheet1.range(u"D6").select();
}

void runManagement(const UpgradeBook& book) {
    readingOptions(book);
    book.point(kManagementStep, 1);
    managementFields(book);
    book.point(kManagementStep, 2);
    // The names close the step, the marker last; sheet 1's are the mode's own sheet 1.
    book.defineName(u"席札フリガナ表示", Sheet::Shikijo, u"E138");
    book.defineName(u"管理ID", Sheet::Kihon, u"C3");
    book.defineName(u"パスワード", Sheet::Kihon, u"D20");
    book.defineName(u"担当者", Sheet::Kihon, u"H20");
    book.defineName(u"変更履歴", Sheet::Kihon, u"B%1"_s.arg(historyPlace(book).first));
    book.defineName(kManagementMarker, Sheet::Shikijo, u"E136");
}

} // namespace

const UpgradeStep kManagementFields{kManagementStep, managementNeeded, keepManagement,
                                    runManagement};

} // namespace formatupgrade::steps
