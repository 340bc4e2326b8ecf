#include "features/datesettings/DateSettings.h"

#include "features/datesettings/DateFormats.h"
#include "features/datesettings/DateSettingsTexts.h"
#include "features/datesettings/Deadline.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/binding/ProtectionShapes.h"
#include "workbook/guests/RosterFormulas.h"
#include "xl/core/Error.h"
#include "xl/model/Constants.h"
#include "xl/model/Names.h"
#include "xl/model/Phonetics.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

using binding::Sheet;

constexpr QStringView kDeadlineBlock = u"締日設定";

// The date cells and the form of the date each shows, in the order they are formatted.
struct DateCell {
    Sheet sheet;
    QStringView cell;
    DateVariant variant;
    // The cell shows sheet 1's date through a formula that gives 0 for an empty date: its format
    // keeps the template's sections by which a zero shows nothing.
    bool zeroShowsNothing = false;
};
constexpr DateCell kDateCells[] = {
    {Sheet::Kihon, u"D12", DateVariant::Plain},       // ceremony
    {Sheet::Kihon, u"D15", DateVariant::Plain},       // reception
    {Sheet::Kihon, u"I2", DateVariant::Deadline},     // the deadline on sheet 1
    {Sheet::Kihon, u"I20", DateVariant::Today},       // システム日
    {Sheet::Sekiji, u"I7", DateVariant::Plain, true}, // only with a recorded seat design
    {Sheet::Sekifuda, u"C3", DateVariant::Plain},     //
    {Sheet::Shikijo, u"D71", DateVariant::Plain},     // reception
    {Sheet::Shikijo, u"F73", DateVariant::Plain},     // deadline
    {Sheet::Syukei, u"H1", DateVariant::Reception},   //
    {Sheet::Shinzoku, u"I3", DateVariant::Plain},     //
    {Sheet::Uketsuke, u"J3", DateVariant::Plain},     //
    {Sheet::Syukuhaku, u"I3", DateVariant::Plain},    // B1 in the forms of 32-row pages
};

// The name cells whose readings take the kana type, and the headings of the reading columns.
constexpr QStringView kPrincipalNameCells[] = {u"D6", u"E6", u"H6", u"I6",
                                               u"D9", u"E9", u"H9", u"I9"};
constexpr QStringView kPrincipalReadingHeadings[] = {u"C5", u"G5", u"C8", u"G8"};
constexpr QStringView kGuestNames = u"C4:C4000";
struct ReadingHeadings {
    Sheet sheet;
    QStringView cells[2];
};
constexpr ReadingHeadings kRosterReadingHeadings[] = {
    {Sheet::Syoutai, {u"F3", u""}},
    {Sheet::Shinzoku, {u"D9", u"D54"}},
    {Sheet::Uketsuke, {u"E9", u"E54"}},
    {Sheet::Syukuhaku, {u"F5", u"F37"}},
};

bool askOkCancel(const QStringList& lines, ui::Icon icon = ui::Icon::Information) {
    return ui::prompt().message({ui::joinLines(lines), ui::Buttons::OkCancel, icon}) ==
           ui::Answer::Ok;
}

void warnLines(const QStringList& lines) {
    ui::prompt().message({ui::joinLines(lines), ui::Buttons::Ok, ui::Icon::Exclamation});
}

void warnEngineFailure(const xl::Error& error) {
    warnLines({error.message() + texts::kErrNoOpen.toString() + QString::number(error.number()) +
               texts::kErrNoClose.toString()});
}

// Runs a closing step whose failure must not keep the dialog from ending.
template <typename Step> void closingStep(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
        // The workbook may be gone (closed by hand): the dialog ends all the same.
    }
}

// The lodging roster's date cell in the layout of the form number, where its roster command
// writes the date.
QStringView lodgingDateCell(QStringView formKanriNo) {
    return guests::lodgingDateCells(guests::lodgingLayout(formKanriNo)).date;
}

bool isEmptyOrZero(const xl::Value& value) {
    return value.isEmpty() || (value.isNumber() && value.number() == 0) ||
           value.toString().isEmpty();
}

std::optional<double> dateOfCell(const xl::Value& value) {
    if (value.isNumber())
        return value.number();
    return std::nullopt;
}

} // namespace

DateSettings::DateSettings(Target target, const binding::BoundBook& book,
                           DateSettingsCollaborators collaborators)
    : target_(target)
    , book_(book)
    , collaborators_(std::move(collaborators)) {
    const DateSettingsCollaborators& c = collaborators_;
    const bool complete = target_ == Target::EditedFile
                              ? c.appendHistory && c.readingRowChanged && c.release
                              : c.release && c.closeMaster && c.masterChanged;
    if (!complete)
        throw std::invalid_argument("the date settings were given an empty collaborator");
}

xl::Worksheet& DateSettings::sheet(Sheet sheet) const {
    return book_.sheet(sheet);
}

bool DateSettings::open() {
    if (target_ == Target::Master)
        masterChangedAtOpening_ = *collaborators_.masterChanged;
    try {
        load();
    } catch (const xl::Error&) {
        if (target_ == Target::EditedFile)
            warnLines({texts::kOldEdited1.toString(), QString(), texts::kOldEdited2.toString()});
        else
            warnLines({texts::kOldMaster1.toString(), QString(), texts::kOldMaster2.toString()});
        finish();
        return false;
    }
    if (view_)
        view_->refresh();
    return true;
}

void DateSettings::load() {
    xl::Worksheet& venue = sheet(Sheet::Shikijo);
    venue.activate();
    const xl::Name* block = book_.workbook().names().find(kDeadlineBlock.toString());
    if (!block)
        xl::fail(1004, u"The workbook has no deadline block."_s);
    block->refersToRange().select();
    openingFormat_ = formatOfLabel(venue.range(u"D77").value().toString());
    format_ = openingFormat_;
    reception_ = dateOfCell(venue.range(u"D71").value());
    openingDays_ = venue.range(u"D73").value().toString();
    const std::optional<int> days = dayCountOf(openingDays_);
    if (!days)
        xl::fail(13, u"The day count of the deadline is not a number."_s);
    days_ = *days;
    dayText_ = openingDays_;
    deadline_ = dateOfCell(venue.range(u"F73").value());
    for (Option option : kAllOptions)
        positions_[std::size_t(option)] = readPosition(venue, option);
    openingPositions_ = positions_;
    appliedKanaType_ = position(Option::KanaType);
    if (target_ == Target::EditedFile)
        setReadingRow(position(Option::ReadingRow) == 1);
    applied_ = false;
    showDates();
}

void DateSettings::showDates() {
    receptionText_ = reception_ ? displayDate(*reception_, format_) : QString();
    deadlineText_ = deadline_ ? displayDate(*deadline_, format_) : QString();
}

void DateSettings::chooseFormat(int position) {
    format_ = std::clamp(position + 1, 1, kFormatCount);
    if (reception_)
        showDates();
    if (view_)
        view_->refresh();
}

void DateSettings::typeDays(const QString& text) {
    dayText_ = text;
    if (const std::optional<int> days = dayCountOf(text))
        days_ = *days;
}

void DateSettings::leaveDays() {
    const std::optional<int> days = dayCountOf(dayText_);
    const std::optional<double> deadline =
        days && reception_ ? deadlineOf(*reception_, *days) : std::nullopt;
    if (!days || (reception_ && !deadline)) {
        warnLines({texts::kNotANumber1.toString(), QString(), texts::kNotANumber2.toString()});
        typeDays(openingDays_);
    } else {
        days_ = *days;
        if (deadline) {
            deadline_ = deadline;
            // Shown in the format read at the opening, whatever format was chosen since: the
            // next choice of a format shows both dates in it again.
            deadlineText_ = displayDate(*deadline_, openingFormat_);
        }
    }
    if (view_)
        view_->refresh();
}

void DateSettings::choose(Option option, int position) {
    positions_[std::size_t(option)] = position == 0 ? 0 : 1;
}

void DateSettings::change() {
    try {
        xl::Worksheet& venue = sheet(Sheet::Shikijo);
        venue.activate();
    } catch (const xl::Error&) {
        warnLines(
            {texts::kClosedOrFailed1.toString(), QString(), texts::kClosedOrFailed2.toString()});
        finish();
        return;
    }
    if (!askOkCancel({texts::kChangeQuestion1.toString(), QString(),
                      texts::kChangeQuestion2.toString(), QString(),
                      texts::kChangeQuestion3.toString()}))
        return;
    // A day count still in its box is checked as leaving the box checks it.
    if (!dayCountOf(dayText_)) {
        leaveDays();
        return;
    }
    try {
        apply();
    } catch (const xl::Error& error) {
        warnEngineFailure(error);
        warnLines(
            {texts::kClosedOrFailed1.toString(), QString(), texts::kClosedOrFailed2.toString()});
        closingStep([&] {
            sheet(Sheet::Shikijo).activate();
            sheet(Sheet::Shikijo).range(u"A1").select();
        });
        finish();
        return;
    }
    if (view_)
        view_->refresh();
}

void DateSettings::apply() {
    xl::Worksheet& venue = sheet(Sheet::Shikijo);
    venue.activate();
    days_ = *dayCountOf(dayText_);
    // The whole number the dialog computed with, not the text as typed.
    venue.range(u"D73").setValue(xl::Value(double(days_)));
    dayText_ = QString::number(days_);
    writePosition(venue, Option::Warning, position(Option::Warning));
    venue.range(u"D77").setLiteral(formatLabel(format_));
    formatDateCells();
    if (target_ == Target::EditedFile) {
        collaborators_.appendHistory(texts::kHistoryChanged.toString());
        sheet(Sheet::Kihon).activate();
        sheet(Sheet::Kihon).range(u"D6").select();
    }
    venue.activate();
    for (Option option : {Option::Baisyaku, Option::TitleLine, Option::PlaceCard, Option::Relation})
        writePosition(venue, option, position(option));
    if (target_ == Target::Master && venue.range(u"A320").value().toString().isEmpty()) {
        venue.unprotect(collaborators_.settingsPassword);
        try {
            addReadingRows(venue);
        } catch (const xl::Error&) {
            venue.protect(
                binding::bindProtection(collaborators_.settingsPassword, collaborators_.version));
            throw;
        }
        venue.protect(
            binding::bindProtection(collaborators_.settingsPassword, collaborators_.version));
    }
    writePosition(venue, Option::KanaType, position(Option::KanaType));
    writePosition(venue, Option::ReadingRow, position(Option::ReadingRow));
    if (target_ == Target::EditedFile)
        setReadingRow(position(Option::ReadingRow) == 1);
    if (position(Option::KanaType) != appliedKanaType_) {
        writeReadings();
        appliedKanaType_ = position(Option::KanaType);
    }
    if (target_ == Target::EditedFile)
        applied_ = true;
    else
        *collaborators_.masterChanged = true;
}

void DateSettings::formatDateCells() {
    for (const DateCell& cell : kDateCells) {
        // I7 of the seat-input sheet is a date only in a sheet built with a recorded design.
        if (cell.sheet == Sheet::Sekiji &&
            isEmptyOrZero(sheet(Sheet::TblZokusei).range(u"N2").value()))
            continue;
        const QString format = numberFormat(format_, cell.variant);
        sheet(cell.sheet)
            .range(cell.sheet == Sheet::Syukuhaku ? lodgingDateCell(collaborators_.formKanriNo)
                                                  : cell.cell)
            .setNumberFormat(cell.zeroShowsNothing ? format + u";;;@"_s : format);
    }
}

void DateSettings::writeReadings() {
    const bool hiragana = position(Option::KanaType) == 1;
    const xl::PhoneticCharacterType type =
        hiragana ? xl::PhoneticCharacterType::Hiragana : xl::PhoneticCharacterType::Katakana;
    const QString heading =
        (hiragana ? texts::kHeadingHiragana : texts::kHeadingKatakana).toString();
    xl::Worksheet& first = sheet(Sheet::Kihon);
    first.activate();
    for (QStringView cell : kPrincipalNameCells)
        first.range(cell).phonetics().setCharacterType(type);
    for (QStringView cell : kPrincipalReadingHeadings)
        first.range(cell).setLiteral(heading);
    first.range(u"D6").select();
    sheet(Sheet::Syoutai).range(kGuestNames).phonetics().setCharacterType(type);
    for (const ReadingHeadings& headings : kRosterReadingHeadings)
        for (QStringView cell : headings.cells)
            if (!cell.isEmpty())
                sheet(headings.sheet).range(cell).setLiteral(heading);
    sheet(Sheet::Syoutai).activate();
}

void DateSettings::addReadingRows(xl::Worksheet& venue) {
    const auto dressChoice = [&venue](QStringView area, bool merged, const QString& list) {
        xl::Range range = venue.range(area);
        range.interior().setColorIndex(36);
        range.interior().setPattern(xl::Pattern::Solid);
        for (xl::BorderIndex edge : {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeTop,
                                     xl::BorderIndex::EdgeBottom, xl::BorderIndex::EdgeRight}) {
            range.borders(edge).setLineStyle(xl::LineStyle::Continuous);
            range.borders(edge).setWeight(xl::BorderWeight::Thin);
            range.borders(edge).setColorIndex(xl::xlAutomatic);
        }
        for (xl::BorderIndex none : {xl::BorderIndex::DiagonalDown, xl::BorderIndex::DiagonalUp,
                                     xl::BorderIndex::InsideVertical})
            range.borders(none).setLineStyle(xl::LineStyle::None);
        range.setHorizontalAlignment(xl::HAlign::Center);
        range.setVerticalAlignment(xl::VAlign::Center);
        if (merged)
            range.merge();
        xl::Validation validation = range.validation();
        validation.deleteValidation();
        validation.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                       xl::ConditionOperator::Between, list);
        validation.setIgnoreBlank(true);
        validation.setInCellDropdown(true);
        validation.setShowInput(true);
    };
    venue.range(u"A320").setLiteral(u"⑮"_s);
    venue.range(u"B320").setLiteral(u"フリガナの文字種の指定"_s);
    dressChoice(u"F320:G320", true, u"カタカナ,ひらがな"_s);
    venue.range(u"A322").setLiteral(u"⑯"_s);
    venue.range(u"B322").setLiteral(u"席次入力シートにフリガナ行を追加する"_s);
    dressChoice(u"G322", false, u"ＯＦＦ,ＯＮ"_s);
    venue.range(u"A320:A322").setHorizontalAlignment(xl::HAlign::Center);
    venue.range(u"A320:A322").setVerticalAlignment(xl::VAlign::Center);
    venue.range(u"A320:D322").font().setSize(12);
    venue.range(u"F320:G322").font().setSize(14);
    venue.range(u"F320:G322").font().setBold(true);
}

void DateSettings::setReadingRow(bool on) {
    collaborators_.readingRowChanged(on);
}

void DateSettings::finish(std::optional<bool> closeMasterSaving) {
    closingStep([&] { collaborators_.release(); });
    if (closeMasterSaving && target_ == Target::Master)
        closingStep([&] { collaborators_.closeMaster(*closeMasterSaving); });
    if (view_)
        view_->closeWindow();
}

void DateSettings::end() {
    if (target_ == Target::EditedFile) {
        const bool layoutChanged =
            applied_ &&
            (position(Option::ReadingRow) != openingPositions_[std::size_t(Option::ReadingRow)] ||
             position(Option::PlaceCard) != openingPositions_[std::size_t(Option::PlaceCard)] ||
             position(Option::TitleLine) != openingPositions_[std::size_t(Option::TitleLine)]);
        if (layoutChanged)
            warnLines({texts::kRedraw1.toString(), texts::kRedraw2.toString(), QString(),
                       texts::kRedraw3.toString()});
        closingStep([&] {
            sheet(Sheet::Shikijo).activate();
            sheet(Sheet::Shikijo).range(u"A1").select();
            sheet(Sheet::Kihon).activate();
            sheet(Sheet::Kihon).range(u"D6").select();
        });
        finish();
        return;
    }
    closingStep([&] {
        sheet(Sheet::Shikijo).activate();
        sheet(Sheet::Shikijo).range(u"A1").select();
    });
    bool save = false;
    if (*collaborators_.masterChanged) {
        save = askOkCancel({texts::kSaveMaster1.toString(), texts::kSaveMaster2.toString()});
        // Discarded changes leave the flag as this opening found it: an earlier saved change is
        // still to be announced, a discarded one is not.
        if (!save)
            *collaborators_.masterChanged = masterChangedAtOpening_;
    }
    finish(save);
}

void DateSettings::cancel() {
    if (!askOkCancel({texts::kDiscardMaster.toString()}))
        return;
    if (target_ == Target::Master)
        *collaborators_.masterChanged = masterChangedAtOpening_;
    finish(false);
}

void DateSettings::lockOn() {
    if (!askOkCancel({texts::kLockQuestion1.toString(), texts::kLockQuestion2.toString(), QString(),
                      texts::kCancelStops.toString()}))
        return;
    if (view_)
        view_->setButtonsEnabled(false);
    try {
        WriteLock(book_, collaborators_.lock, collaborators_.appendHistory).lock();
        sheet(Sheet::Kihon).activate();
        sheet(Sheet::Kihon).range(u"D6").select();
    } catch (const xl::Error& error) {
        failChange(error.message(), error.number());
        return;
    }
    if (view_)
        view_->setButtonsEnabled(true);
}

void DateSettings::lockOff() {
    if (!askOkCancel({texts::kReleaseQuestion1.toString(), texts::kReleaseQuestion2.toString(),
                      QString(), texts::kCancelStops.toString()}))
        return;
    if (view_)
        view_->setButtonsEnabled(false);
    try {
        const ReleaseOutcome outcome =
            WriteLock(book_, collaborators_.lock, collaborators_.appendHistory).release();
        sheet(Sheet::Kihon).activate();
        sheet(Sheet::Kihon).range(u"D6").select();
        if (outcome.guestListLeft)
            warnLines({texts::kUnknownVariant1.toString(),
                       texts::kUnknownVariant2.toString() + collaborators_.lock.fieldConfigCode});
    } catch (const xl::Error& error) {
        failChange(error.message(), error.number());
        return;
    }
    if (view_)
        view_->setButtonsEnabled(true);
}

void DateSettings::failChange(const QString& description, int number) {
    warnLines({description + texts::kErrNoOpen.toString() + QString::number(number) +
               texts::kErrNoClose.toString()});
    warnLines({texts::kClosedOrFailed1.toString(), QString(), texts::kClosedOrFailed2.toString()});
    if (view_)
        view_->setButtonsEnabled(true);
    closingStep([&] {
        sheet(Sheet::Shikijo).activate();
        sheet(Sheet::Shikijo).range(u"A1").select();
    });
    finish();
}

} // namespace datesettings
