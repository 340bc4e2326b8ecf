/*
 * Fills the layout settings form from the edited and the environment workbook and, on 決定, checks
 * the two counts, stores the choices and picks the next dialog. activate() comes first, since it
 * records the chair count that store() compares with the new one. decide() then runs the table
 * check, the chair check, store() and road() in that order, and a refused input ends it before
 * either workbook is written. The shared design object carries choices such as the font set from
 * one activation to the next.
 */
#include "features/drawingsettings/TableInfo.h"

#include "ui/kit/Prompt.h"
#include "workbook/binding/EnvironmentFileScope.h"
#include "workbook/numbers/PanelNumbers.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace drawingsettings {
namespace {

// Both limits are allowed counts. The messages in checkChairCount() spell the figures out, so a
// changed limit needs a changed text there.
constexpr int kMinimumChairs = 2;
constexpr int kMaximumChairs = 40;
// The grid column up to which the standard arrangement dialog shows a stored arrangement.
constexpr int kStandardGridColumns = 9;

// activate() takes D19 as this kind when it is empty too; any other text selects the formal
// dinner.
const QString kRows = u"配列型"_s;
const QString kFormalDinner = u"正餐型"_s;

// A cell read as a whole number: empty is 0, anything else that is not a number fails.
int cellNumber(xl::Worksheet& sheet, QStringView address) {
    const xl::Value value = sheet.range(address).value();
    if (value.isEmpty())
        return 0;
    if (const std::optional<int> number = numbers::wholeNumber16(value.toString()))
        return *number;
    xl::fail(xl::ErrorNumber::TypeMismatch, u"%1 is not a number."_s.arg(address));
}

QString cellText(xl::Worksheet& sheet, QStringView address) {
    return sheet.range(address).value().toString();
}

void warn(ui::Prompt& prompt, const QString& text) {
    prompt.message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
}

} // namespace

TableInfo::TableInfo(binding::Bindings& bindings, SeatInputDesign& design, Context context)
    : bindings_(bindings)
    , design_(design)
    , context_(context) {}

std::optional<TableInfoForm> TableInfo::activate() {
    const binding::BoundBook& edited = bindings_.edited;
    try {
        TableInfoForm form;
        xl::Worksheet& kihon = edited.sheet(Sheet::Kihon);
        xl::Worksheet& shikijo = edited.sheet(Sheet::Shikijo);
        xl::Worksheet& attributes = edited.sheet(Sheet::TblZokusei);
        kihon.activate();
        const QString kind = cellText(kihon, u"D19");
        form.formalDinner = !(kind == kRows || kind.isEmpty());
        form.tableCount = cellText(kihon, u"I18");
        // With "0" an untouched form passes the empty check in checkTableCount(); zero tables are
        // accepted there.
        if (form.tableCount.isEmpty())
            form.tableCount = u"0"_s;
        form.chairCount = cellText(kihon, u"I19");
        // An empty I19 gives 0 here, so store() then sees any accepted chair count as a change.
        chairsAtActivation_ = cellNumber(kihon, u"I19");
        // The list ends at the first empty cell of the column, so entries below a gap are not
        // offered.
        for (int row = 4;; ++row) {
            const xl::Value offered = shikijo.cells(row, 28).value(); // AB
            if (offered.isEmpty())
                break;
            form.chairChoices << offered.toString();
        }
        {
            const binding::EnvironmentFileScope environment(bindings_);
            xl::Worksheet& settings = environment.settings();
            const int color = cellNumber(settings, u"D201");
            // Values outside the options fall back to the first: 0 from an empty cell or 5 gives
            // colour 1, and 3 rows give 1.
            form.color = color >= 1 && color <= 4 ? color : 1;
            form.rowsPerName = cellNumber(settings, u"D202") == 2 ? 2 : 1;
            form.giftSummaryWidth = cellNumber(settings, u"D203") == 2 ? 2 : 1;
            form.fontSet = design_.templateSet == 2 ? 2 : 1;
            design_.readingRow = cellText(shikijo, u"G322") == u"ＯＮ";
            // An empty T1 means the workbook has no seat display entry yet. Activation then writes
            // one and resets the choice in the design, so that a choice made for another workbook
            // is not carried over.
            if (attributes.range(u"T1").value().isEmpty()) {
                attributes.range(u"T1").setValue(u"座席表示"_s);
                attributes.range(u"T2").setValue(0);
                design_.seatNumbers = 0;
            }
            // T2 is not read back: the choice last made in this run stands (none after start).
            form.seatNumbers = design_.seatNumbers == 1;
        }
        edited.workbook().application().setScreenUpdating(true);
        return form;
    } catch (const xl::Error&) {
        bindings_.hensyuuFileNothing();
        // The engine is reached through the bindings, as the edited workbook may be what failed;
        // redrawing must come back on here too.
        if (xl::Application* engine = bindings_.mainInstance)
            engine->setScreenUpdating(true);
        return std::nullopt;
    }
}

Decision TableInfo::decide(TableInfoForm& form, ui::Prompt& prompt) {
    // A false return ends 決定 at once, while this flag lets the next check run, so a negative table
    // count and an odd chair count are both reported in one try.
    bool refused = false;
    try {
        if (!checkTableCount(form, prompt, refused))
            return {};
    } catch (const xl::Error&) {
        warn(prompt, u"テーブルの数を正しく設定してください。"_s);
        return {};
    }
    try {
        if (!checkChairCount(form, prompt, refused) || refused)
            return {};
        store(form, prompt);
        return road(form);
    } catch (const xl::Error&) {
        warn(prompt, u"椅子の数を正しく設定してください。"_s);
        return {};
    }
}

// Steps 1 and 2: the formal dinner over a drawn layout, then the table count. False ends 決定.
bool TableInfo::checkTableCount(TableInfoForm& form, ui::Prompt& prompt, bool& refused) {
    const binding::BoundBook& edited = bindings_.edited;
    // Only a change to the formal dinner is stopped: it passes when D19 already says 正餐型 or K2 is
    // 0 or empty.
    if (form.formalDinner && cellText(edited.sheet(Sheet::Kihon), u"D19") != kFormalDinner &&
        cellNumber(edited.sheet(Sheet::TblZokusei), u"K2") > 0) {
        warn(prompt,
             ui::joinLines(
                 {u"既にテーブルが描画されているため、「正餐型」に変更することはできません。"_s,
                  QString(), u"「配列型＆混合型」を選択してください。"_s}));
        form.formalDinner = false;
        return false;
    }
    if (form.tableCount.isEmpty()) {
        prompt.message(
            {u"初期値の設定を行いますので、再度、「決定」ボタンをクリックしてください。"_s,
             ui::Buttons::Ok, ui::Icon::Information});
        return false;
    }
    const std::optional<int> tables = numbers::wholeNumber16(form.tableCount);
    if (!tables)
        xl::fail(xl::ErrorNumber::TypeMismatch, u"The table count is not a number."_s);
    if (*tables < 0) {
        warn(prompt, u"テーブルの数は正数に設定してください。"_s);
        refused = true;
    }
    return true;
}

// Steps 3 and 4: every failing check of the chair count shows its message.
bool TableInfo::checkChairCount(const TableInfoForm& form, ui::Prompt& prompt, bool& refused) {
    const std::optional<int> chairs = numbers::wholeNumber16(form.chairCount);
    if (!chairs)
        xl::fail(xl::ErrorNumber::TypeMismatch, u"The chair count is not a number."_s);
    // -3 % 2 is -1 in C++, so the comparison with 0 catches negative odd counts too.
    if (*chairs % 2 != 0) {
        warn(prompt, u"椅子の数は偶数に設定してください。"_s);
        refused = true;
    }
    // The range messages need everything before them to have passed: 41 chairs bring the odd
    // message alone, 42 the upper limit.
    if (refused)
        return true;
    // An odd count has ended the checks above.
    const struct {
        bool fails;
        QString message;
    } checks[] = {{*chairs < kMinimumChairs, u"椅子の数は２以上に設定してください。"_s},
                  {*chairs > kMaximumChairs, u"椅子の数は４０以下に設定してください。"_s}};
    for (const auto& check : checks)
        if (check.fails) {
            warn(prompt, check.message);
            refused = true;
        }
    return true;
}

// Steps 6 to 14: the counts, the design and the seat display into the workbooks.
void TableInfo::store(const TableInfoForm& form, ui::Prompt& prompt) {
    const binding::BoundBook& edited = bindings_.edited;
    xl::Worksheet& kihon = edited.sheet(Sheet::Kihon);
    xl::Worksheet& attributes = edited.sheet(Sheet::TblZokusei);
    // The checks in decide() have parsed both texts already; without them these could dereference
    // an empty optional.
    const int tables = *numbers::wholeNumber16(form.tableCount);
    const int chairs = *numbers::wholeNumber16(form.chairCount);

    // The question comes last in the condition, so it appears only when CV6 is not 0 and the count
    // has changed. Yes fills CV for the tables of the loaded arrangement, not for the form's table
    // count: table 1 is row 6, and a held count of 0 writes nothing.
    if (cellNumber(attributes, u"CV6") != 0 && chairs != chairsAtActivation_ &&
        prompt.message(
            {u"テーブル単位の椅子の数が変更されましたが、「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートの椅子の数も変更しますか？"_s,
             ui::Buttons::YesNo, ui::Icon::Information}) == ui::Answer::Yes)
        for (int table = 1; table <= context_.heldTableCount; ++table)
            attributes.cells(table + 5, 100).setValue(chairs); // CV
    kihon.range(u"I18").setValue(tables);
    kihon.range(u"I19").setValue(chairs);

    design_.color = form.color;
    design_.rowsPerName = form.rowsPerName;
    attributes.range(u"S1").setValue(u"席次ｶﾗｰ"_s);
    attributes.range(u"S2").setValue(design_.color);
    // Two rows and colour 3 give 20 + 3 - 10 = 13; one row and colour 1 give 1.
    design_.design = SeatInputDesign::designCode(design_.rowsPerName, design_.color);
    {
        const binding::EnvironmentFileScope environment(bindings_);
        xl::Worksheet& settings = environment.settings();
        settings.range(u"D201").setValue(design_.color);
        settings.range(u"D202").setValue(design_.rowsPerName);
        settings.range(u"D203").setValue(form.giftSummaryWidth);
        design_.templateSet = form.fontSet;
        design_.seatNumbers = form.seatNumbers ? 1 : 0;
        attributes.range(u"T2").setValue(design_.seatNumbers);
    }
}

// Step 15. The kind is passed on every road, the large grid's and the one of a workbook without
// the classification marker included, so that a formal-dinner choice always reaches the
// arrangement. Every sheet of the engine holds the large grid's columns: the application's
// version plays no part.
Decision TableInfo::road(const TableInfoForm& form) {
    const binding::BoundBook& edited = bindings_.edited;
    // Runs after the cells that choose the dialog were read. It empties D19, which activate()
    // takes as the array kind, so the formal dinner travels on only in openMode.
    const auto passKind = [&](NextDialog next) {
        edited.sheet(Sheet::Kihon).range(u"D19").setValue(QString());
        return Decision{next, form.formalDinner ? 1 : 0};
    };
    // Without the marker the grid size is not looked at. With it, 10 columns in R3 lead to the
    // large grid, 9 or an empty cell to the screen choice.
    if (cellText(edited.sheet(Sheet::Shikijo), u"B324") != u"分類")
        return passKind(NextDialog::Arrangement);
    if (cellNumber(edited.sheet(Sheet::TblZokusei), u"R3") > kStandardGridColumns)
        return passKind(NextDialog::LargeGrid);
    return passKind(NextDialog::ScreenChoice);
}

} // namespace drawingsettings
