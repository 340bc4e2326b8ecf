#include "app/mainwindow/ErrorReport.h"

#include <gtest/gtest.h>

using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

struct ReportCase {
    const char* name;
    int processCode;
    int errorNumber;
    const char16_t* firstLine;
    bool withDetail;
};

class ErrorReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReportTest, ChoosesTheMessagesByProcessAndError) {
    const ReportCase& c = GetParam();
    const QStringList texts = errorReportTexts(c.processCode, {c.errorNumber, u"原因"_s});
    ASSERT_EQ(texts.size(), c.withDetail ? 2 : 1);
    EXPECT_EQ(texts[0].split(u"\r\n"_s).front(), QString::fromUtf16(c.firstLine));
    if (c.withDetail) {
        EXPECT_EQ(texts[1],
                  u"原因 ErrNo.( %1 ) ﾌﾟﾛｾｽ (%2)"_s.arg(c.errorNumber).arg(c.processCode));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportTest,
    ::testing::Values(
        ReportCase{"EnvironmentMissing", 11, 0,
                   u"環境設定ファイル( FesteriaIniV4.xlsx )が存在しません。", false},
        ReportCase{"EnvironmentInUse", 11, 70,
                   u"環境設定ファイル( FesteriaIniV4.xlsx )が他で使用中です。", false},
        ReportCase{"NumberNotConverted", 11, 13, u"正しい数値が入力されていません。", true},
        ReportCase{"Unexpected", 12, 0, u"予期せぬエラーが発生しました。", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
