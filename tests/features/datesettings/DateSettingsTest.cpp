// The date settings of the installed demo wedding and of the installed wedding master, changed
// through the controller with the scripted prompt.
#include "features/datesettings/DateSettings.h"

#include "EventFixture.h"
#include "features/datesettings/DateSettingsTexts.h"
#include "workbook/binding/ProtectionShapes.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Phonetics.h"
#include "xl/model/Range.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using binding::Sheet;
using datesettings::Option;

namespace datesettings_testing {
namespace {

namespace texts = datesettings::texts;

struct RecordingSettingsView : datesettings::DateSettingsView {
    void refresh() override { ++refreshes; }
    void setButtonsEnabled(bool on) override { buttons.push_back(on); }
    void closeWindow() override { closed = true; }
    int refreshes = 0;
    std::vector<bool> buttons;
    bool closed = false;
};

class DateSettingsTest : public InstalledBookTest {
protected:
    datesettings::DateSettings& settingsOf(datesettings::Target target) {
        datesettings::DateSettingsCollaborators c;
        if (target == datesettings::Target::EditedFile) {
            c.appendHistory = [this](const QString& message) {
                appendHistory(message);
            };
            c.readingRowChanged = [this](bool on) {
                readingRows.push_back(on);
            };
            c.release = [this] {
                bindings.hensyuuFileNothing();
                released = true;
            };
        } else {
            c.release = [this] {
                bindings.orgFileNothingMent();
                released = true;
            };
            c.closeMaster = [this](bool save) {
                closes.push_back(save);
            };
            c.masterChanged = &masterChanged;
            c.settingsPassword = installedPasswords().password(installation::SheetRole::Settings);
        }
        c.formKanriNo = formKanriNo;
        settings_ = std::make_unique<datesettings::DateSettings>(target, *bound, c);
        settings_->setView(&view);
        return *settings_;
    }
    datesettings::DateSettings& openedEvent() {
        openEvent();
        datesettings::DateSettings& s = settingsOf(datesettings::Target::EditedFile);
        EXPECT_TRUE(s.open());
        return s;
    }
    QString venueText(const QString& cell) { return sheet(Sheet::Shikijo).range(cell).text(); }
    QString formatOf(Sheet s, const QString& cell) { return sheet(s).range(cell).numberFormat(); }

    RecordingSettingsView view;
    std::vector<bool> readingRows;
    std::vector<bool> closes;
    bool released = false;
    bool masterChanged = false;
    QString formKanriNo;

private:
    std::unique_ptr<datesettings::DateSettings> settings_;
};

// Every build fills the collaborators of the dialog's target: an empty one is refused where the
// controller is built, not when a command reaches it.
TEST_F(DateSettingsTest, AnEmptyCollaboratorOfTheTargetIsRefusedWhereTheDialogIsBuilt) {
    using datesettings::DateSettingsCollaborators;
    using datesettings::Target;
    openEvent();
    bool changed = false;
    const auto complete = [&changed](Target target) {
        DateSettingsCollaborators c;
        c.release = [] {
        };
        if (target == Target::EditedFile) {
            c.appendHistory = [](const QString&) {
            };
            c.readingRowChanged = [](bool) {
            };
        } else {
            c.closeMaster = [](bool) {
            };
            c.masterChanged = &changed;
        }
        return c;
    };
    using Clear = void (*)(DateSettingsCollaborators&);
    const struct Case {
        const char* what;
        Target target;
        Clear clear;
    } cases[] = {{"history", Target::EditedFile,
                  [](DateSettingsCollaborators& c) {
                      c.appendHistory = nullptr;
                  }},
                 {"reading row", Target::EditedFile,
                  [](DateSettingsCollaborators& c) {
                      c.readingRowChanged = nullptr;
                  }},
                 {"edited release", Target::EditedFile,
                  [](DateSettingsCollaborators& c) {
                      c.release = nullptr;
                  }},
                 {"master release", Target::Master,
                  [](DateSettingsCollaborators& c) {
                      c.release = nullptr;
                  }},
                 {"master close", Target::Master,
                  [](DateSettingsCollaborators& c) {
                      c.closeMaster = nullptr;
                  }},
                 {"master flag", Target::Master, [](DateSettingsCollaborators& c) {
                      c.masterChanged = nullptr;
                  }}};
    for (const Case& c : cases) {
        DateSettingsCollaborators given = complete(c.target);
        c.clear(given);
        EXPECT_THROW(datesettings::DateSettings(c.target, *bound, given), std::invalid_argument)
            << c.what;
    }
    for (Target target : {Target::EditedFile, Target::Master})
        EXPECT_NO_THROW(datesettings::DateSettings(target, *bound, complete(target)));
}

TEST_F(DateSettingsTest, OpeningShowsTheEventsSettings) {
    datesettings::DateSettings& s = openedEvent();
    EXPECT_EQ(s.formatPosition(), 3); // ④平成yy年m月d日
    EXPECT_EQ(s.dayText(), u"7");
    EXPECT_EQ(s.position(Option::Warning), 0);
    EXPECT_EQ(s.position(Option::ReadingRow), 0);
    EXPECT_EQ(readingRows, std::vector<bool>{false});
    EXPECT_FALSE(s.receptionText().isEmpty());
    EXPECT_TRUE(s.receptionText().contains(u"年")) << s.receptionText().toStdString();
    EXPECT_FALSE(s.applied());
}

// The seat-input sheet's date is the generator's "=挙式日": an empty ceremony date is 0, which the
// new format showed as "明治33年1月0日".
TEST_F(DateSettingsTest, AnEmptyDateOnTheSeatInputSheetShowsEmptyInEveryFormat) {
    datesettings::DateSettings& s = openedEvent();
    sheet(Sheet::Sekiji).range(u"I7"_s).setValue(0.0);
    for (int format : {2, 3, 6}) { // ③ and ④ in eras, ⑦yyyy/mm/dd
        s.chooseFormat(format);
        prompt.answer(ui::Answer::Ok);
        s.change();
        EXPECT_EQ(sheet(Sheet::Sekiji).range(u"I7"_s).text(), QString())
            << formatOf(Sheet::Sekiji, u"I7"_s).toStdString();
    }
    sheet(Sheet::Sekiji).range(u"I7"_s).setValue(46388.0); // 2027-01-01
    EXPECT_TRUE(sheet(Sheet::Sekiji).range(u"I7"_s).text().contains(u"2027"_s));
}

TEST_F(DateSettingsTest, ChangeWritesEverySettingTheDateFormatsTheReadingsAndAHistoryLine) {
    datesettings::DateSettings& s = openedEvent();
    const qsizetype linesBefore = historyMessages().size();
    s.chooseFormat(6); // ⑦yyyy/mm/dd
    s.typeDays(u"1.5"_s);
    s.leaveDays();
    s.choose(Option::KanaType, 1);
    s.choose(Option::Baisyaku, 1);
    s.choose(Option::Relation, 1);
    s.choose(Option::Warning, 1);
    prompt.answer(ui::Answer::Ok);
    s.change();
    EXPECT_TRUE(s.applied()) << prompt.messageTexts().join(u'|').toStdString();
    // The whole number the dialog computed with.
    EXPECT_EQ(sheet(Sheet::Shikijo).range(u"D73"_s).value(), xl::Value(2.0));
    EXPECT_EQ(venueText(u"D77"_s), u"⑦yyyy/mm/dd");
    EXPECT_EQ(venueText(u"D75"_s), u"ＯＦＦ");
    EXPECT_EQ(venueText(u"E106"_s), u"媒妁");
    EXPECT_EQ(venueText(u"O35"_s), u"表示");
    EXPECT_EQ(venueText(u"F320"_s), u"ひらがな");
    EXPECT_EQ(venueText(u"G322"_s), u"ＯＦＦ");
    EXPECT_EQ(formatOf(Sheet::Kihon, u"D12"_s), u"yyyy/mm/dd");
    EXPECT_EQ(formatOf(Sheet::Kihon, u"I2"_s), u"\"入\"\"力\"\"締\"\"日\"!:yyyy/mm/dd");
    EXPECT_EQ(formatOf(Sheet::Kihon, u"I20"_s), u"yyyy/mm/dd \"現\"\"在\"");
    EXPECT_EQ(formatOf(Sheet::Syukei, u"H1"_s), u"\"披露宴日\"!: yyyy/mm/dd");
    for (auto [s2, cell] : {std::pair{Sheet::Sekifuda, u"C3"_s},
                            {Sheet::Shikijo, u"D71"_s},
                            {Sheet::Shikijo, u"F73"_s},
                            {Sheet::Shinzoku, u"I3"_s},
                            {Sheet::Uketsuke, u"J3"_s},
                            {Sheet::Syukuhaku, u"I3"_s}})
        EXPECT_EQ(formatOf(s2, cell), u"yyyy/mm/dd") << cell.toStdString();
    // The demo's seat-input sheet was built with its design recorded: I7 is a date too.
    EXPECT_EQ(formatOf(Sheet::Sekiji, u"I7"_s), u"yyyy/mm/dd;;;@");
    // The readings in hiragana and their headings.
    for (const QString& cell : {u"C5"_s, u"G5"_s, u"C8"_s, u"G8"_s})
        EXPECT_EQ(sheet(Sheet::Kihon).range(cell).text(), u"ふりがな") << cell.toStdString();
    EXPECT_EQ(sheet(Sheet::Syoutai).range(u"F3"_s).text(), u"ふりがな");
    EXPECT_EQ(sheet(Sheet::Shinzoku).range(u"D54"_s).text(), u"ふりがな");
    EXPECT_EQ(sheet(Sheet::Syukuhaku).range(u"F37"_s).text(), u"ふりがな");
    EXPECT_EQ(sheet(Sheet::Kihon).range(u"D6"_s).phonetics().characterType(),
              xl::PhoneticCharacterType::Hiragana);
    const QStringList lines = historyMessages();
    ASSERT_EQ(lines.size(), linesBefore + 1);
    EXPECT_EQ(lines.back(), texts::kHistoryChanged);
    // Ending without a change of the seat-input layout's options asks for no redraw.
    s.end();
    EXPECT_TRUE(released);
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(prompt.records().size(), 1u);
}

// The lodging roster's date takes the format where its roster command writes it: F4 in the paged
// layout of forms "10" and "200" (the installation's), B1 in form "110", I3 in the others. (The
// cell by the form number is this program's; see docs/decisions.md, "The date settings format the
// lodging roster's date where it stands" and "The lodging roster's date stands below its title".)
TEST_F(DateSettingsTest, TheLodgingRostersDateTakesTheFormatInTheLayoutOfTheFormNumber) {
    openEvent();
    const struct {
        QString form, cell;
        int choice; // ⑦yyyy/mm/dd or ⑧yyyy/m/d, each unlike the cell's format before
        QString format;
    } cases[] = {{u"200"_s, u"F4"_s, 6, u"yyyy/mm/dd"_s},
                 {u"110"_s, u"B1"_s, 7, u"yyyy/m/d"_s},
                 {u"10"_s, u"F4"_s, 6, u"yyyy/mm/dd"_s},
                 {u"0"_s, u"I3"_s, 7, u"yyyy/m/d"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        formKanriNo = c.form;
        datesettings::DateSettings& s = settingsOf(datesettings::Target::EditedFile);
        ASSERT_TRUE(s.open());
        s.chooseFormat(c.choice);
        prompt.answer(ui::Answer::Ok);
        s.change();
        EXPECT_EQ(formatOf(Sheet::Syukuhaku, c.cell).toStdString(), c.format.toStdString());
    }
}

TEST_F(DateSettingsTest, TheRecomputedDeadlineIsShownInTheOpeningFormatUntilTheNextChoice) {
    datesettings::DateSettings& s = openedEvent(); // the demo opens in ④ (an era date)
    s.chooseFormat(6);                             // ⑦yyyy/mm/dd
    EXPECT_EQ(s.deadlineText()[4], u'/');
    s.typeDays(u"5"_s);
    s.leaveDays();
    const QString fiveDays = s.deadlineText();
    EXPECT_TRUE(fiveDays.contains(u"年") && !fiveDays.contains(u'/')) << fiveDays.toStdString();
    EXPECT_EQ(s.receptionText()[4], u'/');
    // The next choice shows the recomputed deadline in the chosen format.
    s.chooseFormat(0); // ①yyyy年mm月dd日
    EXPECT_EQ(s.deadlineText().size(), 11);
    EXPECT_NE(s.deadlineText(), fiveDays);
    s.chooseFormat(6);
    s.typeDays(u"-3"_s);
    s.leaveDays();
    EXPECT_TRUE(s.deadlineText().contains(u"年")) << s.deadlineText().toStdString();
}

TEST_F(DateSettingsTest, ALetterInTheDayCountIsRefusedAndTheOpeningCountComesBack) {
    datesettings::DateSettings& s = openedEvent();
    const QString deadline = s.deadlineText();
    s.typeDays(u"x"_s);
    prompt.answer(ui::Answer::Ok);
    s.leaveDays();
    EXPECT_EQ(s.dayText(), u"7");
    EXPECT_EQ(s.deadlineText(), deadline);
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(prompt.messageTexts()[0].startsWith(texts::kNotANumber1));
}

TEST_F(DateSettingsTest, CancelAtTheQuestionWritesNothing) {
    datesettings::DateSettings& s = openedEvent();
    const qsizetype lines = historyMessages().size();
    s.chooseFormat(0);
    prompt.answer(ui::Answer::Cancel);
    s.change();
    EXPECT_EQ(venueText(u"D77"_s), u"④平成yy年m月d日");
    EXPECT_EQ(historyMessages().size(), lines);
    EXPECT_FALSE(s.applied());
}

TEST_F(DateSettingsTest, AChangedTitleLineAsksForTheSeatSheetToBeRedrawn) {
    datesettings::DateSettings& s = openedEvent();
    s.choose(Option::TitleLine, 1);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    s.change();
    EXPECT_EQ(venueText(u"E136"_s), u"フリガナ");
    s.end();
    ASSERT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_TRUE(prompt.messageTexts()[1].startsWith(texts::kRedraw1));
}

TEST_F(DateSettingsTest, AWorkbookWithoutADayCountIsRefusedAsAnOlderVersion) {
    openEvent();
    sheet(Sheet::Shikijo).range(u"D73"_s).setValue(xl::Value());
    datesettings::DateSettings& s = settingsOf(datesettings::Target::EditedFile);
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(s.open());
    EXPECT_TRUE(prompt.messageTexts()[0].startsWith(texts::kOldEdited1));
    EXPECT_TRUE(released);
    EXPECT_TRUE(view.closed);
}

TEST_F(DateSettingsTest, TheMasterGetsItsReadingRowsAndItsFlagFollowsSaveAndDiscard) {
    openMaster();
    // The installed master has its reading rows; a master of an older layout lacks them.
    EXPECT_EQ(venueText(u"F320"_s), u"カタカナ");
    EXPECT_EQ(venueText(u"A320"_s), u"⑮");
    xl::Worksheet& venue = sheet(Sheet::Shikijo);
    const QString password = installedPasswords().password(installation::SheetRole::Settings);
    venue.unprotect(password);
    venue.range(u"A320:G322"_s).clear();
    venue.protect(binding::bindProtection(password, bindings.version));
    datesettings::DateSettings& s = settingsOf(datesettings::Target::Master);
    ASSERT_TRUE(s.open());
    EXPECT_EQ(s.position(Option::KanaType), 0);
    const QStringList history = historyMessages();
    s.choose(Option::KanaType, 1);
    s.choose(Option::ReadingRow, 1);
    prompt.answer(ui::Answer::Ok);
    s.change();
    EXPECT_TRUE(masterChanged) << prompt.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(venueText(u"A320"_s), u"⑮");
    EXPECT_EQ(venueText(u"B322"_s), u"席次入力シートにフリガナ行を追加する");
    EXPECT_EQ(venueText(u"F320"_s), u"ひらがな");
    EXPECT_EQ(venueText(u"G322"_s), u"ＯＮ");
    EXPECT_TRUE(sheet(Sheet::Shikijo).range(u"F320"_s).mergeCells());
    EXPECT_EQ(sheet(Sheet::Shikijo).range(u"G322"_s).validation().formula1(), u"ＯＦＦ,ＯＮ");
    EXPECT_EQ(historyMessages(), history); // the master keeps no history of its own
    EXPECT_TRUE(readingRows.empty());
    // Discarded: the flag goes back to what the opening found, so the end of work announces no
    // master that was never saved.
    prompt.answer(ui::Answer::Ok);
    s.cancel();
    EXPECT_FALSE(masterChanged);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_TRUE(view.closed);
}

TEST_F(DateSettingsTest, SaveAndEndAsksWhileTheFlagIsOn) {
    openMaster();
    masterChanged = true; // a change saved in an earlier opening
    datesettings::DateSettings& s = settingsOf(datesettings::Target::Master);
    ASSERT_TRUE(s.open());
    prompt.answer(ui::Answer::Cancel);
    s.end();
    EXPECT_TRUE(masterChanged); // the earlier saved change is still to be announced
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_TRUE(prompt.messageTexts()[0].startsWith(texts::kSaveMaster1));
}

TEST_F(DateSettingsTest, SaveAndEndSavesAnAppliedMaster) {
    openMaster();
    datesettings::DateSettings& s = settingsOf(datesettings::Target::Master);
    ASSERT_TRUE(s.open());
    s.chooseFormat(0);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    s.change();
    s.end();
    EXPECT_TRUE(masterChanged);
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_EQ(book->sheet(u"6.式場・料理他"_s)->range(u"D77"_s).text(), u"①yyyy年mm月dd日");
}

} // namespace
} // namespace datesettings_testing
