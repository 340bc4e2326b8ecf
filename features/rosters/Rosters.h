#pragma once

#include "features/rosters/RosterBuilders.h"
#include "features/rosters/RosterRules.h"
#include "features/rosters/RosterSettings.h"
#include "features/rosters/RosterSorts.h"
#include "features/rosters/RunningOrderSetup.h"

#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace binding {
class Bindings;
} // namespace binding
namespace xl {
class Worksheet;
}
namespace ui {
class Prompt;
}

namespace rosters {

// Which of the dialog's buttons are enabled. The four roster buttons and 終了 share one state;
// the button without caption stays disabled.
struct CommandStates {
    bool rosters = true;      // 終了, (1.1), (1.2), (1.3), 全名簿一括作成
    bool runningOrder = true; // (2.1)
    bool reports = true;      // (2.2) and (2.3)
    friend bool operator==(const CommandStates&, const CommandStates&) = default;
};

// What the controller asks of the rosters and reports window (FrmOption).
class RostersView {
public:
    virtual ~RostersView() = default;
    virtual void setCommands(const CommandStates& states) = 0;
    virtual void showTitle(const QString& text) = 0;    // LabelMess1
    virtual void showProgress(const QString& text) = 0; // LabelMess2
    virtual void setSortAdjustVisible(bool visible) = 0;
    virtual bool sortAdjust() const = 0; // CheckSortAdj
};

// What the report files dialog proposes and what the user chose.
struct ReportFilesProposal {
    bool form110 = false; // the variant without sort keys, both files ticked
    QString calligraphyName, printingName;
    QString password;          // sheet 1 D20
    QStringList keyItems;      // "0.なし", then "n.heading" for every guest-list column
    std::array<int, 3> keys{}; // the preselected list positions
};
struct ReportFilesChoice {
    bool calligraphy = false, printing = false;
    QString calligraphyName, printingName; // as the user left them
    QString password;                      // empty: no password
    std::array<GuestKey, 3> keys{};        // "0.なし" comes back as column 1
    bool legacyFormat = false; // the older .xls format (through LibreOffice), as a name in .xls
};

// The option dialogs, answered by the windows (or a script in tests).
class RosterQuestions {
public:
    virtual ~RosterQuestions() = default;
    // FrmOptionShinzoku: the order and the relatives column (`remembered`, forced to the
    // ceremony column for form 110); it has no cancel.
    virtual RelativesChoice relativesOptions(bool form110, RelativesColumn remembered) = 0;
    // FrmOptionSekifudaRAV: false when cancelled; every order writes table order.
    virtual bool placeCardOrder() = 0;
    // FrmOptionMakeFile / FrmOptionMakeFileRAV: nothing when cancelled.
    virtual std::optional<ReportFilesChoice> reportFiles(const ReportFilesProposal& proposal) = 0;
};

// The rosters and reports dialog's procedures without its window.
class Rosters {
public:
    Rosters(binding::Bindings& bindings, RosterSettings settings, RostersView& view,
            RosterQuestions& questions, ui::Prompt& prompt, RunningOrderParts runningOrder,
            std::shared_ptr<RelativesColumn> rememberedColumn = nullptr);

    void load();
    void relativesRoster(); // (1.1)
    void receptionRoster(); // (1.2)
    void lodgingRoster();   // (1.3)
    void allRosters();      // the three in turn
    void runningOrder();    // (2.1)
    void placeCardOutput(); // (2.2)
    void reportFiles();     // (2.3)

    RelativesColumn rememberedColumn() const { return *rememberedColumn_; }

private:
    void runRoster(Roster roster);
    void cmdEnabledOff();
    void cmdEnabledOn();
    void reportRoadFailure(const QString& detail);
    // The place-card output on the bound workbook; null when cancelled or failed (reported).
    std::shared_ptr<xl::Worksheet> makePlaceCards(bool quiet);
    SideNames sideNames() const;

    binding::Bindings& bindings_;
    RosterSettings settings_;
    RostersView& view_;
    RosterQuestions& questions_;
    ui::Prompt& prompt_;
    RunningOrderParts runningOrder_;
    std::shared_ptr<RelativesColumn> rememberedColumn_;
};

} // namespace rosters
