// The master's customisation on a copy of the installed master: the opening with the conversion
// of an older master, the eight items, and the ends with the options they hand on.

#include "features/maintenance/Customisation.h"

#include "InstalledMaster.h"
#include "MaintenanceFixture.h"
#include "features/maintenance/CustomisationTexts.h"
#include "features/maintenance/FrmMastCustomize.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace maintenance;
using namespace maintenance::testing;
using ui::Answer;

namespace {

// Tests read the settings by this sheet name but write to them through binding::Sheet::Shikijo in
// editMaster; both lead to the same sheet.
const QString kSettings = u"6.式場・料理他"_s;
const QString kRunningOrder = u"13.進行表"_s;

// The fixture records what a customisation hands on, so that a test can check both that it was
// handed on and that it was not.
class CustomisationTest : public InstalledMasterTest {
protected:
    // The callbacks capture the fixture, and the customisation works on the session it is given.
    // Tests therefore declare the session first: locals are destroyed in reverse order, so the
    // customisation goes before the session it uses.
    std::unique_ptr<MasterCustomisation> customisation(MasterSession& session) {
        CustomisationContext context{
            session, testsupport::installedSheetPasswords(), flags, options, u"51"_s, {}, {}};
        // Keeps the last variant code and form number put in force. The code handed in above is
        // 51, so any other value in inForce.first was chosen by the opening.
        context.inForce = [this](const QString& code, const QString& form) {
            inForce = {code, form};
        };
        // The optional gets a value here and nowhere else, so an empty one proves that no options
        // were handed on.
        context.saveOptions = [this](const CustomOptions& chosen) {
            saved = chosen;
        };
        return std::make_unique<MasterCustomisation>(std::move(context), prompt);
    }
    // Writes into the open master as a command would: bound for the user interface only.
    void editMaster(const std::function<void(xl::Workbook&, xl::Worksheet&)>& edit) {
        // The bound book and sheets are for use between this call and orgFileNothingMent. An edit
        // that needs a further sheet takes it from bindings.master inside the callback, as the
        // group A test does.
        bindings.orgFileSetMent();
        edit(bindings.master.workbook(), bindings.master.sheet(binding::Sheet::Shikijo));
        bindings.orgFileNothingMent();
    }
    xl::Worksheet& settings(MasterSession& session) { return masterSheet(session, kSettings); }

    // The values go in by position: the form number is fourth, hikkou seventh and tableNameColumn
    // eighth. The expected options of the saving test use the same order, so a new member must be
    // added in both places.
    CustomOptions options{false, true, true, u"200"_s, false, true, true, true};
    std::optional<CustomOptions> saved;
    std::pair<QString, QString> inForce;
};

// No answer is queued before open(), because an up-to-date master is opened without a message. The
// expectations that follow pin the installed master's contents and have to change along with it.
TEST_F(CustomisationTest, OpensACurrentMasterWithoutWritingAndShowsItsSettings) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    ASSERT_TRUE(c->open());
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_FALSE(c->pendingChange());
    EXPECT_TRUE(c->hasRunningOrder());
    const CustomisationChoices& opened = c->opened();
    // Protection rows count from 1 and the array from 0, so row 13, the running order, is
    // protect[12].
    for (int row = 1; row <= 13; ++row)
        EXPECT_TRUE(opened.protect[std::size_t(row - 1)]) << row;
    // Group B's second and third fields are the simulation's groups and priorities in the
    // installed master (docs/decisions.md, "The master's group B fields 2 and 3 are the
    // simulation's groups and priorities").
    const std::array<std::array<QString, 3>, 3> captions = {{
        {u"男女"_s, u"既婚/未婚"_s, u"生年月日"_s},
        {u"進行表"_s, u"グループ"_s, u"優先順位"_s},
        {u"部屋ﾀｲﾌﾟ　  (部屋番号)"_s, u"支払先"_s, u"支払条件"_s},
    }};
    for (std::size_t g = 0; g < 3; ++g) {
        EXPECT_TRUE(opened.groups[g].used) << g;
        for (std::size_t f = 0; f < 3; ++f) {
            EXPECT_EQ(opened.groups[g].captions[f], captions[g][f]);
            EXPECT_TRUE(opened.groups[g].fieldUsed[f]) << g << f;
        }
    }
    EXPECT_EQ(opened.formNumber, u"200");
    EXPECT_EQ(opened.venueName, u"ウエディングホール　フェステリア");
    EXPECT_TRUE(opened.guestIdShown);
    EXPECT_TRUE(opened.guestIdProtected);
    EXPECT_FALSE(opened.layout27);
    EXPECT_TRUE(opened.historyShown);
    // Compared with the options handed to the customisation, not with a cell of the master.
    EXPECT_EQ(opened.hikkou, options.hikkou);
    EXPECT_EQ(inForce, std::pair(u"51"_s, u"200"_s));
    // Released, but the running order stays bound for the user interface only.
    EXPECT_FALSE(bindings.master.book);
    // Protection for the user interface only lets code go on writing to the sheet while the user
    // cannot.
    EXPECT_TRUE(masterSheet(*session, kRunningOrder).protectionMode());
}

// Both cases prepare the same emptied group A and differ in G3 of the guest list alone. With 男女
// there, the opening puts code 1 in force and fills in the standard captions and widths; with 性別
// it keeps code 51 and writes nothing.
TEST_F(CustomisationTest, AGuestListWithGroupAButNoVariantCodeTakesGroupAsStandardCells) {
    struct Case {
        QString g3;
        QString codeInForce;
        bool written;
    };
    for (const Case& kase : {Case{u"男女"_s, u"1"_s, true}, Case{u"性別"_s, u"51"_s, false}}) {
        auto session = openMaster();
        ASSERT_TRUE(session);
        editMaster([&](xl::Workbook&, xl::Worksheet& sheet) {
            // D241 is emptied and group A marked unused with blank captions and widths, so
            // whatever stands in those cells afterwards was written by the opening.
            sheet.range(u"D241").clearContents();
            sheet.range(u"D243").setValue(u"未使用"_s);
            for (const QStringView cell : {u"B245", u"E245", u"H245", u"C246", u"F246", u"I246"})
                sheet.range(cell).clearContents();
            bindings.master.sheet(binding::Sheet::Syoutai).range(u"G3").setValue(kase.g3);
        });
        auto c = customisation(*session);
        ASSERT_TRUE(c->open());
        EXPECT_EQ(inForce.first, kase.codeInForce) << kase.g3.toStdString();
        EXPECT_EQ(c->pendingChange(), kase.written) << kase.g3.toStdString();
        // In the first case the group counts as used although D243 still reads 未使用, as checked at
        // the end of the loop. The use word in the cell therefore does not decide it here.
        EXPECT_EQ(c->opened().groups[0].used, kase.written);
        xl::Worksheet& sheet = settings(*session);
        if (kase.written) {
            EXPECT_EQ(sheet.range(u"B245").text(), u"男女");
            EXPECT_EQ(sheet.range(u"C246").value(), xl::Value(3.0));
            EXPECT_EQ(sheet.range(u"E245").text(), u"既婚/未婚");
            EXPECT_EQ(sheet.range(u"F246").value(), xl::Value(5.86));
            EXPECT_EQ(sheet.range(u"H245").text(), u"生年月日");
            EXPECT_EQ(sheet.range(u"I246").value(), xl::Value(8.86));
            EXPECT_EQ(c->opened().groups[0].fieldUsed, (std::array{true, true, true}));
        } else {
            EXPECT_TRUE(sheet.range(u"B245").value().isEmpty());
        }
        // Filling in the group leaves these two cells as they were: the opening writes neither a
        // code nor a use word.
        EXPECT_TRUE(sheet.range(u"D241").value().isEmpty());
        EXPECT_EQ(sheet.range(u"D243").text(), u"未使用");
    }
}

// The inner block ends the first session and its customisation before the master is opened again,
// so the second opening reads what the first one saved.
TEST_F(CustomisationTest, AnOlderMasterIsConvertedAtTheOpeningAndNotAfterItWasSaved) {
    {
        auto session = openMaster();
        ASSERT_TRUE(session);
        editMaster([](xl::Workbook& book, xl::Worksheet& sheet) {
            book.names().remove(book.names().item(u"レイアウト書式"_s));
            // Deleting these 15 rows moves the layout label from B302 up to B287. Locking the
            // cells and hiding their formulas afterwards gives the conversion something to undo.
            sheet.rows(u"270:284").deleteCells(xl::Shift::Up); // the older row layout
            sheet.range(u"B257:I286").setLocked(true);
            sheet.range(u"B257:I286").setFormulaHidden(true);
        });
        // Checks that the edit really produced the older layout; otherwise the expectations after
        // the opening could hold without any conversion.
        EXPECT_EQ(settings(*session).range(u"B287").text(), u"レイアウト書式");
        auto c = customisation(*session);
        // The opening itself shows the conversion message, so the answer has to be queued before
        // open() is called.
        prompt.answer(Answer::Ok);
        ASSERT_TRUE(c->open());
        EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kConverted.toString()});
        EXPECT_TRUE(c->pendingChange());
        xl::Worksheet& sheet = settings(*session);
        // The 15 rows are back: 287 + 15 = 302, with the standard layout entered beside the label.
        EXPECT_EQ(sheet.range(u"B302").text(), u"レイアウト書式");
        EXPECT_EQ(sheet.range(u"D302").text(), u"標準");
        EXPECT_TRUE(sheet.range(u"B287").value().isEmpty());
        // Samples from the column pairs B:C, E:F and H:I, taken at the top, in the middle and at
        // the bottom of rows 257 to 286. D257 lies between two pairs and has to stay locked.
        for (const QStringView cell : {u"B257", u"C286", u"E270", u"F257", u"H286", u"I257"}) {
            EXPECT_FALSE(sheet.range(cell).locked()) << cell.toString().toStdString();
            EXPECT_FALSE(sheet.range(cell).formulaHidden()) << cell.toString().toStdString();
        }
        EXPECT_TRUE(sheet.range(u"D257").locked());
        xl::Names& names = session->engine().workbook(1)->names();
        // In R1C1 form, columns 2, 5 and 8 are B, E and H. Each name covers rows 256 to 286, which
        // is 31 cells and takes in the inserted rows.
        EXPECT_EQ(names.item(u"FieldB1"_s).refersToR1C1(), u"='6.式場・料理他'!R256C2:R286C2");
        EXPECT_EQ(names.item(u"FieldB2"_s).refersToR1C1(), u"='6.式場・料理他'!R256C5:R286C5");
        EXPECT_EQ(names.item(u"FieldB3"_s).refersToR1C1(), u"='6.式場・料理他'!R256C8:R286C8");
        EXPECT_EQ(names.item(u"レイアウト書式"_s).refersToR1C1(), u"='6.式場・料理他'!R302C4");
        EXPECT_FALSE(c->opened().layout27);
        EXPECT_TRUE(sheet.protectContents()); // protected again, and fully once released
        prompt.answer(Answer::Ok);
        EXPECT_TRUE(c->end(c->opened()));
        EXPECT_TRUE(flags.customised);
    }
    // Drops the messages of the first round, so that the empty record below speaks for the second
    // opening alone.
    prompt.clear();
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    ASSERT_TRUE(c->open());
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_FALSE(c->pendingChange());
}

// The layout name is missing, as in an older master, but its label already stands at B302.
// Inserting rows here would push the settings down a second time, so the opening must look at the
// rows and not just at the name.
TEST_F(CustomisationTest, AMasterWithoutTheNameButAnotherRowLayoutOnlyGetsTheNames) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    editMaster([](xl::Workbook& book, xl::Worksheet&) {
        book.names().remove(book.names().item(u"FieldB2"_s));
        book.names().remove(book.names().item(u"レイアウト書式"_s));
    });
    auto c = customisation(*session);
    prompt.answer(Answer::Ok);
    ASSERT_TRUE(c->open());
    xl::Worksheet& sheet = settings(*session);
    EXPECT_EQ(sheet.range(u"B302").text(), u"レイアウト書式"); // no rows inserted
    // The first entry under group B has not moved, which rules out rows inserted above it as well.
    EXPECT_EQ(sheet.range(u"B257").text(), u"乾杯");
    xl::Names& names = session->engine().workbook(1)->names();
    EXPECT_EQ(names.item(u"FieldB2"_s).refersToR1C1(), u"='6.式場・料理他'!R256C5:R286C5");
    EXPECT_TRUE(names.find(u"レイアウト書式"_s));
    EXPECT_TRUE(c->pendingChange());
    // Adding names alone still counts as a conversion: it is announced once and leaves a change to
    // be saved.
    EXPECT_EQ(prompt.messageTexts().size(), 1);
}

// A width is the standard one only if both the group and the field are used, and 0 otherwise. In
// the first case group B has its second field off and gets 11.43, 0 and 8.86, while group A is off
// and gets three zeros although its fields are all on.
TEST_F(CustomisationTest, FieldGroupsWriteTheirUseWordsAndWidthsAndKeepTheOptionsPending) {
    struct Case {
        std::array<bool, 3> used;
        std::array<std::array<bool, 3>, 3> fields;
        std::array<QString, 3> words;
        std::array<std::array<double, 3>, 3> widths;
    };
    const Case cases[] = {
        // A unused whatever its fields say; B with its second field unused; C whole.
        {{false, true, true},
         {{{true, true, true}, {true, false, true}, {true, true, true}}},
         {u"未使用"_s, u"使用"_s, u"使用"_s},
         {{{0, 0, 0}, {11.43, 0, 8.86}, {12, 8.86, 8.86}}}},
        {{true, false, false},
         {{{false, true, true}, {true, true, true}, {true, true, true}}},
         {u"使用"_s, u"未使用"_s, u"未使用"_s},
         {{{0, 5.86, 8.86}, {0, 0, 0}, {0, 0, 0}}}},
    };
    for (const Case& kase : cases) {
        auto session = openMaster();
        ASSERT_TRUE(session);
        auto c = customisation(*session);
        ASSERT_TRUE(c->open());
        CustomisationChoices choices = c->opened();
        for (std::size_t g = 0; g < 3; ++g) {
            choices.groups[g].used = kase.used[g];
            choices.groups[g].fieldUsed = kase.fields[g];
        }
        // Changes a caption of group A, which is unused in the first case, to show that captions
        // are written regardless of use.
        choices.groups[0].captions[1] = u"未既婚"_s;
        prompt.answer(Answer::Ok);
        c->fields(choices);
        EXPECT_EQ(prompt.messageTexts().back(),
                  ui::joinLines(
                      {texts::kFieldDone1.toString(), QString(), texts::kFieldDone2.toString()}));
        xl::Worksheet& sheet = settings(*session);
        const auto& groups = optionFieldGroups();
        for (std::size_t g = 0; g < 3; ++g) {
            EXPECT_EQ(sheet.range(groups[g].useCell).text(), kase.words[g]) << g;
            for (std::size_t f = 0; f < 3; ++f)
                EXPECT_EQ(sheet.range(groups[g].fields[f].widthCell).value(),
                          xl::Value(kase.widths[g][f]))
                    << g << f;
        }
        EXPECT_EQ(sheet.range(u"E245").text(), u"未既婚"); // captions whether used or not
        // Group A decides birthDate, group B shinkouhyou and group C shiharai. The payee follows
        // group C alone here because the form number is 200; with 10 or 110 it would be in use
        // without the group.
        EXPECT_EQ(c->pendingOptions().birthDate, kase.used[0]);
        EXPECT_EQ(c->pendingOptions().shinkouhyou, kase.used[1]);
        EXPECT_EQ(c->pendingOptions().shiharai, kase.used[2]);
        EXPECT_FALSE(saved); // nothing reaches the options before the master is saved
        EXPECT_TRUE(c->pendingChange());
        prompt.clear();
    }
}

// The form number chosen in the same command decides which cells are formatted. The master opens
// with form 200, so the first case fails if the list of the opened form is used instead of that of
// form 100.
TEST_F(CustomisationTest, TheRunningOrderTakesTheFormNumberAndFormatsItsGuestIdCells) {
    struct Case {
        QString form;
        bool shown;
        bool locked;
        QStringView formatted; // a guest-ID cell of the form
        QStringView other;     // one of the other form only
    };
    const Case cases[] = {
        {u"100"_s, false, false, u"D11", u"D9"},
        {u"200"_s, true, true, u"D9", u"D12"},
    };
    for (const Case& kase : cases) {
        auto session = openMaster();
        ASSERT_TRUE(session);
        auto c = customisation(*session);
        ASSERT_TRUE(c->open());
        xl::Worksheet& order = masterSheet(*session, kRunningOrder);
        // Read before the command runs, because the expectation is that this size stays as it was,
        // whatever it is.
        const double otherSize = order.range(kase.other).font().size();
        CustomisationChoices choices = c->opened();
        choices.formNumber = kase.form;
        choices.venueName = u"ホテル"_s;
        choices.guestIdShown = kase.shown;
        choices.guestIdProtected = kase.locked;
        prompt.answer(Answer::Ok);
        c->runningOrderSettings(choices);
        EXPECT_EQ(prompt.messageTexts().back(), texts::kShinkouDone);
        xl::Worksheet& sheet = settings(*session);
        EXPECT_EQ(sheet.range(u"C293").text(), kase.form);
        EXPECT_EQ(sheet.range(u"B289").text(), u"ホテル");
        EXPECT_EQ(sheet.range(u"C295").text(), kase.shown ? u"表示" : u"非表示");
        EXPECT_EQ(sheet.range(u"C296").text(), kase.locked ? u"保護" : u"解除");
        const xl::Range cell = order.range(kase.formatted);
        // Hiding the guest IDs leaves the cells in place: the font shrinks to size 1, takes colour
        // index 2 and loses its dotted right border. Showing them sets all three back.
        EXPECT_EQ(cell.font().size(), kase.shown ? 12.0 : 1.0);
        EXPECT_EQ(cell.font().colorIndex(), kase.shown ? xl::xlAutomatic : 2);
        EXPECT_EQ(cell.borders(xl::BorderIndex::EdgeRight).lineStyle(),
                  kase.shown ? xl::LineStyle::Dot : xl::LineStyle::None);
        EXPECT_EQ(cell.locked(), kase.locked);
        // Formulas stay hidden in both cases, so releasing a cell changes its lock and its fill
        // but not this property.
        EXPECT_TRUE(cell.formulaHidden());
        EXPECT_EQ(cell.interior().colorIndex(), kase.locked ? xl::xlNone : 19);
        EXPECT_EQ(order.range(kase.other).font().size(), otherSize);
        // Formatting must not leave the running order open to the user; it is bound for the user
        // interface only again after the command.
        EXPECT_TRUE(order.protectionMode());
        prompt.clear();
    }
}

TEST_F(CustomisationTest, AFormNumberOutsideTheSixIsRefusedBeforeAnythingIsWritten) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    ASSERT_TRUE(c->open());
    CustomisationChoices choices = c->opened();
    // The same three texts that the rules refuse. The message box takes one answer per attempt,
    // and C293 keeps the opened number each time.
    for (const QString& typed : {u"5"_s, u""_s, u"200\r\n0"_s}) {
        choices.formNumber = typed;
        prompt.answer(Answer::Ok);
        c->runningOrderSettings(choices);
        EXPECT_EQ(prompt.messageTexts().back(), texts::kBadFormNumber);
        EXPECT_EQ(settings(*session).range(u"C293").text(), u"200");
        EXPECT_FALSE(c->pendingChange());
        prompt.clear();
    }
    // Nor can the end save it into the path file: the window stays open.
    prompt.answer(Answer::Ok);
    // An item is run first so that the end has something to save. With nothing changed, the end
    // closes the master without a question, as the discarding test shows.
    c->layout(c->opened());
    prompt.answer(Answer::Ok);
    // The choices still hold the last text of the loop, "200\r\n0". False tells the caller to keep
    // the window open, and the session stays open with it.
    EXPECT_FALSE(c->end(choices));
    EXPECT_EQ(prompt.messageTexts().back(), texts::kBadFormNumber);
    EXPECT_TRUE(session->isOpen());
}

// Released sheets stay open just until another item runs, so protection() has to be the last
// command before the sheets are looked at.
TEST_F(CustomisationTest, ProtectionRowsOpenTheirSheetsUntilTheNextCommand) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    ASSERT_TRUE(c->open());
    CustomisationChoices choices = c->opened();
    choices.protect[5] = false;  // 6.式場・料理他
    choices.protect[12] = false; // 13.進行表
    prompt.answer(Answer::Ok);
    c->protection(choices);
    EXPECT_TRUE(prompt.messageTexts().back().startsWith(texts::kProtectDone1));
    EXPECT_FALSE(settings(*session).protectContents());
    EXPECT_FALSE(masterSheet(*session, kRunningOrder).protectContents());
    // A sheet whose row was left on keeps its protection.
    EXPECT_TRUE(masterSheet(*session, u"7.集計表"_s).protectContents());
    prompt.answer(Answer::Ok);
    // The choices passed here still have rows 6 and 13 off, yet both sheets are protected again:
    // those choices take effect through the protection item and not through others.
    c->layout(choices);
    EXPECT_TRUE(settings(*session).protectContents());
    EXPECT_TRUE(masterSheet(*session, kRunningOrder).protectContents());
}

// The history rows form two blocks with the seat rows between them. Checking the first and last
// row of both blocks, and the row just after the upper one, shows that hiding does not run on from
// one block into the other.
TEST_F(CustomisationTest, HistoryRowsAreHiddenAndShownWithoutTouchingTheSeatRows) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    ASSERT_TRUE(c->open());
    xl::Worksheet& sheet1 = masterSheet(*session, u"1.ご婚礼情報"_s);
    const double seatRowHeight = sheet1.rowHeight(firstsheet::lastUpperHistoryRow() + 1);
    CustomisationChoices choices = c->opened();
    // Hiding comes first because the installed master shows its history rows; showing them first
    // would change nothing and prove nothing.
    for (const bool shown : {false, true}) {
        choices.historyShown = shown;
        prompt.answer(Answer::Ok);
        c->history(choices);
        // Hidden rows have height 0. Shown rows must come back to 24, since a height of 0 keeps no
        // trace of the earlier one.
        const double height = shown ? 24.0 : 0.0;
        for (const int row :
             {firstsheet::kFirstHistoryRow, firstsheet::lastUpperHistoryRow(),
              firstsheet::historyContinuationRow(), firstsheet::lastLaidOutHistoryRow()})
            EXPECT_EQ(sheet1.rowHeight(row), height) << row;
        EXPECT_EQ(sheet1.rowHeight(firstsheet::lastUpperHistoryRow() + 1), seatRowHeight);
    }
    EXPECT_EQ(prompt.messageTexts().back(), texts::kHistoryDone);
}

// Options reach saveOptions from three sources: items that were run, choices that count as shown
// at the end, and values left as they were opened.
TEST_F(CustomisationTest, SavingHandsOnTheOptionsWithTheMaster) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    ASSERT_TRUE(c->open());
    CustomisationChoices choices = c->opened();
    choices.groups[2].used = false;
    choices.autoSave = true;
    // One answer for each of the two items below; the answer to the save question is queued
    // separately before the end.
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    c->fields(choices);
    c->autoSave(choices);
    // Chosen but not run: item (7) stays as opened; the layout and form number count as shown.
    choices.hikkou = !options.hikkou;
    choices.layout27 = true;
    choices.formNumber = u"110"_s;
    prompt.answer(Answer::Ok);
    ASSERT_TRUE(c->end(choices));
    EXPECT_EQ(prompt.messageTexts().back(),
              ui::joinLines({texts::kSaveQuestion1.toString(), texts::kSaveQuestion2.toString()}));
    EXPECT_TRUE(flags.customised);
    ASSERT_TRUE(saved);
    // Traced: group C is unused, but payeeInUse(110, false) is true, so the third value stays
    // true. The fourth is the number chosen at the end, and hikkou keeps the opened value although
    // the choice was flipped.
    const CustomOptions expected{true, true, true,           u"110"_s,
                                 true, true, options.hikkou, options.tableNameColumn};
    EXPECT_EQ(*saved, expected); // the payee by form 110 although group C is unused
    EXPECT_FALSE(session->isOpen());
    auto master = savedMaster();
    xl::Worksheet& sheet = *master->sheet(kSettings);
    EXPECT_EQ(sheet.range(u"N253").text(), u"未使用");
    EXPECT_EQ(sheet.range(u"M256").value(), xl::Value(0.0));
    // The end writes the layout into the master without the layout item having been run. The form
    // number differs: the saved options carry 110 while the sheet keeps 200.
    EXPECT_EQ(sheet.range(u"D302").text(), u"拡張27");
    EXPECT_EQ(sheet.range(u"C293").text(), u"200"); // written by item (3) only
    EXPECT_TRUE(sheet.protectContents());
}

// Three ways of leaving without saving must have the same result. The last needs no answer at all,
// since without a pending change the end has nothing to ask.
TEST_F(CustomisationTest, DiscardingKeepsTheMasterTheOptionsAndTheFlag) {
    enum class Road { SaveQuestionCancelled, CancelConfirmed, NothingChanged };
    for (const Road road :
         {Road::SaveQuestionCancelled, Road::CancelConfirmed, Road::NothingChanged}) {
        auto session = openMaster();
        ASSERT_TRUE(session);
        auto c = customisation(*session);
        ASSERT_TRUE(c->open());
        CustomisationChoices choices = c->opened();
        if (road != Road::NothingChanged) {
            choices.groups[0].used = false;
            prompt.answer(Answer::Ok);
            c->fields(choices);
        }
        if (road == Road::CancelConfirmed) {
            prompt.answer(Answer::Cancel);
            // Cancel at this question means going on with the customisation, so cancel() returns
            // false and the master stays open. The second call, answered with Ok, closes it.
            EXPECT_FALSE(c->cancel()); // the dialog stays
            EXPECT_TRUE(session->isOpen());
            prompt.answer(Answer::Ok);
            EXPECT_TRUE(c->cancel());
        } else {
            if (road == Road::SaveQuestionCancelled)
                prompt.answer(Answer::Cancel);
            // The end returns true even when saving is declined: the result says that the window
            // may close, not that anything was saved.
            EXPECT_TRUE(c->end(choices));
        }
        EXPECT_FALSE(session->isOpen()) << int(road);
        EXPECT_FALSE(flags.customised) << int(road);
        EXPECT_FALSE(saved) << int(road);
        // An answer left over would mean that an expected question was not asked.
        EXPECT_EQ(prompt.pendingAnswers(), 0u);
        // The session is given up before the file is read back. The unused word written by
        // fields() must not have reached it, so D243 still reads 使用.
        session.reset();
        EXPECT_EQ(savedMaster()->sheet(kSettings)->range(u"D243").text(), u"使用");
        prompt.clear();
    }
}

// Closing the session behind the customisation's back makes the next item fail. The failure has to
// arrive as a message with the number 91 rather than as an exception, and must not count as a
// pending change.
TEST_F(CustomisationTest, AnItemOnAMasterClosedByHandIsReportedWithItsErrorNumber) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    ASSERT_TRUE(c->open());
    session->close(false);
    prompt.answer(Answer::Ok);
    c->layout(c->opened());
    EXPECT_TRUE(
        prompt.messageTexts().back().startsWith(texts::kItemFailed1.toString() + u"91 )"_s));
    EXPECT_FALSE(c->pendingChange());
}

// The test does not call open() itself, so the opening is left to the window. Everything else goes
// through the named controls, which makes their object names part of what is tested.
TEST_F(CustomisationTest, TheWindowCustomisesAndSavesTheMaster) {
    auto session = openMaster();
    ASSERT_TRUE(session);
    auto c = customisation(*session);
    auto& window = ui::windows().load<FrmMastCustomize>(*c);
    // Registered before run(), because the clicks, including the one that ends the window, have to
    // happen while run() is still going.
    whenShown<FrmMastCustomize>([&](FrmMastCustomize& shown) {
        // A group set to "使わない" disables its fields, not its captions.
        shown.findChild<QRadioButton*>(u"OptionFieldBOFF0"_s)->click();
        EXPECT_FALSE(shown.findChild<QRadioButton*>(u"OptionFieldBON1"_s)->isEnabled());
        EXPECT_TRUE(shown.findChild<QLineEdit*>(u"TextFieldB1"_s)->isEnabled());
        // Rows the item cannot apply are disabled.
        EXPECT_FALSE(shown.findChild<QRadioButton*>(u"OptionProtectON5"_s)->isEnabled());
        EXPECT_FALSE(shown.findChild<QRadioButton*>(u"OptionProtectON14"_s)->isEnabled());
        EXPECT_TRUE(shown.findChild<QRadioButton*>(u"OptionProtectON13"_s)->isEnabled());
        // The form's name follows the typed number at once, before the running order item is run.
        shown.findChild<QLineEdit*>(u"TextShinkouFormNo"_s)->setText(u"10"_s);
        EXPECT_EQ(shown.findChild<QLabel*>(u"LabelShinkouFormName"_s)->text(), u"ZOR");
        // The answers are used in the order of the clicks: the fields message, the running order
        // message and the save question.
        prompt.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
        shown.findChild<QPushButton*>(u"CommandField"_s)->click();
        shown.findChild<QPushButton*>(u"CommandShinkou"_s)->click();
        shown.findChild<QPushButton*>(u"CommandEnd"_s)->click();
    });
    EXPECT_TRUE(window.run());
    EXPECT_FALSE(ui::windows().find<FrmMastCustomize>());
    ASSERT_TRUE(saved);
    // Group B was switched off in the window and reaches the options through the fields item.
    // Group C was left in use, so the payee stays true.
    EXPECT_FALSE(saved->shinkouhyou);
    EXPECT_EQ(saved->formNumber, u"10");
    EXPECT_TRUE(saved->shiharai);
    auto master = savedMaster();
    EXPECT_EQ(master->sheet(kSettings)->range(u"D253").text(), u"未使用");
    // Here the sheet carries the new number too, because the running order item was run and not
    // just the end.
    EXPECT_EQ(master->sheet(kSettings)->range(u"C293").text(), u"10");
}

} // namespace
