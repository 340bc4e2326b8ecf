// The comparison windows without their window: an older master imported into the current one,
// the master's symbols taken into an edited file, their paging, copies, writers and flags.

#include "features/maintenance/Comparison.h"

#include "MaintenanceFixture.h"
#include "features/maintenance/ComparisonItems.h"
#include "features/maintenance/FrmMastCompare.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using namespace maintenance;
using namespace maintenance::testing;

namespace {

class ComparisonTest : public MaintenanceTest {
protected:
    // The current master with the cells that later formats added, and a copy of it made older:
    // other symbols, venues and guidance, without the later cells, another variant code.
    void writeMasters(const MasterLayout& target = {}, const MasterLayout& source = {}) {
        writeMaster(source);
        oldPath = dir.path() + u"/Marivela(OrgV3).xlsx"_s;
        {
            auto writer = main->open(masterPath);
            xl::Worksheet& settings = *writer->sheet(u"6.式場・料理他"_s);
            settings.range(u"B4").setValue(u"旧"_s);
            settings.range(u"B13").setValue(u"十"_s);
            settings.range(u"B22").setValue(u"Ｑ"_s);
            settings.range(u"B37").setValue(u"旧チャペル"_s);
            settings.range(u"B55").setValue(u"旧バンケット"_s);
            settings.range(u"C50").setValue(u"旧続柄"_s);
            settings.range(u"L200").setValue(u"旧群"_s);
            settings.range(u"D241").setValue(u"11"_s);
            settings.range(u"B360").setValue(u"旧30"_s);
            xl::Worksheet& guests = *writer->sheet(u"2.招待者一覧"_s);
            guests.range(u"Y3").validation().setInputMessage(u"旧：旧食\n二行目"_s);
            writer->saveAs(oldPath);
            writer->close(false);
        }
        writeMaster(target);
        auto current = main->open(masterPath);
        xl::Worksheet& settings = *current->sheet(u"6.式場・料理他"_s);
        settings.range(u"O36").setValue(u"（"_s);
        settings.range(u"B140").setValue(u"後の書式"_s);
        settings.range(u"C50").setValue(u"新続柄"_s);
        settings.range(u"D241").setValue(u"51"_s);
        for (int row = 352; row <= 371; ++row)
            settings.cells(row, 2).setValue(u"G"_s + QString::number(row - 341));
        xl::Worksheet& guests = *current->sheet(u"2.招待者一覧"_s);
        guests.range(u"A1003").setValue(1000.0);
        current->save();
        current->close(false);
    }

    Comparison& importOldMaster() {
        auto older = main->open(oldPath);
        auto current = main->open(masterPath);
        bindings.edited.name = older->name();
        bindings.master.name = current->name();
        comparison =
            std::make_unique<Comparison>(ComparisonContext{ComparisonKind::OldMaster, bindings,
                                                           testPasswords(), flags, kFirstGuestRow},
                                         prompt);
        if (!comparison->load())
            throw std::runtime_error("the comparison does not load");
        return *comparison;
    }

    // The master (as source) beside an edited file made from the older master.
    Comparison& changeEditedFile() {
        QFile::copy(oldPath, dir.path() + u"/event.xlsx"_s);
        auto edited = main->open(dir.path() + u"/event.xlsx"_s);
        auto current = main->open(masterPath);
        bindings.edited.name = edited->name();
        bindings.master.name = current->name();
        comparison =
            std::make_unique<Comparison>(ComparisonContext{ComparisonKind::EditedFile, bindings,
                                                           testPasswords(), flags, kFirstGuestRow},
                                         prompt);
        if (!comparison->load())
            throw std::runtime_error("the comparison does not load");
        return *comparison;
    }

    xl::Worksheet& openSheet(QStringView book, QStringView sheet) {
        return *main->workbook(book.toString())->sheet(sheet.toString());
    }

    // Runs the window of a comparison not yet loaded, `act` once it shows.
    void runWindow(ComparisonKind kind, std::function<void(FrmMastCompare&)> act) {
        QString source = oldPath;
        if (kind == ComparisonKind::EditedFile) {
            source = dir.path() + u"/event.xlsx"_s;
            QFile::copy(oldPath, source);
        }
        auto left = main->open(source);
        auto current = main->open(masterPath);
        bindings.edited.name = left->name();
        bindings.master.name = current->name();
        comparison = std::make_unique<Comparison>(
            ComparisonContext{kind, bindings, testPasswords(), flags, kFirstGuestRow}, prompt);
        whenShown<FrmMastCompare>(std::move(act));
        ui::windows().load<FrmMastCompare>(*comparison).run();
        if (auto* left_ = ui::windows().find<FrmMastCompare>())
            left_->unload();
    }
    template <typename W> static W& child(QWidget& window, const QString& name) {
        W* w = window.findChild<W*>(name);
        if (!w)
            throw std::runtime_error("no control " + name.toStdString());
        return *w;
    }
    static void click(QWidget& window, const QString& name) {
        child<QPushButton>(window, name).click();
    }

    QString oldPath;
    std::unique_ptr<Comparison> comparison;
};

TEST_F(ComparisonTest, LoadsBothSidesWithGuidanceInWindowForm) {
    writeMasters();
    Comparison& c = importOldMaster();
    EXPECT_EQ(c.left().fileName, u"Marivela(OrgV3).xlsx");
    EXPECT_EQ(c.right().fileName, u"Marivela(OrgV4).xlsx");
    EXPECT_EQ(c.left().dishes[0], u"旧");
    EXPECT_EQ(c.left().dishes[9], u"十") << "the hidden tenth dish is loaded";
    EXPECT_EQ(c.right().dishes[0], u"洋");
    EXPECT_EQ(c.left().dishGuide, u"旧：旧食\r\n二行目");
    EXPECT_EQ(c.right().dishGuide, u"洋：洋食\r\n和：和食");
    EXPECT_EQ(c.left().venues[18], u"旧バンケット") << "venues 11 to 30 are loaded at once";
    EXPECT_EQ(c.page(), 1);
}

TEST_F(ComparisonTest, PagesWithinOneToThree) {
    writeMasters();
    Comparison& c = importOldMaster();
    struct Step {
        bool next;
        int page;
    };
    // "<" on page 1 and ">" on page 3 stay; rows show 10(p − 1) + i.
    for (const auto& [next, page] :
         {Step{false, 1}, Step{true, 2}, Step{true, 3}, Step{true, 3}, Step{false, 2}}) {
        next ? c.nextPage() : c.previousPage();
        EXPECT_EQ(c.page(), page);
        for (int row : {1, 5, 10})
            EXPECT_EQ(c.venueOfRow(row), 10 * (page - 1) + row);
    }
}

TEST_F(ComparisonTest, CopiesAndRestoresEachGroup) {
    writeMasters();
    Comparison& c = importOldMaster();
    c.edits().dishes[1] = u"typed"_s;
    c.edits().venues[25] = u"typed venue"_s;
    c.copy(ComparisonGroup::Dishes);
    EXPECT_EQ(c.right().dishes, c.left().dishes);
    EXPECT_EQ(c.right().dishGuide, c.left().dishGuide);
    EXPECT_EQ(c.right().gifts, c.loaded().gifts) << "the gifts are not copied with the dishes";
    c.copy(ComparisonGroup::Gifts);
    EXPECT_EQ(c.right().gifts, c.left().gifts);
    c.copy(ComparisonGroup::Venues);
    EXPECT_EQ(c.right().venues, c.left().venues) << "all thirty, the typed one replaced";
    for (ComparisonGroup group :
         {ComparisonGroup::Dishes, ComparisonGroup::Gifts, ComparisonGroup::Venues})
        c.restore(group);
    EXPECT_EQ(c.right().dishes, c.loaded().dishes);
    EXPECT_EQ(c.right().dishGuide, c.loaded().dishGuide);
    EXPECT_EQ(c.right().gifts, c.loaded().gifts);
    EXPECT_EQ(c.right().venues, c.loaded().venues);
}

// The flags waiting for the save are a mend
// (decisions.md: "全情報変更 keeps the target's guest-list cells and the flags wait for the save").
TEST_F(ComparisonTest, ChangeWritesSymbolsVenuesAndValidationsIntoTheMaster) {
    writeMasters();
    Comparison& c = importOldMaster();
    c.edits().dishes = {};
    c.edits().dishGuide = u"一\r\n二\r\n三"_s;
    c.edits().giftGuide.clear();
    c.edits().venues[14] = u"typed on page 2"_s;
    // The question, the three writers' questions, the closing note.
    prompt.answer(ui::Answer::Ok)
        .answer(ui::Answer::Ok)
        .answer(ui::Answer::Ok)
        .answer(ui::Answer::Ok)
        .answer(ui::Answer::Ok);
    EXPECT_EQ(c.change(), AfterCommand::Stay);
    EXPECT_TRUE(c.pending().dishes && c.pending().gifts && c.pending().venues);
    EXPECT_FALSE(flags.dishes) << "nothing is saved yet";
    xl::Worksheet& settings = openSheet(u"Marivela(OrgV4).xlsx", u"6.式場・料理他");
    EXPECT_TRUE(settings.range(u"B4").text().isEmpty());
    EXPECT_EQ(settings.range(u"B51").text(), u"typed on page 2");
    xl::Worksheet& guests = openSheet(u"Marivela(OrgV4).xlsx", u"2.招待者一覧");
    EXPECT_EQ(guests.range(u"Y3").validation().inputMessage(), u"一\n二\n三");
    EXPECT_EQ(guests.range(u"Y3").validation().inputTitle(), u"料理");
    EXPECT_EQ(guests.range(u"Y4").validation().formula1(), u",,,,,,,,,");
    EXPECT_EQ(guests.range(u"Y1004").validation().formula1(), u",,,,,,,,,")
        << "column A numbered to row 1003 reaches row 1004";
    EXPECT_THROW(guests.range(u"Y1005").validation().formula1(), xl::Error);
    EXPECT_THROW(guests.range(u"Z3").validation().inputMessage(), xl::Error)
        << "an emptied guidance leaves the header without validation";
    EXPECT_TRUE(guests.range(u"Z4").validation().inputMessage().isEmpty());
    EXPECT_EQ(
        openSheet(u"Marivela(OrgV4).xlsx", u"1.ご婚礼情報").range(u"D17").validation().formula1(),
        u"=式場名リスト");
}

TEST_F(ComparisonTest, ACancelledWriterLeavesItsGroupAndTheOthersAreWritten) {
    writeMasters();
    Comparison& c = importOldMaster();
    c.copy(ComparisonGroup::Dishes);
    c.copy(ComparisonGroup::Gifts);
    prompt.answer(ui::Answer::Ok)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Ok)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Ok);
    c.change();
    EXPECT_FALSE(c.pending().dishes);
    EXPECT_TRUE(c.pending().gifts);
    EXPECT_FALSE(c.pending().venues);
    xl::Worksheet& settings = openSheet(u"Marivela(OrgV4).xlsx", u"6.式場・料理他");
    EXPECT_EQ(settings.range(u"B4").text(), u"洋");
    EXPECT_EQ(settings.range(u"B22").text(), u"Ｑ");
    EXPECT_EQ(prompt.messageTexts().last().left(11), u"Ⅳ．ご親族続柄テーブル");
}

// A mend (decisions.md: "A thirty-symbol workbook keeps its further gift symbols in its list").
TEST_F(ComparisonTest, GiftWriterKeepsSymbolsElevenToThirtyOfAThirtySymbolTarget) {
    MasterLayout thirty;
    thirty.thirtyGifts = true;
    writeMasters(thirty);
    Comparison& c = importOldMaster();
    c.copy(ComparisonGroup::Gifts);
    prompt.answer(ui::Answer::Ok)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Ok)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Ok);
    c.change();
    xl::Worksheet& guests = openSheet(u"Marivela(OrgV4).xlsx", u"2.招待者一覧");
    EXPECT_EQ(
        guests.range(u"Z4").validation().formula1(),
        u"A,Ｑ,,,,,,,,,G11,G12,G13,G14,G15,G16,G17,G18,G19,G20,G21,G22,G23,G24,G25,G26,G27,G28,"
        u"G29,G30");
}

TEST_F(ComparisonTest, WritersFindTheColumnsOfTheTargetItself) {
    MasterLayout relatives; // a target whose guest list puts the dish column at S (19)
    relatives.g3 = u"親戚"_s;
    relatives.j3 = u"〒番号"_s;
    writeMasters(relatives);
    Comparison& c = importOldMaster();
    c.edits().dishGuide = u"新"_s;
    prompt.answer(ui::Answer::Ok)
        .answer(ui::Answer::Ok)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Ok);
    c.change();
    xl::Worksheet& guests = openSheet(u"Marivela(OrgV4).xlsx", u"2.招待者一覧");
    EXPECT_EQ(guests.range(u"S3").validation().inputMessage(), u"新");
    EXPECT_EQ(guests.range(u"Y3").validation().inputMessage(), u"洋：洋食\n和：和食")
        << "the column of the source's layout is left alone";
}

// Keeping the variant is a mend
// (decisions.md: "全情報変更 keeps the target's guest-list cells and the flags wait for the save").
TEST_F(ComparisonTest, CopyAllKeepsTheTargetsVariantAndLaterCellsAndSavesOnRequest) {
    writeMasters();
    Comparison& c = importOldMaster();
    prompt.answer(ui::Answer::Ok); // the copy-all question: the writers ask nothing
    EXPECT_EQ(c.copyAll(), AfterCommand::Stay);
    prompt.answer(ui::Answer::Ok); // save
    EXPECT_EQ(c.end(), AfterCommand::Close);
    EXPECT_TRUE(flags.dishes && flags.gifts && flags.venues);
    EXPECT_EQ(main->workbookCount(), 0) << "both masters are closed";
    auto saved = savedMaster();
    xl::Worksheet& settings = *saved->sheet(u"6.式場・料理他"_s);
    EXPECT_EQ(settings.range(u"B4").text(), u"旧");
    EXPECT_EQ(settings.range(u"B13").text(), u"十");
    EXPECT_EQ(settings.range(u"B55").text(), u"旧バンケット");
    EXPECT_EQ(settings.range(u"C50").text(), u"旧続柄") << "block A1:AD154";
    EXPECT_EQ(settings.range(u"L200").text(), u"旧群") << "block K155:N237";
    EXPECT_EQ(settings.range(u"O36").text(), u"（") << "a later format's cell stays";
    EXPECT_EQ(settings.range(u"B140").text(), u"後の書式");
    EXPECT_EQ(settings.range(u"D241").text(), u"51") << "the variant stays";
    EXPECT_EQ(settings.range(u"B360").text(), u"G19") << "gift symbols 11-30 are not taken";
    EXPECT_EQ(saved->sheet(u"2.招待者一覧"_s)->range(u"Y3").validation().inputMessage(),
              u"旧：旧食\n二行目");
}

// A mend
// (decisions.md: "全情報変更 keeps the target's guest-list cells and the flags wait for the save").
TEST_F(ComparisonTest, DiscardedChangesLeaveTheFlagsAndTheFile) {
    struct Case {
        const char* road;
        bool viaCancelButton;
    };
    for (const auto& [road, viaCancelButton] :
         {Case{"save question answered Cancel", false}, Case{"ｷｬﾝｾﾙ", true}}) {
        SCOPED_TRACE(road);
        flags = {};
        writeMasters();
        Comparison& c = importOldMaster();
        c.copy(ComparisonGroup::Dishes);
        prompt.answer(ui::Answer::Ok)
            .answer(ui::Answer::Ok)
            .answer(ui::Answer::Cancel)
            .answer(ui::Answer::Cancel)
            .answer(ui::Answer::Ok);
        c.change();
        ASSERT_TRUE(c.pending().dishes);
        prompt.answer(ui::Answer::Cancel);
        if (viaCancelButton) {
            EXPECT_EQ(c.cancel(), AfterCommand::Stay) << "any answer but OK keeps the window";
            prompt.answer(ui::Answer::Ok);
            EXPECT_EQ(c.cancel(), AfterCommand::Close);
        } else {
            EXPECT_EQ(c.end(), AfterCommand::Close);
        }
        EXPECT_FALSE(flags.dishes);
        EXPECT_EQ(main->workbookCount(), 0);
        EXPECT_EQ(savedMaster()->sheet(u"6.式場・料理他"_s)->range(u"B4").text(), u"洋");
    }
}

TEST_F(ComparisonTest, EndWithoutChangesClosesWithoutAsking) {
    writeMasters();
    Comparison& c = importOldMaster();
    EXPECT_EQ(c.end(), AfterCommand::Close);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    EXPECT_EQ(main->workbookCount(), 0);
}

TEST_F(ComparisonTest, EditedFileTakesTheMastersSymbolsAndAsksForARedraw) {
    writeMasters();
    Comparison& c = changeEditedFile();
    EXPECT_EQ(c.left().dishes[0], u"洋") << "the master on the left";
    EXPECT_EQ(c.right().dishes[0], u"旧");
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(c.copyAll(), AfterCommand::Stay);
    EXPECT_TRUE(flags.sekijiRedraw);
    EXPECT_FALSE(flags.dishes) << "the master is not changed";
    xl::Worksheet& settings = openSheet(u"event.xlsx", u"6.式場・料理他");
    EXPECT_EQ(settings.range(u"B4").text(), u"洋");
    EXPECT_EQ(settings.range(u"C50").text(), u"新続柄");
    EXPECT_EQ(settings.range(u"D241").text(), u"11") << "the edited file keeps its variant";
    EXPECT_EQ(c.end(), AfterCommand::RedrawWarning);
    EXPECT_EQ(main->workbookCount(), 1) << "the master is closed, the edited file stays open";
    EXPECT_EQ(main->workbook(1)->name(), u"event.xlsx");
}

TEST_F(ComparisonTest, EditedFileEndsWithoutWarningWhenNoSymbolWasWritten) {
    writeMasters();
    Comparison& c = changeEditedFile();
    prompt.answer(ui::Answer::Ok)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Ok)
        .answer(ui::Answer::Ok);
    c.change();
    EXPECT_FALSE(flags.sekijiRedraw);
    EXPECT_EQ(openSheet(u"event.xlsx", u"6.式場・料理他").range(u"B37").text(), u"旧チャペル");
    EXPECT_EQ(c.end(), AfterCommand::Close);
}

TEST_F(ComparisonTest, ARedrawStillPendingIsKeptByTheLoadAndWarnedOfAtTheEnd) {
    writeMasters();
    flags.sekijiRedraw = true; // an earlier change not yet redrawn
    Comparison& c = changeEditedFile();
    EXPECT_TRUE(flags.sekijiRedraw);
    EXPECT_EQ(c.end(), AfterCommand::RedrawWarning);
}

TEST_F(ComparisonTest, AnUnreadableSideStopsTheLoadNamingThatSideAndClosesBoth) {
    struct Case {
        bool olderLocked;
        QStringView message;
    };
    for (const auto& [olderLocked, message] :
         {Case{true, texts::kOldMasterNotOpen}, Case{false, texts::kUnexpected}}) {
        SCOPED_TRACE(olderLocked);
        prompt.clear();
        writeMasters();
        {
            auto writer = main->open(olderLocked ? oldPath : masterPath);
            xl::ProtectOptions other;
            other.password = u"another"_s;
            writer->sheet(u"2.招待者一覧"_s)->protect(other);
            writer->save();
            writer->close(false);
        }
        bindings.edited.name = main->open(oldPath)->name();
        bindings.master.name = main->open(masterPath)->name();
        Comparison c({ComparisonKind::OldMaster, bindings, testPasswords(), flags, kFirstGuestRow},
                     prompt);
        prompt.answer(ui::Answer::Ok);
        EXPECT_FALSE(c.load());
        EXPECT_EQ(prompt.messageTexts().value(0), message);
        EXPECT_EQ(main->workbookCount(), 0);
    }
}

TEST_F(ComparisonTest, AClosedTargetEndsTheWindowWithTheMessageOfItsSide) {
    writeMasters();
    Comparison& c = changeEditedFile();
    main->workbook(u"event.xlsx"_s)->close(false);
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(c.change(), AfterCommand::Close);
    EXPECT_TRUE(prompt.messageTexts().first().startsWith(texts::kEditedClosed));
    EXPECT_EQ(main->workbookCount(), 0) << "the master is closed unsaved";
}

TEST_F(ComparisonTest, OldMasterWindowPagesCopiesAllAndSaves) {
    writeMasters();
    runWindow(ComparisonKind::OldMaster, [this](FrmMastCompare& window) {
        EXPECT_EQ(window.objectName(), u"FrmMastOldVerSet");
        EXPECT_EQ(window.windowTitle(), texts::kOldMasterCaption);
        EXPECT_EQ(child<QLabel>(window, u"LabelPage"_s).text(), u"(  1ページ )");
        EXPECT_EQ(child<QLineEdit>(window, u"TextOldMastFileName"_s).text(),
                  u"Marivela(OrgV3).xlsx");
        EXPECT_FALSE(child<QLineEdit>(window, u"TextNewKigou1_10"_s).isVisible());
        click(window, u"CmdNext"_s);
        EXPECT_EQ(child<QLabel>(window, u"LabelEdit1"_s).text(), u" 11");
        QLineEdit& venue = child<QLineEdit>(window, u"TextNewKigou3_2"_s);
        venue.setText(u"typed"_s);
        Q_EMIT venue.textEdited(venue.text());
        click(window, u"CmdPrev"_s);
        click(window, u"CmdNext"_s);
        EXPECT_EQ(child<QLineEdit>(window, u"TextNewKigou3_2"_s).text(), u"typed")
            << "typed names survive paging";
        click(window, u"CmdCopy1"_s);
        EXPECT_EQ(child<QLineEdit>(window, u"TextNewKigou1_1"_s).text(), u"旧");
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
        click(window, u"CmdCopyAll"_s);
        click(window, u"CommandEnd"_s);
    });
    EXPECT_TRUE(flags.dishes && flags.gifts && flags.venues);
    EXPECT_EQ(savedMaster()->sheet(u"6.式場・料理他"_s)->range(u"B37").text(), u"旧チャペル");
}

TEST_F(ComparisonTest, EditedFileWindowWarnsOfTheRedrawUntilConfirmed) {
    writeMasters();
    runWindow(ComparisonKind::EditedFile, [this](FrmMastCompare& window) {
        EXPECT_EQ(window.objectName(), u"FrmMastKigouSet");
        EXPECT_FALSE(window.findChild<QPushButton*>(u"CommandCancel"_s));
        EXPECT_FALSE(child<QGroupBox>(window, u"FrameKeikoku"_s).isVisible());
        prompt.answer(ui::Answer::Ok);
        click(window, u"CmdCopyAll"_s);
        click(window, u"CommandEnd"_s);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(child<QGroupBox>(window, u"FrameKeikoku"_s).isVisible());
        for (const QString& name :
             {u"CmdChange"_s, u"CmdCopyAll"_s, u"CommandEnd"_s, u"CmdCopy1"_s, u"CmdRestor3"_s})
            EXPECT_FALSE(child<QPushButton>(window, name).isEnabled()) << name.toStdString();
        click(window, u"CmdNext"_s);
        EXPECT_EQ(child<QLabel>(window, u"LabelPage"_s).text(), u"(  2ページ )");
        click(window, u"CommandOk"_s);
    });
    EXPECT_TRUE(flags.sekijiRedraw);
    EXPECT_EQ(main->workbookCount(), 1);
}

class ComparisonItemTest : public ComparisonTest {
protected:
    MenuContext context() {
        return {bindings,
                testPasswords(),
                flags,
                masterPath,
                u"/Marivela(OrgV4).xlsx"_s,
                kFirstGuestRow,
                false,
                false,
                false,
                false,
                {}};
    }
};

TEST_F(ComparisonItemTest, TheFileDialogOffersTheMastersOfTheModeThenEveryXls) {
    prompt.answerCancel();
    EXPECT_FALSE(chooseOldMaster(prompt, true, u"/ini"_s));
    const auto& asked = prompt.records().back();
    EXPECT_EQ(asked.title, u"旧マスタファイルの読込");
    EXPECT_EQ(asked.defaultText, u"/ini");
    EXPECT_EQ(asked.nameFilters,
              QStringList({u"Excelファイル (Festeria(Org*).xls)"_s, u"Excelファイル (*.xls)"_s}));
}

TEST_F(ComparisonItemTest, AnOlderXlsMasterIsImportedAndTheSavedMasterOpensInLibreOffice) {
    const QString office = QStandardPaths::findExecutable(u"soffice"_s);
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    writeMasters();
    const QString xlsPath = dir.path() + u"/Marivela(OrgV3).xls"_s;
    {
        auto older = main->open(oldPath);
        xl::SaveOptions legacy;
        legacy.fileFormat = 56;
        older->saveAs(xlsPath, legacy);
        older->close(false);
    }
    bindings.edited.name = main->open(xlsPath)->name();
    whenShown<FrmMastCompare>([this](FrmMastCompare& window) {
        EXPECT_EQ(child<QLineEdit>(window, u"TextOldKigou1_1"_s).text(), u"旧");
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
        click(window, u"CmdCopyAll"_s);
        click(window, u"CommandEnd"_s);
    });
    runOldMasterComparison(context(), prompt);
    EXPECT_EQ(main->workbookCount(), 0);
    EXPECT_TRUE(flags.dishes && flags.gifts && flags.venues);
    auto saved = savedMaster();
    EXPECT_EQ(saved->sheet(u"6.式場・料理他"_s)->range(u"B4").text(), u"旧");
    EXPECT_EQ(saved->sheet(u"6.式場・料理他"_s)->range(u"O36").text(), u"（");

    QProcess convert;
    convert.setWorkingDirectory(dir.path());
    convert.start(office,
                  {u"--headless"_s, u"-env:UserInstallation=file://"_s + dir.path() + u"/office"_s,
                   u"--convert-to"_s, u"ods"_s, u"--outdir"_s, dir.path() + u"/out"_s, masterPath});
    ASSERT_TRUE(convert.waitForFinished(-1));
    EXPECT_EQ(convert.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(dir.path() + u"/out/Marivela(OrgV4).ods"_s));
}

TEST_F(ComparisonItemTest, EditedFileChangeNeedsAnEditedFile) {
    writeMasters();
    prompt.answer(ui::Answer::Ok);
    runEditedFileComparison(context(), prompt);
    EXPECT_TRUE(prompt.messageTexts().first().startsWith(texts::kNoEditedFile1));
    EXPECT_EQ(main->workbookCount(), 0) << "the master is not opened";
}

TEST_F(ComparisonItemTest, AMasterInUseEndsTheImportAndClosesTheOlderMaster) {
    writeMasters();
    bindings.edited.name = main->open(oldPath)->name();
    auto holder = xl::io::makeApplication();
    auto held = holder->open(masterPath); // another program holds the master
    prompt.answer(ui::Answer::Ok);
    runOldMasterComparison(context(), prompt);
    EXPECT_TRUE(prompt.messageTexts().first().startsWith(texts::kMasterInUse1));
    EXPECT_EQ(main->workbookCount(), 0);
    held->close(false);
}

} // namespace
