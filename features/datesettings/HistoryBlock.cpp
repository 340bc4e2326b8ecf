#include "features/datesettings/HistoryBlock.h"

#include "features/datesettings/DateSettingsTexts.h"
#include "features/datesettings/InputRanges.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

// The height of a shown history row that was hidden by its height.
constexpr double kShownHistoryRowHeight = 24;

bool askHistoryQuestion(const QStringList& lines, ui::Icon icon) {
    return ui::prompt().message({ui::joinLines(lines), ui::Buttons::OkCancel, icon}) ==
           ui::Answer::Ok;
}

void tellHistoryDone(QStringView text) {
    ui::prompt().message({text.toString(), ui::Buttons::Ok, ui::Icon::Information});
}

QString historyRowsRange(int top, int bottom) {
    return u"B%1:J%2"_s.arg(top).arg(bottom);
}

} // namespace

QStringList historyLineRanges(int lastLineRow) {
    QStringList ranges;
    if (lastLineRow < firstsheet::kFirstHistoryRow)
        return ranges;
    ranges << historyRowsRange(firstsheet::kFirstHistoryRow,
                               std::min(lastLineRow, firstsheet::lastUpperHistoryRow()));
    if (lastLineRow >= firstsheet::historyContinuationRow())
        ranges << historyRowsRange(firstsheet::historyContinuationRow(), lastLineRow);
    return ranges;
}

HistoryBlock::HistoryBlock(const binding::BoundBook& edited)
    : edited_(edited) {}

xl::Worksheet& HistoryBlock::sheet1() const {
    return edited_.sheet(binding::Sheet::Kihon);
}

void HistoryBlock::findLastRow() {
    lastRow_ = binding::lastHistoryLineRow(sheet1());
}

template <typename Step> void HistoryBlock::attempt(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
        if (view_)
            view_->fileClosed();
        return;
    }
    if (view_)
        view_->refresh();
}

bool HistoryBlock::open() {
    bool opened = false;
    attempt([&] {
        sheet1().activate();
        findLastRow();
        opened = true;
    });
    return opened;
}

void HistoryBlock::clear() {
    if (!askHistoryQuestion(
            {texts::kClearQuestion1.toString(), QString(), texts::kClearQuestion2.toString()},
            ui::Icon::Exclamation))
        return;
    attempt([&] {
        sheet1().activate();
        findLastRow();
        for (const QString& range : historyLineRanges(lastRow_)) {
            xl::Range lines = sheet1().range(range);
            lines.clearContents();
            lines.setLocked(false);
        }
        sheet1().range(u"B30").select();
        // The next line's row: the unlock that follows opens it.
        lastRow_ = firstsheet::kFirstHistoryRow;
    });
}

void HistoryBlock::setLinesLocked(bool locked, QStringView done) {
    attempt([&] {
        // The unlock keeps to the last row the dialog knows; the lock looks for it again.
        if (locked) {
            sheet1().activate();
            findLastRow();
        }
        const QStringList ranges = historyLineRanges(lastRow_);
        for (const QString& range : ranges)
            sheet1().range(range).setLocked(locked);
        if (!ranges.isEmpty())
            tellHistoryDone(done);
        sheet1().range(u"B30").select();
    });
}

void HistoryBlock::unlock() {
    if (!askHistoryQuestion({texts::kUnlockQuestion1.toString(), QString(),
                             texts::kUnlockQuestion2.toString(), QString(),
                             texts::kUnlockQuestion3.toString()},
                            ui::Icon::Exclamation))
        return;
    setLinesLocked(false, texts::kUnlocked);
}

void HistoryBlock::lock() {
    if (!askHistoryQuestion({texts::kLockQuestion1History.toString(), QString(),
                             texts::kLockQuestion2History.toString()},
                            ui::Icon::Exclamation))
        return;
    setLinesLocked(true, texts::kLocked);
}

void HistoryBlock::setRowsHidden(bool hidden) {
    sheet1().activate();
    findLastRow();
    for (const QString& range : historyRanges(lastRow_)) {
        xl::Range rows = sheet1().range(range).entireRow();
        rows.setHidden(hidden);
        if (hidden)
            continue;
        // Rows hidden by a height of 0 (as the master's customisation hides them) show again.
        for (int r = 1; r <= rows.rowCount(); ++r)
            if (rows.rows(r).rowHeight() <= 0)
                rows.rows(r).setRowHeight(kShownHistoryRowHeight);
    }
}

void HistoryBlock::show() {
    if (!askHistoryQuestion({texts::kShowQuestion.toString()}, ui::Icon::Information))
        return;
    attempt([&] {
        setRowsHidden(false);
        tellHistoryDone(texts::kShown);
        sheet1().range(u"B30").select();
    });
}

void HistoryBlock::hide() {
    if (!askHistoryQuestion({texts::kHideQuestion.toString()}, ui::Icon::Information))
        return;
    attempt([&] {
        setRowsHidden(true);
        tellHistoryDone(texts::kHidden);
        sheet1().range(u"B30").select();
    });
}

void HistoryBlock::end() {
    if (view_)
        view_->closeWindow();
}

} // namespace datesettings
