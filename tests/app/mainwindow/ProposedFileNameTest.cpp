#include "app/mainwindow/ProposedFileName.h"

#include "app/mainwindow/SaveRules.h"

#include <gtest/gtest.h>

using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

struct ProposalCase {
    const char* name;
    EventNaming event;
    const char16_t* proposed;
};

const QDate kToday(2026, 12, 17);

const ProposalCase kProposals[] = {
    {"BothSurnamesAndTheDay",
     {u"山田"_s, u"佐藤"_s, {}, QDate(2027, 5, 15)},
     u"山田・佐藤_20270515.xlsx"},
    {"OneSurname", {u"山田"_s, {}, {}, QDate(2027, 5, 15)}, u"山田_20270515.xlsx"},
    {"TheBanquetsName",
     {u"鈴木"_s, {}, u"金婚式祝賀会"_s, QDate(2027, 6, 1)},
     u"金婚式祝賀会_20270601.xlsx"},
    {"NoDayTakesToday", {u"山田"_s, u"佐藤"_s, {}, {}}, u"山田・佐藤_20261217.xlsx"},
    {"NothingNamed", {}, u"席次表_20261217.xlsx"},
    {"SeparatorsAndWildcardsLeftOut",
     {u"../山/田"_s, u"佐*藤?"_s, {}, QDate(2027, 5, 15)},
     u"山田・佐藤_20270515.xlsx"},
    {"OnlyForbiddenCharacters", {u"///"_s, u"::"_s, {}, {}}, u"席次表_20261217.xlsx"},
};

class ProposedFileNameTest : public ::testing::TestWithParam<ProposalCase> {};

} // namespace

TEST_P(ProposedFileNameTest, NamesTheEventAndIsNeverASystemName) {
    const ProposalCase& c = GetParam();
    const QString proposed = proposedFileName(c.event, kToday);
    EXPECT_EQ(proposed, QString::fromUtf16(c.proposed));
    const SystemFileNames system{{u"Marivela(New).xlsx"_s, u"Festeria(New).xlsx"_s}};
    EXPECT_EQ(systemNameIn(u"/data/"_s + proposed, system), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProposedFileNameTest, ::testing::ValuesIn(kProposals),
                         [](const auto& tested) { return std::string(tested.param.name); });
