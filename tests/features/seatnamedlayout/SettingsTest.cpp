// The window's settings: what an event without them loads, which cell decides, the round trip
// through the event's cells, and the print window's fonts, which neither window changes for the
// other.

#include "SeatNamedFixture.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace seatnamedlayout::testing {
namespace {

namespace names = binding::names;

class SettingsTest : public SeatNamedFixture {
protected:
    SettingsTest() { makeEvent({}); }
    xl::Worksheet& shikijo() { return sheet(names::kShikijo); }
    xl::Worksheet& attributes() { return sheet(names::kTblZokusei); }
    Settings loadedSettings() { return loadSettings(*book, shikijo(), attributes()); }
    // The print window's twelve font cells, D173:D175, D177:D179, D181:D183, D185:D187.
    QStringList printFonts() {
        QStringList texts;
        for (int first : {173, 177, 181, 185})
            for (int row = first; row < first + 3; ++row)
                texts << shikijo().cells(row, 4).value().toString();
        return texts;
    }
    void writePrintFonts(const QString& name) {
        for (int first : {173, 177, 181, 185}) {
            shikijo().cells(first, 4).setValue(name);
            shikijo().cells(first + 1, 4).setValue(u"26"_s);
            shikijo().cells(first + 2, 4).setValue(u"太字"_s);
        }
    }
};

TEST_F(SettingsTest, AnEventWithoutSettingsLoadsTheDefaultsAndTheEventsNotation) {
    Settings s = loadedSettings();
    EXPECT_EQ(s.upperLine, UpperLine::Title);
    EXPECT_EQ(s.upperFont, (ui::FontBoxes{u"ＭＳ Ｐ明朝"_s, u"12"_s, u"標準"_s}));
    EXPECT_EQ(s.nameFont, (ui::FontBoxes{u"ＭＳ Ｐ明朝"_s, u"18"_s, u"標準"_s}));
    EXPECT_FALSE(s.whiteTitle);
    EXPECT_FALSE(s.whiteGuidance);
    EXPECT_EQ(s.offsets, Offsets{});
    shikijo().range(u"E136").setValue(u"フリガナ"_s);
    EXPECT_EQ(loadedSettings().upperLine, UpperLine::Reading);
}

TEST_F(SettingsTest, TheWindowsOwnChoiceWinsAndEachBackgroundFollowsItsCell) {
    shikijo().range(u"E136").setValue(u"フリガナ"_s);
    shikijo().range(u"D341").setValue(u"肩書き"_s);
    shikijo().range(u"D348").setValue(u"0"_s);
    shikijo().range(u"D349").setValue(1.0);
    const Settings s = loadedSettings();
    EXPECT_EQ(s.upperLine, UpperLine::Title);
    EXPECT_FALSE(s.whiteTitle);
    EXPECT_TRUE(s.whiteGuidance);
}

TEST_F(SettingsTest, StoredSettingsLoadAsTheyWereStored) {
    Settings s;
    s.upperLine = UpperLine::Reading;
    s.upperFont = {u"ＭＳ ゴシック"_s, u"10.5"_s, u"太字 斜体"_s};
    s.nameFont = {u"=HYPERLINK(\"x\")"_s, u"20"_s, u"斜体"_s}; // stored as typed, never a formula
    s.whiteTitle = true;
    s.whiteGuidance = false;
    s.offsets = {-10, 10, 3, -4};
    storeSettings(s, shikijo(), attributes());
    EXPECT_EQ(loadedSettings(), s);
    EXPECT_EQ(shikijo().range(u"D341").value().toString(), u"フリガナ"_s);
    EXPECT_EQ(attributes().range(u"DK4").value().toString(), u"DX"_s);
    EXPECT_EQ(attributes().range(u"DN4").value().toString(), u"DV"_s);
    EXPECT_FALSE(shikijo().range(u"D345").hasFormula());
}

TEST_F(SettingsTest, NeitherWindowChangesTheOthersFonts) {
    writePrintFonts(u"ＭＳ 明朝"_s);
    const QStringList before = printFonts();
    Settings mine;
    mine.upperFont = {u"游ゴシック"_s, u"9"_s, u"標準"_s};
    mine.nameFont = {u"游明朝"_s, u"22"_s, u"太字"_s};
    mine.whiteGuidance = true;
    storeSettings(mine, shikijo(), attributes());
    EXPECT_EQ(printFonts(), before);
    // The print window stores its fonts: this window loads its own again.
    writePrintFonts(u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(loadedSettings(), mine);
}

TEST_F(SettingsTest, AnOffsetOutsideTheScrollBarsEndsTheLoadWithTheWarning) {
    for (const xl::Value& bad : {xl::Value(11.0), xl::Value(u"左"_s)}) {
        attributes().range(u"DK5").setValue(bad);
        prompt.answer(ui::Answer::Ok);
        controller = std::make_unique<SeatNamedLayout>(seatBook(), prompt);
        EXPECT_FALSE(controller->load());
        ASSERT_FALSE(prompt.messageTexts().isEmpty());
        EXPECT_EQ(prompt.messageTexts().back(), ui::fileClosedMessage());
    }
    attributes().range(u"DK5").setValue(u"-3"_s);
    EXPECT_EQ(loadedSettings().offsets.left, -3);
}

// A cancelled dialog writes back the font it opened with: the name, the size in its plain form
// and one of the four style words.
TEST_F(SettingsTest, TheFontDialogOpensOnTheBoxesAndACancelWritesThemBackPlain) {
    SeatNamedLayout& c = loaded();
    c.settings().upperFont = {u"ＭＳ 明朝"_s, u"10.50"_s, u"太字 "_s};
    c.settings().nameFont = {u"ＭＳ 明朝"_s, u""_s, u"標準"_s};
    prompt.answerCancel();
    c.chooseFont(FontRole::Upper);
    EXPECT_EQ(c.settings().upperFont, (ui::FontBoxes{u"ＭＳ 明朝"_s, u"10.5"_s, u"標準"_s}));
    QFont chosen(u"ＭＳ ゴシック"_s);
    chosen.setPointSizeF(14);
    chosen.setItalic(true);
    prompt.answerFont(chosen);
    c.chooseFont(FontRole::Name);
    EXPECT_EQ(c.settings().nameFont, (ui::FontBoxes{u"ＭＳ ゴシック"_s, u"14"_s, u"斜体"_s}));
}

} // namespace
} // namespace seatnamedlayout::testing
