#include "features/imports/GuestListImport.h"

#include "TwoWorkbooks.h"
#include "features/imports/ImportTexts.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"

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

TEST_F(GuestListImportTest, RefusedNosAndAnUnknownVariantChangeNothing) {
    const struct {
        const char16_t *start, *end, *code;
        QStringView message;
    } cases[] = {
        {u"6", u"5", u"51", texts::kStartAfterEnd},
        {u"4", u"5", u"51", texts::kNoBelowFive},
        {u"x", u"5", u"51", texts::kBadStartNo},
        {u"5", u"7", u"52", texts::kUnknownFieldConfig},
        {u"5", u"7", u"", texts::kUnknownFieldConfig},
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

TEST_F(GuestListImportTest, AnImportBeyondTheNumberedRowsIsRefusedBeforeWriting) {
    GuestListImport dialog(view, books, settings(), imported);
    for (int i = 0; i < 4; ++i)
        prompt.answer(ui::Answer::Ok);
    EXPECT_TRUE(dialog.go(u"5"_s, u"7"_s));   // rows 13 to 15 of the numbered rows 4 to 20
    EXPECT_FALSE(dialog.go(u"5"_s, u"10"_s)); // rows 16 to 21
    EXPECT_EQ(prompt.messageTexts().back(), texts::kRowsShort.toString());
    EXPECT_TRUE(list(*edited).cells(16, 3).value().isEmpty());
    EXPECT_EQ(books.binds, books.releases);
}

} // namespace
