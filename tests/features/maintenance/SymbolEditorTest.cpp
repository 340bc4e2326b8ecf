// The venue, dish and gift editors on a copy of a master, without their window.

#include "features/maintenance/SymbolEditor.h"

#include "MaintenanceFixture.h"
#include "features/maintenance/MasterSession.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using namespace maintenance;
using namespace maintenance::testing;

namespace {

class SymbolEditorTest : public MaintenanceTest {
protected:
    SymbolEditor& editorOf(SymbolKind kind, const MasterLayout& layout = {}) {
        writeMaster(layout);
        session = MasterSession::open(bindings, masterPath);
        if (!session)
            throw std::runtime_error("the master does not open");
        editor = std::make_unique<SymbolEditor>(kind, *session, testPasswords(), kFirstGuestRow,
                                                flags, prompt);
        if (!editor->load())
            throw std::runtime_error("the editor does not load");
        return *editor;
    }
    // The ten rows of the page shown, as loaded, with `row` → text changes.
    PageEdits page(std::initializer_list<std::pair<int, QString>> changes = {}) {
        PageEdits edits;
        for (int row = 1; row <= 10; ++row) {
            const SymbolEntry& entry = editor->entry(editor->entryOfRow(row));
            edits.symbols[std::size_t(row - 1)] = entry.after;
            edits.names[std::size_t(row - 1)] = entry.name;
        }
        for (const auto& [row, text] : changes)
            edits.symbols[std::size_t(row - 1)] = text;
        return edits;
    }
    xl::Worksheet& open(QStringView sheet) {
        return *session->engine().workbook(1)->sheet(sheet.toString());
    }
    static QString inputMessage(xl::Worksheet& sheet, QStringView cell) {
        return sheet.range(cell).validation().inputMessage();
    }

    std::unique_ptr<MasterSession> session;
    std::unique_ptr<SymbolEditor> editor;
};

TEST_F(SymbolEditorTest, DishChangeWritesSymbolsFontSizeAndBothGuestListsValidations) {
    SymbolEditor& dishes = editorOf(SymbolKind::Dish);
    EXPECT_EQ(dishes.entry(1).before, u"洋");
    EXPECT_EQ(dishes.beforeGuidance(), u"洋：洋食\r\n和：和食");
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(dishes.change(page({{2, u"和食"_s}, {3, QString()}}), {u"一\r\n二\r\n三"_s}));
    EXPECT_TRUE(dishes.pendingChange());
    EXPECT_FALSE(flags.dishes); // written into the open master, not saved yet
    prompt.answer(ui::Answer::Ok);
    EXPECT_TRUE(dishes.end());
    EXPECT_TRUE(flags.dishes);

    const auto saved = savedMaster();
    xl::Worksheet& settings = *saved->sheet(u"6.式場・料理他"_s);
    EXPECT_EQ(settings.range(u"B4").text(), u"洋");
    EXPECT_EQ(settings.range(u"B5").text(), u"和食");
    EXPECT_TRUE(settings.range(u"B6").value().isEmpty());
    EXPECT_EQ(settings.range(u"C4").value(), xl::Value(11.0));
    for (QStringView name : {u"2.招待者一覧", u"招待者一覧 (ｻﾝﾌﾟﾙ)"}) {
        xl::Worksheet& guests = *saved->sheet(name.toString());
        EXPECT_EQ(guests.range(u"Y3").validation().inputTitle(), u"料理");
        EXPECT_EQ(inputMessage(guests, u"Y3"), u"一\n二\n三");
        for (QStringView cell : {u"Y4", u"Y1004"}) {
            EXPECT_EQ(guests.range(cell).validation().type(), xl::ValidationType::List);
            EXPECT_EQ(guests.range(cell).validation().formula1(), u"洋,和食,,,,,,,,");
            EXPECT_EQ(inputMessage(guests, cell), u"一\n二\n三");
        }
        EXPECT_THROW(guests.range(u"Y1005").validation().type(), xl::Error);
    }
    EXPECT_TRUE(settings.isAlive());
}

TEST_F(SymbolEditorTest, AnEmptiedGuidanceLeavesTheHeaderWithoutValidation) {
    SymbolEditor& dishes = editorOf(SymbolKind::Dish);
    prompt.answer(ui::Answer::Ok);
    dishes.change(page(), {});
    xl::Worksheet& guests = open(u"2.招待者一覧");
    EXPECT_THROW(guests.range(u"Y3").validation().type(), xl::Error);
    EXPECT_EQ(inputMessage(guests, u"Y4"), QString());
}

TEST_F(SymbolEditorTest, RefusesBeforeWritingWhatCannotBeWritten) {
    struct Case {
        const char* what;
        MasterLayout layout;
        PageEdits edits;
        QString guidance;
        QString message;
    };
    PageEdits comma;
    comma.symbols[0] = u"A,B"_s;
    PageEdits plain;
    plain.symbols[0] = u"新"_s;
    const Case cases[] = {
        {"a header the probe does not know",
         {u"性別"_s},
         plain,
         {},
         u"「2.招待者一覧」の見出しから料理・引出物の列を判別できないため、変更できません。"_s},
        {"a comma in a symbol", {}, comma, {}, u"記号に「,」（カンマ）は使用できません。"_s},
        {"a guidance over 255 characters",
         {},
         plain,
         QString(256, u'案'),
         u"入力ガイダンスが長すぎます。255文字以内で入力してください。"_s},
    };
    for (const Case& c : cases) {
        session.reset();
        SymbolEditor& dishes = editorOf(SymbolKind::Dish, c.layout);
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
        EXPECT_FALSE(dishes.change(c.edits, {c.guidance})) << c.what;
        ASSERT_FALSE(prompt.messageTexts().isEmpty());
        EXPECT_EQ(prompt.messageTexts().last(), c.message) << c.what;
        EXPECT_EQ(open(u"6.式場・料理他").range(u"B4").text(), u"洋") << c.what;
        EXPECT_EQ(open(u"6.式場・料理他").range(u"C4").value(), xl::Value(12.0)) << c.what;
        EXPECT_FALSE(dishes.pendingChange()) << c.what;
    }
}

TEST_F(SymbolEditorTest, GiftsOfAThirtySymbolMasterPageAndKeepEveryPage) {
    SymbolEditor& gifts = editorOf(SymbolKind::Gift, {.thirtyGifts = true});
    EXPECT_TRUE(gifts.pagingEnabled());
    EXPECT_EQ(gifts.entry(1).name, u"記念品A");
    EXPECT_TRUE(gifts.autoGuide());
    gifts.nextPage(page());
    gifts.nextPage(page());
    EXPECT_EQ(gifts.page(), 3);
    PageEdits third = page({{5, u"Z"_s}});
    third.names[4] = u"最後"_s;
    gifts.nextPage(third); // stays on page 3, keeps the edit
    EXPECT_EQ(gifts.page(), 3);
    EXPECT_EQ(gifts.entry(25).after, u"Z");
    gifts.previousPage(page());
    gifts.previousPage(page());
    gifts.previousPage(page());
    EXPECT_EQ(gifts.page(), 1);
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(gifts.change(page({{2, u"BBB"_s}}), {u"案内"_s, false}));

    xl::Worksheet& settings = open(u"6.式場・料理他");
    EXPECT_EQ(settings.range(u"B22").text(), u"BBB");
    EXPECT_EQ(settings.range(u"B366").text(), u"Z");
    EXPECT_EQ(settings.range(u"D366").text(), u"最後");
    EXPECT_EQ(settings.range(u"C21").value(), xl::Value(10.0));
    EXPECT_EQ(settings.range(u"C25").text(), u"使用しない");
    xl::Worksheet& guests = open(u"2.招待者一覧");
    // Every symbol in its place, as the comparison writes the list: 29 commas for thirty.
    EXPECT_EQ(guests.range(u"Z4").validation().formula1(),
              u"A,BBB"_s + QString(23, u',') + u"Z"_s + QString(5, u','));
    EXPECT_EQ(guests.range(u"Z3").validation().inputTitle(), u"引出物");
    EXPECT_EQ(inputMessage(guests, u"Z3"), u"案内");
}

TEST_F(SymbolEditorTest, GiftsOfATenSymbolMasterDoNotPage) {
    SymbolEditor& gifts = editorOf(SymbolKind::Gift);
    EXPECT_FALSE(gifts.pagingEnabled());
    gifts.nextPage(page());
    EXPECT_EQ(gifts.page(), 1);
}

TEST_F(SymbolEditorTest, VenueChangeRenewsSheet1sListsAndOnlyASaveMarksTheMaster) {
    SymbolEditor& venues = editorOf(SymbolKind::Venue);
    EXPECT_EQ(venues.entry(1).before, u"チャペル");
    venues.nextPage(page());
    venues.nextPage(page());
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(venues.change(page({{5, u"ホール二十五"_s}}), {}));
    EXPECT_EQ(open(u"6.式場・料理他").range(u"B61").text(), u"ホール二十五");
    xl::Worksheet& sheet1 = open(u"1.ご婚礼情報");
    for (QStringView cell : {u"D14", u"D17"})
        EXPECT_EQ(sheet1.range(cell).validation().formula1(), u"=式場名リスト");
    // The cancel discards, and the master is not marked as changed.
    prompt.answer(ui::Answer::Ok);
    EXPECT_TRUE(venues.cancel());
    EXPECT_FALSE(flags.venues);
    EXPECT_TRUE(savedMaster()->sheet(u"6.式場・料理他"_s)->range(u"B61").value().isEmpty());
}

TEST_F(SymbolEditorTest, TheEndsQuestionDecidesWhatIsSaved) {
    struct Case {
        bool change;
        std::optional<ui::Answer> answer;
        bool saved;
    };
    const Case cases[] = {
        {false, std::nullopt, false},
        {true, ui::Answer::Cancel, false},
        {true, ui::Answer::Ok, true},
    };
    for (const Case& c : cases) {
        flags = {};
        session.reset();
        SymbolEditor& venues = editorOf(SymbolKind::Venue);
        if (c.change) {
            prompt.answer(ui::Answer::Ok);
            venues.change(page({{1, u"新式場"_s}}), {});
        }
        if (c.answer)
            prompt.answer(*c.answer);
        EXPECT_TRUE(venues.end());
        EXPECT_EQ(flags.venues, c.saved);
        EXPECT_FALSE(session->isOpen());
        EXPECT_EQ(savedMaster()->sheet(u"6.式場・料理他"_s)->range(u"B37").text(),
                  c.saved ? u"新式場" : u"チャペル");
    }
}

TEST_F(SymbolEditorTest, AMasterClosedByHandIsReportedAtEachChange) {
    SymbolEditor& dishes = editorOf(SymbolKind::Dish);
    session->engine().workbook(1)->close(false);
    for (int attempt = 0; attempt < 2; ++attempt) {
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
        EXPECT_TRUE(dishes.change(page(), {}));
        EXPECT_EQ(prompt.messageTexts().last(),
                  u"マスタファイルが閉じられたか、異常が発生しました。\r\n\r\n処理を中断しますので"
                  u"、最初からやり直してください。");
    }
    EXPECT_FALSE(flags.dishes);
}

TEST_F(SymbolEditorTest, AConfirmationAnsweredCancelWritesNothing) {
    SymbolEditor& dishes = editorOf(SymbolKind::Dish);
    prompt.answer(ui::Answer::Cancel);
    EXPECT_FALSE(dishes.change(page({{1, u"新"_s}}), {}));
    EXPECT_EQ(open(u"6.式場・料理他").range(u"B4").text(), u"洋");
    EXPECT_FALSE(dishes.pendingChange());
}

} // namespace
