#include "features/basicinfo/RecordBrowser.h"

#include "xl/core/CellAddress.h"
#include "xl/model/Constants.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

namespace basicinfo {

namespace {

constexpr int kHighlightColorIndex = 8;

} // namespace

RecordBrowser::RecordBrowser(std::shared_ptr<xl::Worksheet> records)
    : records_(std::move(records)) {}

BrowserRecord RecordBrowser::record() const {
    xl::Worksheet& sheet = *records_;
    const auto text = [&](int column) {
        return cellValueText(sheet.cells(row_, column));
    };
    BrowserRecord r;
    r.recordNumber = text(1);
    r.addDate = text(4);
    r.updateDate = text(5);
    r.eventKind = text(6);
    EventInfo& info = r.info;
    info.managementId = text(2);
    info.eventName = text(7);
    for (int i = 0; i < 4; ++i)
        info.principals[std::size_t(i)] = {text(8 + 4 * i), text(9 + 4 * i), text(10 + 4 * i),
                                           text(11 + 4 * i)};
    for (int i = 0; i < 2; ++i)
        info.occasions[std::size_t(i)] = {text(24 + 5 * i), text(25 + 5 * i), text(26 + 5 * i),
                                          text(27 + 5 * i), text(28 + 5 * i)};
    info.personInCharge = text(35);
    info.classification1 = text(37);
    info.classification2 = text(38);
    return r;
}

QString RecordBrowser::recordNumberText() const {
    return cellValueText(records_->cells(row_, 1));
}

int RecordBrowser::lastRecordRow() const {
    const int last = records_->cells(xl::kMaxRows, 4).end(xl::Direction::Up).row();
    return std::max(last, kFirstRecordRow);
}

void RecordBrowser::first() {
    row_ = kFirstRecordRow;
}

void RecordBrowser::previous() {
    if (row_ > kFirstRecordRow)
        --row_;
}

void RecordBrowser::next() {
    if (!records_->cells(row_ + 1, kKeyNameColumn).value().isEmpty())
        ++row_;
}

void RecordBrowser::last() {
    row_ = lastRecordRow();
}

RecordJump RecordBrowser::jump(const QString& typed) {
    const RecordJump j = recordRowForNumber(typed, lastRecordRow());
    row_ = j.row;
    return j;
}

void RecordBrowser::highlight() {
    xl::Worksheet& sheet = *records_;
    if (highlighted_ > 0)
        sheet.rows(highlighted_).interior().setColorIndex(xl::xlNone);
    // Coloured without selecting: the import may have made another workbook the active one.
    const xl::Range row = sheet.rows(row_);
    xl::RangeInterior interior = row.interior();
    interior.setColorIndex(kHighlightColorIndex);
    interior.setPattern(xl::Pattern::Solid);
    interior.setPatternColorIndex(xl::xlAutomatic);
    highlighted_ = row_;
}

} // namespace basicinfo
