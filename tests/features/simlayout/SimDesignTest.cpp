#include "SimLayoutFixture.h"
#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;
using namespace simlayout;
using binding::names::kKihonWedding;
using ui::Answer;

namespace simlayout_testing {
namespace {

class DesignTest : public SimLayoutTest {
protected:
    DesignTest() {
        event.sheet(kKihonWedding).range(u"I18").setValue(3);
        event.sheet(kKihonWedding).range(u"I19").setValue(8);
        xl::Worksheet& settingsSheet = event.sheet(binding::names::kShikijo);
        for (int k = 0; k < 3; ++k)
            settingsSheet.cells(4 + k, 28).setValue(6 + 2 * k);
        environment->sheet(1)->range(u"D201").setValue(3);
        collaborators.openArrangement = [this](const DesignResult& r) {
            results.push_back(r);
        };
        collaborators.chooseLayoutSource = [] {
            return std::shared_ptr<xl::Workbook>(); // the planner chose none
        };
    }
    SimDesign& design() {
        if (!design_) {
            design_ =
                std::make_unique<SimDesign>(bindings, DesignInputs{8, 3, 2, 2}, collaborators);
            bindings.hensyuuFileSet();
            design_->load();
        }
        return *design_;
    }
    DesignCollaborators collaborators;
    std::vector<DesignResult> results;

private:
    std::unique_ptr<SimDesign> design_;
};

TEST_F(DesignTest, LoadShowsTheWizardsResultAndTheEventsSettings) {
    const DesignFields& f = design().fields();
    EXPECT_EQ(f.simChairs, u"8"_s);
    EXPECT_EQ(f.simGroom, u"3"_s);
    EXPECT_EQ(f.simBride, u"2"_s);
    EXPECT_EQ(f.tableCount, u"3"_s);
    EXPECT_EQ(f.chairs, u"8"_s);
    EXPECT_EQ(f.chairChoices, (QStringList{u"6"_s, u"8"_s, u"10"_s}));
    EXPECT_FALSE(f.formal);
    EXPECT_EQ(f.color, 3);
    EXPECT_EQ(f.font, 2);
    EXPECT_EQ(store().range(u"T1").text(), u"座席表示"_s);
}

TEST_F(DesignTest, OkChecksTheTableCountAndTheChairs) {
    const QString negative = texts::kTableCountNegative.toString();
    const QString odd = texts::kChairsOdd.toString();
    const struct {
        QString tables, chairs;
        QStringList messages;
    } cases[] = {
        {u"0"_s, u"20"_s, {}},
        {u"-1"_s, u"20"_s, {negative}},
        {u"-1"_s, u"21"_s, {negative, odd}},
        {u"abc"_s, u"20"_s, {texts::kTableCountInvalid.toString()}},
        {u"3"_s, u""_s, {texts::kChairsInvalid.toString()}},
        {u"3"_s, u"abc"_s, {texts::kChairsInvalid.toString()}},
        {u"3"_s, u"1"_s, {odd}},
        {u"3"_s, u"41"_s, {odd}},
        {u"3"_s, u"0"_s, {texts::kChairsBelowTwo.toString()}},
        {u"3"_s, u"42"_s, {texts::kChairsAboveForty.toString()}},
        {u"3"_s, u"2"_s, {}},
        {u"3"_s, u"40"_s, {}},
        {u"3"_s, u"1.6"_s, {texts::kChairsBelowTwo.toString()}}, // 2 as a whole number
        {u"3"_s, u"40.4"_s, {texts::kChairsAboveForty.toString()}},
        // A fraction is refused where the original stored it on sheet 1 (decisions.md: "The
        // simulation's design refuses fractional chairs").
        {u"3"_s, u"39.6"_s, {texts::kChairsInvalid.toString()}},
        {u"3"_s, u"2.4"_s, {texts::kChairsInvalid.toString()}},
        {u""_s, u"20"_s, {texts::kInitialValues.toString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.tables + u" tables, "_s + c.chairs + u" chairs"_s).toStdString());
        prompt.clear();
        results.clear();
        event.sheet(kKihonWedding).range(u"I19").setValue(8);
        design().fields().tableCount = c.tables;
        design().fields().chairs = c.chairs;
        for (int k = 0; k < c.messages.size(); ++k)
            prompt.answer(Answer::Ok);
        const bool accepted = design().ok();
        EXPECT_EQ(prompt.messageTexts(), c.messages);
        EXPECT_EQ(accepted, c.messages.isEmpty());
        EXPECT_EQ(results.size(), c.messages.isEmpty() ? 1u : 0u);
        if (c.messages.isEmpty())
            EXPECT_EQ(event.sheet(kKihonWedding).range(u"I19").text(), c.chairs);
        else
            EXPECT_EQ(event.sheet(kKihonWedding).range(u"I19").value().number(), 8);
    }
}

TEST_F(DesignTest, OkStoresTheDesignAndPassesTheFormalRows) {
    design().fields().color = 2;
    design().fields().seatNumbers = false;
    design().fields().font = 1;
    design().fields().formal = true;
    ASSERT_TRUE(design().ok());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].design, 12);
    EXPECT_EQ(results[0].templateSet, 1);
    EXPECT_EQ(results[0].seatNumbers, 0);
    EXPECT_EQ(results[0].openMode, 1) << "the formal-dinner rows are passed on";
    EXPECT_EQ(store().range(u"S2").value().number(), 2);
    EXPECT_EQ(store().range(u"T2").value().number(), 0);
    EXPECT_EQ(environment->sheet(1)->range(u"D201").value().number(), 2);
    EXPECT_EQ(environment->sheet(1)->range(u"D203").value().number(), 2);
    EXPECT_TRUE(design().closed());
}

TEST_F(DesignTest, FormalRowsAreRefusedOverPlacedTablesAndDrawnChairsFollowOnYes) {
    store().range(u"K2").setValue(3);
    design().fields().formal = true;
    prompt.answer(Answer::Ok);
    EXPECT_FALSE(design().ok());
    EXPECT_FALSE(design().fields().formal);
    EXPECT_TRUE(results.empty());

    for (int t = 1; t <= 3; ++t)
        store().cells(t + 5, 100).setValue(8);
    design().fields().chairs = u"10"_s;
    prompt.answer(Answer::Yes);
    ASSERT_TRUE(design().ok());
    EXPECT_EQ(prompt.messageTexts().last(), texts::kChairsChangedQuestion.toString());
    EXPECT_EQ(store().range(u"CV8").value().number(), 10);
}

TEST_F(DesignTest, AnImportThatCannotWriteWritesNothingAndOpensNothing) {
    SimEvent source = makeEvent(u"元.xlsx"_s);
    source.store().range(u"K2").setValue(7);
    source.sheet(binding::names::kIsuZokusei).range(u"A6").setValue(1);
    // The edited chair store is protected with a password the binding does not know.
    xl::ProtectOptions locked;
    locked.password = u"other"_s;
    event.sheet(binding::names::kIsuZokusei).protect(locked);
    collaborators.chooseLayoutSource = [&] {
        return source.book;
    };
    design();
    prompt.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
    design().importLayout();
    EXPECT_EQ(prompt.messageTexts().last(), ui::fileClosedMessage());
    EXPECT_FALSE(design().layoutImported());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(store().range(u"K2").value().isEmpty()) << "the table store is untouched";
    EXPECT_FALSE(design().closed());
}

TEST_F(DesignTest, AnImportCancelledAtItsQuestionClosesTheSource) {
    SimEvent source = makeEvent(u"元.xlsx"_s);
    collaborators.chooseLayoutSource = [&] {
        return source.book;
    };
    design();
    prompt.answer(Answer::Ok).answer(Answer::Cancel);
    design().importLayout();
    EXPECT_FALSE(design().layoutImported());
    EXPECT_EQ(app->workbooks().size(), 2u);
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace simlayout_testing
