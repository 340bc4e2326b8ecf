#include "features/optionfields/GroupInsertion.h"

#include "features/optionfields/RosterRewrite.h"
#include "workbook/guests/GuestVariants.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace optionfields {

using guestcheck::GuestVariant;
using guestcheck::OptionGroup;

namespace {

constexpr int kCaptionRow = 3;
constexpr int kFirstRow = 4;
constexpr int kFirstGuestRow = 8;
constexpr int kSearchFromRow = 10000;

std::shared_ptr<xl::Worksheet> sheetOf(xl::Workbook& book, QStringView name) {
    return book.findSheet(name.toString());
}

QString markerName(xl::Worksheet& sheet, QStringView what) {
    return u"'"_s + sheet.name() + u"'!OptionField"_s + what.toString();
}

// The marker's column, 0 when the sheet has none.
int markedColumn(xl::Workbook& book, xl::Worksheet& sheet, QStringView what) {
    xl::Name* name = book.names().find(u"OptionField"_s + what.toString(), &sheet);
    if (!name)
        return 0;
    const xl::Range cell = name->refersToRange();
    return &cell.worksheet() == &sheet ? cell.column() : 0;
}

void mark(xl::Workbook& book, xl::Worksheet& sheet, QStringView what, int column) {
    const QString target = sheet.cells(kCaptionRow, column).address(true, true);
    book.names().add(markerName(sheet, what), u"='"_s + sheet.name() + u"'!"_s + target, false);
}

int lastRowOf(xl::Worksheet& sheet) {
    return std::max(kFirstRow, sheet.cells(kSearchFromRow, 1).end(xl::Direction::Up).row());
}

QString captionOf(xl::Worksheet& venue, const OptionGroup& group, int field) {
    // A settings sheet of the classification format keeps the third caption of group C in O292;
    // an empty O292 leaves the caption of R255.
    if (group.letter == 'C' && field == 2 && venue.range(u"B324").text() == u"分類") {
        QString caption = venue.range(u"O292").text();
        if (!caption.isEmpty())
            return caption;
    }
    return venue.range(group.captionCells[field]).text();
}

// Captions, lists and unlocked input cells of one field's column.
void dressField(xl::Worksheet& sheet, xl::Worksheet& venue, const OptionGroup& group, int field,
                int column, int lastRow) {
    const QString caption = captionOf(venue, group, field);
    sheet.cells(kCaptionRow, column).setLiteral(caption);
    xl::Range input = sheet.range(sheet.cells(kFirstRow, column), sheet.cells(lastRow, column));
    input.setLocked(false);
    input.validation().deleteValidation();
    if (!group.listNames[field].isEmpty()) {
        input.validation().add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                               xl::ConditionOperator::Between,
                               u"="_s + group.listNames[field].toString());
    } else if (caption == u"生年月日") {
        // The birthday is a free date entry shown in the Japanese era.
        input.setNumberFormatLocal(u"[$-ja-JP-x-gannen]ggge\"年\"m\"月\"d\"日\""_s);
        input.validation().add(xl::ValidationType::InputOnly);
        input.validation().setInputMessage(
            u"生年月日を「S50/4/1」「H2.4.1」「1975/4/1」のように入力してください。"_s);
    }
}

// Whether `group` stands in `sheet` at its place in `variant`: its marker, or for a list from
// before the markers the caption of its test field in row 3, which then gets its marker.
bool groupPresent(xl::Workbook& book, xl::Worksheet& sheet, xl::Worksheet& venue,
                  const GuestVariant& variant, const OptionGroup& group) {
    const QString what = QString(QLatin1Char(group.letter));
    if (markedColumn(book, sheet, what) > 0)
        return true;
    const guestcheck::GroupPlacement at = guestcheck::groupPlacement(variant, group);
    const QString caption = captionOf(venue, group, group.testField);
    if (caption.isEmpty() || sheet.cells(kCaptionRow, at.testColumn).text() != caption)
        return false;
    mark(book, sheet, what, at.firstColumn);
    return true;
}

// Inserts the groups of `variant` that `sheet` lacks, in the order they stand. The groups already
// there are only marked: placement counts every earlier group of the variant as in place.
std::vector<char> insertGroups(xl::Workbook& book, xl::Worksheet& sheet, xl::Worksheet& venue,
                               const GuestVariant& variant) {
    std::vector<char> inserted;
    const int lastRow = lastRowOf(sheet);
    for (const OptionGroup& group : guestcheck::optionGroups()) {
        if (!variant.has(group) || groupPresent(book, sheet, venue, variant, group))
            continue;
        const guestcheck::GroupPlacement at = guestcheck::groupPlacement(variant, group);
        sheet.range(sheet.cells(1, at.insertAt), sheet.cells(1, at.insertAt + group.inserted - 1))
            .entireColumn()
            .insert(xl::Shift::ToRight);
        for (int field = 0; field < 3; ++field)
            dressField(sheet, venue, group, field, at.firstColumn + field, lastRow);
        mark(book, sheet, QString(QLatin1Char(group.letter)), at.firstColumn);
        inserted.push_back(group.letter);
    }
    return inserted;
}

// Keeps each sheet's visibility over an edit.
class VisibilityKept {
public:
    explicit VisibilityKept(xl::Workbook& book) {
        for (int i = 1; i <= book.sheetCount(); ++i) {
            auto sheet = book.sheet(i);
            kept_.push_back({sheet, sheet->visible()});
        }
    }
    ~VisibilityKept() {
        for (auto& [sheet, visibility] : kept_)
            if (sheet->visible() != visibility)
                sheet->setVisible(visibility);
    }

private:
    std::vector<std::pair<std::shared_ptr<xl::Worksheet>, xl::SheetVisibility>> kept_;
};

// Opens the guest lists for the edits and protects them again as the binder leaves them.
class ListsOpened {
public:
    ListsOpened(xl::Workbook& book, const QString& password)
        : password_(password) {
        for (QStringView name : {kGuestList, kSample})
            if (auto sheet = sheetOf(book, name); sheet && sheet->protectContents()) {
                sheet->unprotect(password);
                opened_.push_back(sheet);
            }
    }
    ~ListsOpened() {
        xl::ProtectOptions options;
        options.password = password_;
        options.userInterfaceOnly = true;
        for (auto& sheet : opened_)
            sheet->protect(options);
    }

private:
    QString password_;
    std::vector<std::shared_ptr<xl::Worksheet>> opened_;
};

const GuestVariant* variantOf(xl::Worksheet& venue) {
    return guestcheck::guestVariant(venue.range(u"D241").text().trimmed());
}

QString formKanriCode(xl::Worksheet& venue) {
    return venue.range(u"C293").text().trimmed();
}

} // namespace

int guestListLastRow(xl::Workbook& book) {
    return lastRowOf(*book.sheet(kGuestList.toString()));
}

InsertionResult addOptionGroups(xl::Workbook& book, const QString& guestListPassword) {
    InsertionResult result;
    auto venue = book.sheet(kVenue.toString());
    const GuestVariant* variant = variantOf(*venue);
    if (!variant)
        return result; // a code outside the eight: no group
    const VisibilityKept visibility(book);
    const ListsOpened opened(book, guestListPassword);
    for (const char letter :
         insertGroups(book, *book.sheet(kGuestList.toString()), *venue, *variant)) {
        (letter == 'A'   ? result.insertedA
         : letter == 'B' ? result.insertedB
                         : result.insertedC) = true;
    }
    if (auto sample = sheetOf(book, kSample))
        insertGroups(book, *sample, *venue, *variant);
    if (result.any())
        result.redrawSeatInput = rewriteRosterLookups(book, formKanriCode(*venue));
    return result;
}

bool hasTableNameColumn(xl::Workbook& book) {
    xl::Worksheet& list = *book.sheet(kGuestList.toString());
    if (markedColumn(book, list, u"TableName") > 0)
        return true;
    auto venue = book.sheet(kVenue.toString());
    static const GuestVariant kNoGroup{u"", u"", false, false, false};
    const GuestVariant* variant = variantOf(*venue);
    const int column = guestcheck::variantColumn(variant ? *variant : kNoGroup, false,
                                                 guestcheck::standardcol::kTable);
    if (list.cells(kCaptionRow, column).text() != kTableNameCaption)
        return false;
    mark(book, list, u"TableName", column);
    return true;
}

bool addTableNameColumn(xl::Workbook& book, const QString& guestListPassword,
                        bool* redrawSeatInput) {
    if (hasTableNameColumn(book))
        return false;
    auto venue = book.sheet(kVenue.toString());
    static const GuestVariant kNoGroup{u"", u"", false, false, false};
    const GuestVariant* variant = variantOf(*venue);
    const int column = guestcheck::variantColumn(variant ? *variant : kNoGroup, false,
                                                 guestcheck::standardcol::kTable);
    const VisibilityKept visibility(book);
    const ListsOpened opened(book, guestListPassword);
    xl::Worksheet& list = *book.sheet(kGuestList.toString());
    const int lastRow = lastRowOf(list);
    list.cells(1, column).entireColumn().insert(xl::Shift::ToRight);
    list.cells(kCaptionRow, column).setLiteral(kTableNameCaption.toString());
    list.range(list.cells(kFirstRow, column), list.cells(kFirstGuestRow - 1, column))
        .setValue(xl::Value(u"高砂"_s));
    if (lastRow >= kFirstGuestRow)
        list.range(list.cells(kFirstGuestRow, column), list.cells(lastRow, column))
            .setFormulaR1C1(uR"(=IF(RC[1]<>"",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),""))"_s);
    mark(book, list, u"TableName", column);
    venue->range(u"B318").setLiteral(u"追加"_s);
    const bool redraw = rewriteRosterLookups(book, formKanriCode(*venue));
    if (redrawSeatInput)
        *redrawSeatInput = redraw;
    return true;
}

guestcheck::GuestColumns workbookGuestColumns(xl::Workbook& book,
                                              const guestcheck::GuestColumns& standard) {
    auto venue = book.sheet(kVenue.toString());
    return guestcheck::shiftedToVariant(standard, venue->range(u"D241").text().trimmed(),
                                        hasTableNameColumn(book));
}

} // namespace optionfields
