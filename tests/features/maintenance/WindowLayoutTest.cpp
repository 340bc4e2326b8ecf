// The maintenance windows show every control whole, at the default font and a larger one.

#include "MaintenanceFixture.h"
#include "features/maintenance/FrmMastCompare.h"
#include "features/maintenance/FrmMastCustomize.h"
#include "features/maintenance/FrmMastEnv.h"
#include "features/maintenance/FrmMastEnvFile.h"
#include "features/maintenance/FrmMastMent.h"
#include "features/maintenance/FrmMastSymbols.h"
#include "features/maintenance/FrmSyoshikiChange.h"
#include "features/maintenance/MasterSession.h"
#include "ui/testing/LayoutFaults.h"

using namespace Qt::StringLiterals;

namespace {

class WindowLayoutTest : public maintenance::testing::MaintenanceTest {
protected:
    template <typename W> std::string faultsOf(W& window) {
        window.show();
        window.adjustSize();
        const QStringList faults = ui::testing::layoutFaults(window);
        window.unload();
        return faults.join(u'\n').toStdString();
    }
};

TEST_F(WindowLayoutTest, EveryWindowShowsItsControlsWhole) {
    writeMaster();
    auto session = maintenance::MasterSession::open(bindings, masterPath);
    ASSERT_TRUE(session);
    maintenance::EnvironmentValues values;
    maintenance::EnvironmentSettings settings(bindings, {}, values, {}, flags, prompt);
    for (const double scale : {1.0, 1.25}) {
        const ui::testing::ScaledApplicationFont font(scale);
        maintenance::MenuContext context{bindings, maintenance::testing::testPasswords(),
                                         flags,    {},
                                         {},       kFirstGuestRow,
                                         false,    true,
                                         true,     false,
                                         {}};
        const auto none = [](maintenance::MasterSession&) {
        };
        const auto nothing = [] {
        };
        maintenance::MaintenanceMenu menu(
            context, {none, nothing, nothing, none, nothing, nothing, none, none}, prompt);
        EXPECT_EQ(faultsOf(ui::windows().load<maintenance::FrmMastMent>(menu)), std::string())
            << scale;
        for (const auto kind : {maintenance::SymbolKind::Venue, maintenance::SymbolKind::Dish,
                                maintenance::SymbolKind::Gift}) {
            maintenance::SymbolEditor editor(kind, *session, maintenance::testing::testPasswords(),
                                             kFirstGuestRow, flags, prompt);
            EXPECT_EQ(faultsOf(ui::windows().load<maintenance::FrmMastSymbols>(editor)),
                      std::string())
                << scale << " kind " << int(kind);
        }
        EXPECT_EQ(faultsOf(ui::windows().load<maintenance::FrmMastEnv>(settings)), std::string())
            << scale;
        for (const auto mode :
             {maintenance::PickerMode::IniFolder, maintenance::PickerMode::MasterName,
              maintenance::PickerMode::EditFolder})
            EXPECT_EQ(faultsOf(ui::windows().load<maintenance::FrmMastEnvFile>(settings, mode)),
                      std::string())
                << scale << " mode " << int(mode);
        for (const auto kind :
             {maintenance::ComparisonKind::OldMaster, maintenance::ComparisonKind::EditedFile}) {
            maintenance::Comparison comparison(
                {kind, bindings, maintenance::testing::testPasswords(), flags, kFirstGuestRow},
                prompt);
            EXPECT_EQ(faultsOf(ui::windows().load<maintenance::FrmMastCompare>(comparison)),
                      std::string())
                << scale << " kind " << int(kind);
        }
        maintenance::MasterCustomisation customisation(
            {*session, maintenance::testing::testPasswords(), flags, {}, {}, {}, {}}, prompt);
        EXPECT_EQ(faultsOf(ui::windows().load<maintenance::FrmMastCustomize>(customisation)),
                  std::string())
            << scale;
        for (const auto target :
             {maintenance::WidthTarget::Master, maintenance::WidthTarget::EditedFile}) {
            maintenance::ColumnWidths widths({target, bindings, session.get(), &flags, {}}, prompt);
            EXPECT_EQ(faultsOf(ui::windows().load<maintenance::FrmSyoshikiChange>(widths)),
                      std::string())
                << scale << " target " << int(target);
        }
    }
}

} // namespace
