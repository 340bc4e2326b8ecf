// The maintenance menu and its items through its window, offscreen.

#include "MaintenanceFixture.h"
#include "features/maintenance/FrmMastMent.h"
#include "features/maintenance/FrmMastSymbols.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace maintenance;
using namespace maintenance::testing;

namespace {

class MaintenanceMenuTest : public MaintenanceTest {
protected:
    MaintenanceMenuTest() { writeMaster(); }
    ~MaintenanceMenuTest() override {
        for (ui::Form* window : {static_cast<ui::Form*>(ui::windows().find<FrmMastSymbols>()),
                                 static_cast<ui::Form*>(ui::windows().find<FrmMastMent>())})
            if (window)
                window->unload();
    }
    QStringList ran;
    MenuContext context(int rights = 1) {
        return MenuContext{bindings,
                           testPasswords(),
                           flags,
                           masterPath,
                           u"/Marivela(OrgV4).xlsx"_s,
                           kFirstGuestRow,
                           false,
                           rights >= 2,
                           rights >= 3,
                           false,
                           {}};
    }
    // Every item of another part, recording its name, and for an item given the master
    // whether the master was open in the maintenance instance while it ran.
    MenuCollaborators stubs() {
        const auto item = [this](QString name) {
            return [this, name] {
                ran << name;
            };
        };
        const auto masterItem = [this](QString name) {
            return [this, name](MasterSession& session) {
                ran << name + (session.isOpen() && !masterIsFree(masterPath) ? u" (open)"_s
                                                                             : u" (closed)"_s);
            };
        };
        return {masterItem(u"dates"_s),   item(u"old master"_s),
                item(u"environment"_s),   masterItem(u"guest rows"_s),
                item(u"history"_s),       item(u"master into edited"_s),
                masterItem(u"formats"_s), masterItem(u"customise"_s)};
    }
    FrmMastMent& shown(MaintenanceMenu& menu) {
        auto& window = ui::windows().load<FrmMastMent>(menu);
        window.show();
        return window;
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
};

TEST_F(MaintenanceMenuTest, TheRightsLevelShowsTheHigherItems) {
    for (int rights = 1; rights <= 3; ++rights) {
        MaintenanceMenu menu(context(rights), stubs(), prompt);
        FrmMastMent& window = shown(menu);
        EXPECT_EQ(child<QPushButton>(window, u"MastSyoshikiCmd"_s).isVisible(), rights >= 2);
        EXPECT_EQ(child<QPushButton>(window, u"MastCustomizeCmd"_s).isVisible(), rights >= 3);
        EXPECT_TRUE(child<QPushButton>(window, u"RyouriMastCmd"_s).isVisible());
        EXPECT_EQ(child<QGroupBox>(window, u"FrameMode"_s).title(), u"婚礼用マスタファイル");
        window.unload();
    }
}

TEST_F(MaintenanceMenuTest, TheHigherItemsCheckTheRightsThemselves) {
    int opened = 0;
    MenuCollaborators collaborators = stubs();
    collaborators.masterFormats = [&](MasterSession&) {
        ++opened;
    };
    collaborators.customise = [&](MasterSession&) {
        ++opened;
    };
    MaintenanceMenu menu(context(1), collaborators, prompt);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    menu.masterFormats();
    menu.customise();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(prompt.messageTexts(), QStringList(2, u"この処理を実行する権限がありません。"_s));
    MaintenanceMenu full(context(3), collaborators, prompt);
    full.masterFormats();
    full.customise();
    EXPECT_EQ(opened, 2);
}

// The items keep their captions' padding of full-width blanks, the closing one of (2-2) too.
TEST_F(MaintenanceMenuTest, TheItemsShowTheirCaptionsWithTheirPadding) {
    MaintenanceMenu menu(context(3), stubs(), prompt);
    FrmMastMent& window = shown(menu);
    const std::pair<const char16_t*, const char16_t*> items[] = {
        {u"MastRirekiClearCmd", u"（2-1） 変更履歴の消去や非表示設定　"},
        {u"MastKigouSetCmd", u"（2-2） 編集対象ファイルのマスタ変更　"},
        {u"MastSyoshikiCmd", u"（9-1） マスタファイルの列幅変更　　"}};
    for (const auto& [name, caption] : items)
        EXPECT_EQ(child<QPushButton>(window, QString::fromUtf16(name)).text(),
                  QString::fromUtf16(caption));
}

TEST_F(MaintenanceMenuTest, ItemsOfOtherPartsRunTheirOwnWindowsTheMasterItemsWithTheMasterOpen) {
    MaintenanceMenu menu(context(3), stubs(), prompt);
    FrmMastMent& window = shown(menu);
    const std::pair<QString, QString> items[] = {{u"ShimebiMastCmd"_s, u"dates (open)"_s},
                                                 {u"MastInfoCopyCmd"_s, u"old master"_s},
                                                 {u"EnvSetCmd"_s, u"environment"_s},
                                                 {u"MastGuestRowAddCmd"_s, u"guest rows (open)"_s},
                                                 {u"MastRirekiClearCmd"_s, u"history"_s},
                                                 {u"MastKigouSetCmd"_s, u"master into edited"_s},
                                                 {u"MastSyoshikiCmd"_s, u"formats (open)"_s},
                                                 {u"MastCustomizeCmd"_s, u"customise (open)"_s}};
    QStringList expected;
    for (const auto& [button, item] : items) {
        click(window, button);
        expected << item;
    }
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    // None of them left the master open.
    EXPECT_TRUE(masterIsFree(masterPath));
}

// Every build fills every item: an empty one is refused where the menu is built, not when a
// planner clicks its button.
TEST_F(MaintenanceMenuTest, AnEmptyItemIsRefusedWhereTheMenuIsBuilt) {
    using Clear = void (*)(MenuCollaborators&);
    const Clear clears[] = {[](MenuCollaborators& c) { c.masterDates = nullptr; },
                            [](MenuCollaborators& c) { c.oldMasterImport = nullptr; },
                            [](MenuCollaborators& c) { c.environmentSettings = nullptr; },
                            [](MenuCollaborators& c) { c.masterGuestRows = nullptr; },
                            [](MenuCollaborators& c) { c.historyClear = nullptr; },
                            [](MenuCollaborators& c) { c.masterIntoEdited = nullptr; },
                            [](MenuCollaborators& c) { c.masterFormats = nullptr; },
                            [](MenuCollaborators& c) {
                                c.customise = nullptr;
                            }};
    for (std::size_t i = 0; i < std::size(clears); ++i) {
        MenuCollaborators collaborators = stubs();
        clears[i](collaborators);
        EXPECT_THROW(MaintenanceMenu(context(3), collaborators, prompt), std::invalid_argument)
            << "item " << i;
    }
    EXPECT_NO_THROW(MaintenanceMenu(context(3), stubs(), prompt));
}

TEST_F(MaintenanceMenuTest, AMasterItemRunsWhileTheMasterIsOpenAndEndsWithIt) {
    bool wasOpen = false;
    MenuCollaborators collaborators = stubs();
    collaborators.masterDates = [&](MasterSession& session) {
        wasOpen = session.isOpen() && !masterIsFree(masterPath);
    };
    MaintenanceMenu menu(context(), collaborators, prompt);
    click(shown(menu), u"ShimebiMastCmd"_s);
    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(masterIsFree(masterPath));
    EXPECT_EQ(bindings.maintenanceInstance, nullptr);
}

TEST_F(MaintenanceMenuTest, AMasterInUseIsRefusedAndNoEditorOpens) {
    auto held = main->open(masterPath);
    MaintenanceMenu menu(context(), stubs(), prompt);
    prompt.answer(ui::Answer::Ok);
    click(shown(menu), u"ShikijouMastCmd"_s);
    EXPECT_EQ(
        prompt.messageTexts(),
        QStringList{
            u"マスタファイルが他で使用中か存在しません。\r\n\r\n使用中の場合には一旦閉じてから、再実行してください。"_s});
    EXPECT_FALSE(ui::windows().isLoaded<FrmMastSymbols>());
}

TEST_F(MaintenanceMenuTest, TheDishEditorEditsAndSavesTheMasterThroughItsWindow) {
    MaintenanceMenu menu(context(), stubs(), prompt);
    FrmMastMent& window = shown(menu);
    whenShown<FrmMastSymbols>([](FrmMastSymbols& editor) {
        EXPECT_EQ(editor.objectName(), u"FrmMastRyouri");
        EXPECT_FALSE(child<QLineEdit>(editor, u"TextAfterKigou10"_s).isVisible());
        EXPECT_EQ(child<QLineEdit>(editor, u"TextBeforeKigou1"_s).text(), u"洋");
        EXPECT_EQ(child<QPlainTextEdit>(editor, u"TextBeforeGuide"_s).toPlainText(),
                  u"洋：洋食\n和：和食");
        child<QLineEdit>(editor, u"TextAfterKigou3"_s).setText(u"幼児"_s);
        child<QPlainTextEdit>(editor, u"TextAfterGuide"_s).setPlainText(u"一行目\n二行目"_s);
        click(editor, u"CmdChange"_s);
        click(editor, u"CommandEnd"_s);
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    click(window, u"RyouriMastCmd"_s);
    EXPECT_FALSE(ui::windows().isLoaded<FrmMastSymbols>());
    EXPECT_TRUE(flags.dishes);
    EXPECT_TRUE(masterIsFree(masterPath));
    const auto saved = savedMaster();
    EXPECT_EQ(saved->sheet(u"6.式場・料理他"_s)->range(u"B6").text(), u"幼児");
    EXPECT_EQ(saved->sheet(u"6.式場・料理他"_s)->range(u"C4").value(), xl::Value(11.0));
    EXPECT_EQ(saved->sheet(u"2.招待者一覧"_s)->range(u"Y3").validation().inputMessage(),
              u"一行目\n二行目");
}

TEST_F(MaintenanceMenuTest, TheGiftEditorSavesNamesAndTheGuidanceSwitchThroughItsWindow) {
    MaintenanceMenu menu(context(), stubs(), prompt);
    FrmMastMent& window = shown(menu);
    whenShown<FrmMastSymbols>([](FrmMastSymbols& editor) {
        EXPECT_EQ(editor.objectName(), u"FrmMastHikidemono");
        EXPECT_FALSE(child<QPushButton>(editor, u"CmdNext"_s).isEnabled());
        EXPECT_TRUE(child<QRadioButton>(editor, u"OptionAutoGuide1"_s).isChecked());
        EXPECT_EQ(child<QLineEdit>(editor, u"TextKigouName2"_s).text(), u"記念品B");
        EXPECT_EQ(child<QLineEdit>(editor, u"TextAfterKigou1"_s).maxLength(), 4);
        child<QLineEdit>(editor, u"TextKigouName2"_s).setText(u"カタログ"_s);
        child<QRadioButton>(editor, u"OptionAutoGuide0"_s).click();
        click(editor, u"CmdChange"_s);
        click(editor, u"CommandEnd"_s);
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    click(window, u"HikidemonoMastCmd"_s);
    EXPECT_TRUE(flags.gifts);
    const auto saved = savedMaster();
    xl::Worksheet& settings = *saved->sheet(u"6.式場・料理他"_s);
    EXPECT_EQ(settings.range(u"D22").text(), u"カタログ");
    EXPECT_EQ(settings.range(u"C25").text(), u"使用しない");
    EXPECT_EQ(settings.range(u"C21").value(), xl::Value(12.0));
    EXPECT_EQ(saved->sheet(u"2.招待者一覧"_s)->range(u"Z4").validation().formula1(), u"A,B,,,,,,,,")
        << "every symbol keeps its place";
}

TEST_F(MaintenanceMenuTest, TheVenueEditorsPagesShowTheirNumbersAndItsCancelDiscards) {
    MaintenanceMenu menu(context(), stubs(), prompt);
    FrmMastMent& window = shown(menu);
    whenShown<FrmMastSymbols>([](FrmMastSymbols& editor) {
        EXPECT_EQ(editor.objectName(), u"FrmMastShikijo");
        click(editor, u"CmdNext"_s);
        EXPECT_EQ(child<QLabel>(editor, u"LabelPage"_s).text(), u"(  2ページ )");
        EXPECT_EQ(child<QLabel>(editor, u"LabelBefore1"_s).text(), u" 11");
        child<QLineEdit>(editor, u"TextAfterKigou1"_s).setText(u"十一"_s);
        click(editor, u"CmdPrev"_s);
        EXPECT_EQ(child<QLineEdit>(editor, u"TextAfterKigou1"_s).text(), u"チャペル");
        click(editor, u"CmdChange"_s);
        click(editor, u"CommandCancel"_s);
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    click(window, u"ShikijouMastCmd"_s);
    EXPECT_FALSE(flags.venues);
    EXPECT_TRUE(savedMaster()->sheet(u"6.式場・料理他"_s)->range(u"B47").value().isEmpty());
}

TEST_F(MaintenanceMenuTest, TheEndAsksForTheEndOfWorkWhenAChangedMasterMustBeCopied) {
    struct Case {
        bool served;
        bool changed;
        bool restartBefore;
        bool message;
        bool endOfWork;
    };
    const Case cases[] = {
        {false, true, false, false, false},
        {true, true, false, true, true},
        {true, false, false, false, false},
        {false, false, true, false, true},
    };
    for (const Case& c : cases) {
        prompt.clear();
        flags = {};
        flags.venues = c.changed;
        flags.mustRestart = c.restartBefore;
        MenuContext served = context();
        served.environmentServed = c.served;
        MaintenanceMenu menu(served, stubs(), prompt);
        FrmMastMent& window = shown(menu);
        if (c.message)
            prompt.answer(ui::Answer::Ok);
        click(window, u"CommandEnd"_s);
        EXPECT_FALSE(ui::windows().isLoaded<FrmMastMent>());
        EXPECT_EQ(menu.endOfWorkRequested(), c.endOfWork);
        EXPECT_EQ(flags.mustRestart, c.endOfWork);
        ASSERT_EQ(prompt.messageTexts().size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(prompt.messageTexts()[0].contains(u"【　/Marivela(OrgV4).xlsx　】を"));
        }
    }
}

} // namespace
