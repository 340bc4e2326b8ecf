#pragma once

#include "features/rosters/Rosters.h"
#include "support/TextPrinting.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace rosters::testing {

struct QuietLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

struct RecordingView : RostersView {
    void setCommands(const CommandStates& s) override { states = s; }
    void showTitle(const QString& text) override { title = text; }
    void showProgress(const QString& text) override {
        progress = text;
        if (onProgress)
            onProgress(text);
    }
    void setSortAdjustVisible(bool visible) override { sortAdjustVisible = visible; }
    bool sortAdjust() const override { return adjust; }
    CommandStates states;
    QString title, progress;
    bool sortAdjustVisible = false, adjust = false;
    std::function<void(const QString&)> onProgress;
};

struct ScriptedQuestions : RosterQuestions {
    RelativesChoice relativesOptions(bool form110, RelativesColumn remembered) override {
        askedForm110 = form110;
        askedColumn = remembered;
        return relatives;
    }
    bool placeCardOrder() override {
        ++placeCardQuestions;
        if (onPlaceCardOrder)
            onPlaceCardOrder();
        return placeCardAnswer;
    }
    std::optional<ReportFilesChoice> reportFiles(const ReportFilesProposal& p) override {
        proposal = p;
        return files ? std::optional(files(p)) : std::nullopt;
    }
    RelativesChoice relatives;
    bool askedForm110 = false;
    RelativesColumn askedColumn = RelativesColumn::Kin;
    bool placeCardAnswer = true;
    int placeCardQuestions = 0;
    std::function<void()> onPlaceCardOrder; // what the window shows as the question is asked
    ReportFilesProposal proposal;
    std::function<ReportFilesChoice(const ReportFilesProposal&)> files;
};

// A guest of the demo event.
struct Guest {
    Guest(int n, QString guestName, QString guestSide = QStringLiteral("新郎側"),
          QString guestReading = {})
        : number(n)
        , name(std::move(guestName))
        , side(std::move(guestSide))
        , reading(std::move(guestReading)) {}
    Guest& absent() {
        attends = false;
        return *this;
    }
    Guest& relative(QString mark, QString relationship) {
        kin = std::move(mark);
        relation = std::move(relationship);
        return *this;
    }
    Guest& seatedAt(xl::Value t, xl::Value s) {
        table = std::move(t);
        seat = std::move(s);
        return *this;
    }
    Guest& invited(QString how, QString by = {}) {
        invitation = std::move(how);
        delivery = std::move(by);
        return *this;
    }

    int number = 0;
    QString name;
    QString side;
    QString reading;
    bool attends = true;
    QString kin;      // 親戚, 親族
    QString relation; // 続柄
    QString lodging;  // 宿泊
    QString room;     // 部屋
    xl::Value table;  // number or 高砂
    xl::Value seat;
    QString invitation; // ○, 連名, ×
    QString delivery;   // 郵送, 手渡
};

// A demo event in one engine application: the sheets the rosters bind, roster templates on
// page 1 (a title, captions and a formula keyed on the guest number in each entry row, a closing
// text in the page's last row), a relationship list and the table names.
class RosterTest : public ::testing::Test {
protected:
    RosterTest();
    ~RosterTest() override;

    void addGuest(const Guest& guest);
    // `count` attending guests of `side`, numbered from `first`, readings by number.
    void addSide(int first, int count, const QString& side, const QString& lodging = {});
    // The lodging roster's template in the layout of the form number.
    void useForm(const QString& formKanriNo);
    Rosters& controller();
    // Takes off the protection that the commands' release leaves, for the next arrangement.
    void unprotectAll();

    xl::Worksheet& sheet(QStringView name) const;
    xl::Value at(QStringView sheetName, int row, int column) const;
    QList<int> guestNumbersInOrder() const;

    std::unique_ptr<xl::Application> engine;
    xl::Application& app;
    QuietLog log;
    binding::Bindings bindings;
    std::shared_ptr<xl::Workbook> edited;
    RosterSettings settings;
    RecordingView view;
    ScriptedQuestions questions;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    // The running order's parts: no master to open (as a missing one fails) and the dialog
    // counted; a test of the running order gives its own master.
    RunningOrderParts runningOrder = {
        [](const QString&) -> std::shared_ptr<xl::Workbook> {
            xl::fail(xl::ErrorNumber::FileNotFound, QStringLiteral("no master in this test"));
        },
        [](const QString&) { return false; },
        [this] { ++runningOrderDialogs; },
    };
    int runningOrderDialogs = 0;
    int guestCount = 0;

private:
    std::unique_ptr<Rosters> controller_;
};

// Writes a roster template's page 1 on `sheet` in `layout`.
void writeRosterTemplate(xl::Worksheet& sheet, const RosterLayout& layout);

} // namespace rosters::testing
