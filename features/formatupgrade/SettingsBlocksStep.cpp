// Format 3.000, from the master: the title rows 117 to 119, the value block E156:H167 and the
// option-field block A171:I302 of "6.式場・料理他" taken over from the master of the current
// mode, with the names of titles 13 to 15 and of the value lists of field groups A and B. The
// guest lists get the groups of the workbook's variant after the chain (OptionFieldAddAB).
#include "features/formatupgrade/MasterSource.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/core/CellAddress.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kSettingsBlocksStep = u"Conv3000Sht";
constexpr QStringView kSettingsBlocksMarker = u"タイトル１３";
constexpr QStringView kBlocks[] = {u"A171:I302", u"E156:H167", u"A117:H119"};

bool settingsBlocksNeeded(const UpgradeBook& book) {
    return !book.hasName(kSettingsBlocksMarker);
}

void keepSettingsBlocks(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    for (QStringView block : kBlocks)
        unit.keepArea(settings, block.toString());
}

// The guest table 招待者ﾘｽﾄ of the two basic variants: through the last standard column, or the
// last column of group A, and the table-name column when the list has it.
void guestTable(const UpgradeBook& book, QStringView code) {
    int last = 0;
    if (code == u"0")
        last = 36;
    else if (code == u"1")
        last = 39;
    else
        return;
    if (book.layout().tableNameColumn)
        ++last;
    const QString list = book.sheet(Sheet::Syoutai).name();
    book.workbook().names().add(u"招待者ﾘｽﾄ"_s,
                                u"='%1'!$A$3:$%2$1003"_s.arg(list, xl::columnLetters(last)));
}

void runSettingsBlocks(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    // The event's variant stays the workbook's: its own code, or the one its guest list shows.
    const QString ownCode = settings.range(u"D241").text().trimmed();
    const QString eventCode = ownCode.isEmpty() ? book.layout().code().toString() : ownCode;
    {
        const MasterSource master(book.settings().masterPath);
        xl::Worksheet& from = master.sheet(settings.name());
        settings.activate();
        book.whileUnprotected(settings, Sheet::Shikijo, [&] {
            for (QStringView block : kBlocks) {
                const xl::Range source = from.range(block.toString());
                MasterSource::paste(source,
                                    settings.range(source.cells(1, 1).address(false, false)),
                                    {MasterSource::Kind::Formats, MasterSource::Kind::Formulas,
                                     MasterSource::Kind::Validation});
                book.point(kSettingsBlocksStep, 1);
            }
        });
    }
    settings.range(u"D241").setValue(eventCode);
    book.point(kSettingsBlocksStep, 2);
    book.defineName(u"タイトル１４", Sheet::Shikijo, u"C118");
    book.defineName(u"タイトル１５", Sheet::Shikijo, u"C119");
    const QStringView lists[] = {u"B", u"E", u"H"};
    for (int i = 0; i < 3; ++i) {
        const QString column = lists[i].toString();
        const QString number = QString::number(i + 1);
        book.defineName(u"FieldA"_s + number, Sheet::Shikijo,
                        column + u"246:"_s + column + u"251"_s);
        // The longer lists of a later step that ran at an opening on which this one failed stay.
        if (!book.hasName(u"レイアウト書式"))
            book.defineName(u"FieldB"_s + number, Sheet::Shikijo,
                            column + u"256:"_s + column + u"272"_s);
    }
    guestTable(book, eventCode);
    book.defineName(kSettingsBlocksMarker, Sheet::Shikijo, u"C117");
}

} // namespace

const UpgradeStep kSettingsBlocks{kSettingsBlocksStep, settingsBlocksNeeded, keepSettingsBlocks,
                                  runSettingsBlocks};

} // namespace formatupgrade::steps
