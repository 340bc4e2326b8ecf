#include "features/imports/GuestListImport.h"

#include "TwoWorkbooks.h"
#include "features/imports/ImportTexts.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/model/Names.h"

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

struct RecordingView : GuestListImportView {
    void showStep(int s) override { step = s; }
    void setNos(const QString& s, const QString& e) override { start = s, end = e; }
    void fileClosed() override { ++fileClosedCount; }
    void closeDialog() override { closed = true; }
    int step = 1;
    QString start, end;
    int fileClosedCount = 0;
    bool closed = false;
};

// The two workbooks, bound and released as counted.
struct FixtureBooks : GuestListImportBooks {
    explicit FixtureBooks(imports::testing::TwoWorkbooks& books)
        : books_(books) {}
    xl::Worksheet& bindSourceList() override {
        ++binds;
        return *books_.source->sheet(2);
    }
    GuestImportSheets bindBoth() override {
        ++binds;
        return {*books_.source->sheet(2), *books_.edited->sheet(2), *books_.edited->sheet(1)};
    }
    void release() override { ++releases; }
    void closeSource() override { books_.source->close(false); }
    imports::testing::TwoWorkbooks& books_;
    int binds = 0, releases = 0;
};

class GuestListImportTest : public imports::testing::TwoWorkbooks {
protected:
    GuestListImportSettings settings() const {
        GuestListImportSettings s{form, source->name(), u"担当"_s};
        s.now = [] {
            return QDateTime(QDate(2026, 6, 1), QTime(10, 0));
        };
        return s;
    }
    RecordingView view;
    FixtureBooks books{*this};
    bool imported = false;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
};

TEST_F(GuestListImportTest, NextOffersTheSourcesNosAndGoImportsAfterTheConfirmation) {
    GuestListImport dialog(view, books, settings(), imported);
    dialog.next();
    EXPECT_EQ(view.step, 2);
    EXPECT_EQ(view.start, u"5"_s);
    EXPECT_EQ(view.end, u"7"_s);
    prompt.answer(ui::Answer::Cancel);
    EXPECT_FALSE(dialog.go(view.start, view.end));
    EXPECT_FALSE(imported);
    EXPECT_TRUE(list(*edited).cells(13, 3).value().isEmpty());
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_TRUE(dialog.go(view.start, view.end));
    EXPECT_TRUE(imported);
    EXPECT_EQ(list(*edited).cells(15, 3).value(), xl::Value(u"丙"_s));
    EXPECT_EQ(prompt.messageTexts().back(), texts::kImportDone.toString());
    EXPECT_EQ(books.binds, books.releases);
    dialog.end();
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(app.findWorkbook(u"元.xlsx"_s), nullptr);
}

TEST_F(GuestListImportTest, RefusedNosChangeNothing) {
    const struct {
        const char16_t *start, *end, *code;
        QStringView message;
    } cases[] = {
        {u"6", u"5", u"51", texts::kStartAfterEnd},
        {u"4", u"5", u"51", texts::kNoBelowFive},
        {u"x", u"5", u"51", texts::kBadStartNo},
    };
    for (const auto& c : cases) {
        form.fieldConfigCode = QString::fromUtf16(c.code);
        GuestListImport dialog(view, books, settings(), imported);
        prompt.answer(ui::Answer::Ok);
        EXPECT_FALSE(dialog.go(QString::fromUtf16(c.start), QString::fromUtf16(c.end)));
        EXPECT_EQ(prompt.messageTexts().back(), c.message.toString());
    }
    EXPECT_FALSE(imported);
    EXPECT_EQ(books.binds, 0);
    EXPECT_TRUE(list(*edited).cells(13, 3).value().isEmpty());
}

// Whether column D of sheet 1 holds a history line containing `text`.
bool hasHistoryLine(xl::Worksheet& sheet1, const QString& text) {
    for (int row = 1; row <= 300; ++row)
        if (sheet1.cells(row, 4).value().toString().contains(text))
            return true;
    return false;
}

// Guests beyond the numbered rows lengthen the list as the rows command does (formulas of the
// last row, numbers, names, history); a list that would reach row 10,000 is refused before
// anything is written.
TEST_F(GuestListImportTest, AnImportBeyondTheNumberedRowsLengthensTheList) {
    xl::Worksheet& to = list(*edited);
    to.cells(20, 2).setFormula(u"=A20*2"_s);
    to.cells(20, 6).setLiteral(u"最終行の値"_s);
    GuestListImport dialog(view, books, settings(), imported);
    for (int i = 0; i < 4; ++i)
        prompt.answer(ui::Answer::Ok);
    EXPECT_TRUE(dialog.go(u"5"_s, u"7"_s)); // rows 13 to 15 of the numbered rows 4 to 20
    EXPECT_FALSE(hasHistoryLine(sheet1(*edited), u"行追加しました"_s));
    EXPECT_TRUE(dialog.go(u"5"_s, u"10"_s)); // rows 16 to 21: one row more
    EXPECT_EQ(to.cells(18, 3).value(), xl::Value(u"丙"_s));
    EXPECT_EQ(to.cells(21, 1).value(), xl::Value(18.0));
    EXPECT_EQ(to.cells(21, 2).formulaR1C1(), u"=RC[-1]*2");
    EXPECT_TRUE(to.cells(21, 6).value().isEmpty()) << "no guest's entry is copied";
    EXPECT_TRUE(to.cells(22, 1).value().isEmpty());
    const xl::Name* ids = edited->names().find(u"招待者ID"_s);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->refersToR1C1(), u"='2.招待者一覧'!R4C1:R21C1");
    EXPECT_TRUE(hasHistoryLine(
        sheet1(*edited),
        u"「2.招待者一覧」ｼｰﾄ　に　1　行追加しました。最終行は　18　行になりました。"_s));

    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_FALSE(dialog.go(u"5"_s, u"9990"_s)); // would end in row 10,011
    EXPECT_EQ(prompt.messageTexts().back(), texts::kRowsShort.toString());
    EXPECT_TRUE(to.cells(22, 1).value().isEmpty());
    EXPECT_EQ(ids->refersToR1C1(), u"='2.招待者一覧'!R4C1:R21C1");
    EXPECT_EQ(books.binds, books.releases);
}

} // namespace
