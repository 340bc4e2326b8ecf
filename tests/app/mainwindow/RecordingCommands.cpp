#include "RecordingCommands.h"

#include "app/state/ProgramNames.h"
#include "app/state/SharedState.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QTabWidget>
#include <QWidget>
#include <optional>

using namespace Qt::StringLiterals;

namespace testing_mainwindow {

namespace {

// The letters of sheet 1 A3 for the optional-field variant; nullopt leaves the cell as it is.
std::optional<QString> optionLetters(const QString& fieldConfigCode) {
    static const std::pair<QStringView, QStringView> kLetters[] = {
        {u"0", u""}, {u"1", u"A"}, {u"20", u"B"}, {u"21", u"AB"}, {u"50", u"BC"}, {u"51", u"ABC"}};
    for (const auto& [code, letters] : kLetters)
        if (fieldConfigCode == code)
            return letters.toString();
    return std::nullopt;
}

} // namespace

app::mainwindow::MainWindowCommands recordingCommands(QStringList& calls) {
    const auto record = [&calls](const QString& name) {
        return [&calls, name] {
            calls << name;
        };
    };
    return {
        .seatInputLayout = record(u"seatInputLayout"_s),
        .rosters = record(u"rosters"_s),
        .importAssistant = record(u"importAssistant"_s),
        .guestInfoCheck = record(u"guestInfoCheck"_s),
        .dateSettings = record(u"dateSettings"_s),
        .printSheets = record(u"printSheets"_s),
        .simulation = record(u"simulation"_s),
        .maintenance = record(u"maintenance"_s),
        .seatPlan = record(u"seatPlan"_s),
        .membersList = [&calls](const QString&) { calls << u"membersList"_s; },
        .drawingPanels =
            [&calls](QWidget* parent, QComboBox&) {
                calls << u"drawingPanels"_s;
                auto* panels = new QWidget(parent);
                (new QTabWidget(panels))->setObjectName(u"MultiPageKakutyou"_s);
                return panels;
            },
        .linkedSeatNumberImport = record(u"linkedSeatNumberImport"_s),
        .upgradeFormat =
            [&calls] {
                calls << u"upgradeFormat"_s;
                return app::mainwindow::FormatUpgradeOutcome{.accepted = true};
            },
        .loadDrawingDefaults = [&calls](bool) { calls << u"loadDrawingDefaults"_s; },
        .optionFieldGroups =
            [&calls] {
                calls << u"optionFieldGroups"_s;
                return false;
            },
        .tableNameColumn =
            [&calls] {
                calls << u"tableNameColumn"_s;
                return false;
            },
        .openWorkbook =
            [&calls](const QString&, bool) {
                calls << u"openWorkbook"_s;
                return std::shared_ptr<xl::Workbook>();
            },
        .linkedBasicInfoImport = record(u"linkedBasicInfoImport"_s),
        .openUrl = [&calls](const QUrl&) { calls << u"openUrl"_s; },
        .endProgram = record(u"endProgram"_s),
    };
}

app::mainwindow::FormatUpgradeOutcome currentFormatOnly(app::ProgramState& state) {
    xl::Worksheet& sheet1 = state.bindings.edited.sheet(binding::Sheet::Kihon);
    const QString stamp = sheet1.range(u"A1").text();
    if (stamp != u"V4.0.0" && stamp != app::appVersion())
        return {};
    if (const std::optional<QString> letters = optionLetters(state.pathFile.curFieldConfigCode))
        sheet1.range(u"A3").setValue(*letters);
    sheet1.range(u"A1").setValue(app::appVersion());
    sheet1.range(u"A2").setValue(app::appVersion() + app::appVersionSuffix());
    sheet1.range(u"D6").select();
    return {.accepted = true};
}

} // namespace testing_mainwindow
