#pragma once

#include "features/tabledesign/PerTableSettings.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/tables/SharedArrangement.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace tabledesign_testing {

// A window stand-in that counts what the model asked of it.
struct RecordingPerTableView : tabledesign::PerTableView {
    void refresh() override { ++refreshes; }
    void beep(bool hand) override {
        beeps << (hand ? QStringLiteral("hand") : QStringLiteral("plain"));
    }
    int refreshes = 0;
    QStringList beeps;
};

// An edited workbook with the sheets the per-table windows read and write, the shared lists of
// `tables` tables as the arrangement's attribute loading fills them, and a scripted prompt.
class PerTableTest : public ::testing::Test {
protected:
    PerTableTest();

    // `count` tables: round, 1200 wide and deep, 8 seats, named "卓n", default colours.
    void giveTables(int count);
    // The model over the fixture's sheets, loaded (the test fails when the loading fails).
    tabledesign::PerTableSettings& loaded();
    tabledesign::PerTableSettings& model();
    // The next model() is made afresh (with the context as it then stands).
    void resetModel() { model_.reset(); }

    // Queues `count` answers for the OK boxes the step under test shows.
    void okBoxes(int count) {
        for (int i = 0; i < count; ++i)
            prompt.answer(ui::Answer::Ok);
    }

    xl::Worksheet& tables() const { return *tables_; }
    xl::Worksheet& summary() const { return *summary_; }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    xl::Application app;
    std::shared_ptr<xl::Workbook> edited;
    tables::SharedArrangement shared;
    tabledesign::PerTableContext context;
    RecordingPerTableView view;

private:
    std::shared_ptr<xl::Worksheet> tables_;
    std::shared_ptr<xl::Worksheet> summary_;
    std::shared_ptr<xl::Worksheet> layout_;
    std::unique_ptr<tabledesign::PerTableSettings> model_;
};

// The messages of the per-table checks as the user reads them.
namespace messages {
inline const QString kSquare = QStringLiteral(
    "1.丸テーブル　または　5."
    "八角形テーブル　のときは　テーブルサイズが　Ｘ＝Ｙ　になるように設定してください。");
inline const QString kThreeMetres =
    QStringLiteral("1.丸テーブル　または　5."
                   "八角形テーブル　の　テーブルサイズＸが　３m　以上になっています。問題ないか確認"
                   "してください。。");
inline const QString kAngleWarn =
    QStringLiteral("回転角が　０度　ではありません。問題ないか確認してください。");
inline QString errors(int n) {
    return QStringLiteral("エラーが　%1　箇所見つかりましたので修正してください。").arg(n);
}
} // namespace messages

} // namespace tabledesign_testing
