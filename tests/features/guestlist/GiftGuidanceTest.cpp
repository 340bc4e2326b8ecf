// The gift guidance on a workbook: loaded from the gift-set table and the stored input message,
// written as the gift column's validations, refused whole when too long, the guest list
// protected again either way.

#include "features/guestlist/GiftGuidance.h"

#include "GuestListFixture.h"
#include "features/guestlist/GuestListTexts.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace guestlist {
namespace {

class GiftGuidanceTest : public ::testing::Test {
protected:
    GiftGuidanceTest() {
        guestBook.addGuests(60);
        xl::Worksheet& venue = *guestBook.venue;
        venue.range(u"E19").setValue(2); // names in column F
        venue.range(u"B21").setValue(u"A"_s);
        venue.range(u"B22").setValue(u"B"_s);
        venue.range(u"F21").setValue(u"松"_s);
        xl::Worksheet& summary = *guestBook.summary;
        summary.range(u"H7").setValue(u"A"_s);
        summary.range(u"I7").setValue(u"菓子"_s);
        summary.range(u"J7").setValue(u"皿"_s);
        summary.range(u"H8").setValue(u"B"_s);
        summary.range(u"I8").setValue(u"茶"_s);
        book.guests = guestBook.guests.get();
        book.venue = guestBook.venue.get();
        book.summary = guestBook.summary.get();
        book.guestListPassword = u"pw"_s;
        xl::ProtectOptions options;
        options.password = book.guestListPassword;
        guestBook.guests->protect(options);
    }
    xl::Range giftHeader() const { return guestBook.guests->cells(3, guestBook.columns.gift()); }

    testing::GuestBook guestBook;
    GiftGuidanceBook book;
    ui::testing::ScriptedPrompt prompt;
};

TEST_F(GiftGuidanceTest, loadBuildsTheGuidanceAndTheChangeWritesBothValidations) {
    const std::optional<GiftGuidanceContent> content = loadGiftGuidance(book, guestBook.columns);
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->before.isEmpty());
    EXPECT_EQ(content->symbolList, u"A,B,,,,,,,,"_s);
    EXPECT_EQ(content->names.value(0), u"松"_s);
    EXPECT_EQ(content->after,
              texts::kGuidanceHeading.toString() + u"\r\n\r\nA：　菓子　皿\r\nB：　茶\r\n"_s);
    EXPECT_TRUE(guestBook.guests->protectContents());

    GiftGuidanceContent edited = *content;
    edited.names[1] = u"竹"_s;
    ASSERT_TRUE(applyGiftGuidance(book, guestBook.columns, edited, prompt));
    EXPECT_EQ(guestBook.venue->range(u"F22").value(), xl::Value(u"竹"_s));
    const QString stored = texts::kGuidanceHeading.toString() + u"\n\nA：　菓子　皿\nB：　茶\n"_s;
    EXPECT_EQ(giftHeader().validation().inputMessage(), stored);
    EXPECT_EQ(giftHeader().validation().inputTitle(), u"引出物"_s);
    const int gift = guestBook.columns.gift();
    // The guests are numbered down to row 63: the list reaches row 64.
    EXPECT_EQ(guestBook.guests->cells(64, gift).validation().formula1(), u"A,B,,,,,,,,"_s);
    EXPECT_EQ(guestBook.guests->cells(4, gift).validation().inputMessage(), stored);
    EXPECT_THROW(guestBook.guests->cells(65, gift).validation().formula1(), xl::Error);
    EXPECT_TRUE(guestBook.guests->protectContents());

    // Loading again shows the stored guidance in the window's form.
    const std::optional<GiftGuidanceContent> again = loadGiftGuidance(book, guestBook.columns);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->before, content->after);
}

TEST_F(GiftGuidanceTest, aGuidanceBeyondTheInputMessageLimitChangesNothing) {
    std::optional<GiftGuidanceContent> content = loadGiftGuidance(book, guestBook.columns);
    ASSERT_TRUE(content);
    content->after = QString(256, u'x');
    content->names[0] = u"梅"_s;
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(applyGiftGuidance(book, guestBook.columns, *content, prompt));
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kGuidanceTooLong.toString()});
    EXPECT_EQ(guestBook.venue->range(u"F21").value(), xl::Value(u"松"_s));
    EXPECT_THROW(giftHeader().validation().inputMessage(), xl::Error);
    EXPECT_TRUE(guestBook.guests->protectContents());
}

TEST_F(GiftGuidanceTest, anEmptiedGuidanceRemovesTheHeadersValidationAndKeepsTheList) {
    std::optional<GiftGuidanceContent> content = loadGiftGuidance(book, guestBook.columns);
    ASSERT_TRUE(content);
    content->after.clear();
    ASSERT_TRUE(applyGiftGuidance(book, guestBook.columns, *content, prompt));
    EXPECT_THROW(giftHeader().validation().inputMessage(), xl::Error);
    const xl::Range firstGuest = guestBook.guests->cells(4, guestBook.columns.gift());
    EXPECT_EQ(firstGuest.validation().formula1(), u"A,B,,,,,,,,"_s);
    EXPECT_TRUE(firstGuest.validation().inputMessage().isEmpty());
}

} // namespace
} // namespace guestlist
