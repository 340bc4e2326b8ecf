// The master opened for maintenance in an engine instance of its own.

#include "features/maintenance/MasterSession.h"

#include "MaintenanceFixture.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using namespace maintenance;
using namespace maintenance::testing;

namespace {

class MasterSessionTest : public MaintenanceTest {};

TEST_F(MasterSessionTest, OpensTheMasterInASecondInstanceAndWritesTheColumnNumbers) {
    writeMaster({u"男女"_s, u""_s, u"〒番号"_s});
    {
        auto session = MasterSession::open(bindings, masterPath);
        ASSERT_TRUE(session);
        EXPECT_EQ(bindings.maintenanceInstance, &session->engine());
        EXPECT_NE(&session->engine(), main.get());
        EXPECT_EQ(bindings.master.name, u"Marivela(OrgV4).xlsx");
        ASSERT_TRUE(session->columns());
        EXPECT_EQ(session->columns()->dish, 22);
        EXPECT_EQ(session->columns()->gift, 23);
        // Open for maintenance: nobody else may take it meanwhile.
        EXPECT_FALSE(masterIsFree(masterPath));
        EXPECT_FALSE(MasterSession::open(bindings, masterPath));
        xl::Worksheet& settings = *session->engine().workbook(1)->sheet(u"6.式場・料理他"_s);
        EXPECT_EQ(settings.range(u"B236").text(), u"「2.招待者一覧」料理の列No");
        EXPECT_EQ(settings.range(u"F236").value(), xl::Value(22.0));
        EXPECT_EQ(settings.range(u"B237").text(), u"「2.招待者一覧」引出物の列No");
        EXPECT_EQ(settings.range(u"F237").value(), xl::Value(23.0));
    }
    // The session's end closed the master unsaved and dropped the instance.
    EXPECT_EQ(bindings.maintenanceInstance, nullptr);
    EXPECT_TRUE(masterIsFree(masterPath));
    EXPECT_EQ(savedMaster()->sheet(u"6.式場・料理他"_s)->range(u"F236").value(), xl::Value(99.0));
}

TEST_F(MasterSessionTest, AnUnknownHeaderLeavesTheColumnNumbersAndTellsNone) {
    writeMaster({u"性別"_s, u""_s, u""_s});
    auto session = MasterSession::open(bindings, masterPath);
    ASSERT_TRUE(session);
    EXPECT_FALSE(session->columns());
    xl::Worksheet& settings = *session->engine().workbook(1)->sheet(u"6.式場・料理他"_s);
    EXPECT_EQ(settings.range(u"B236").text(), u"「2.招待者一覧」料理の列No");
    EXPECT_EQ(settings.range(u"F236").value(), xl::Value(99.0));
    EXPECT_EQ(settings.range(u"F237").value(), xl::Value(98.0));
}

TEST_F(MasterSessionTest, RefusesAMissingMasterAndOneOpenInTheMainInstance) {
    EXPECT_FALSE(MasterSession::open(bindings, masterPath));
    writeMaster();
    auto held = main->open(masterPath);
    EXPECT_FALSE(MasterSession::open(bindings, masterPath));
    EXPECT_EQ(bindings.maintenanceInstance, nullptr);
    held->close(false);
    EXPECT_TRUE(MasterSession::open(bindings, masterPath));
}

TEST_F(MasterSessionTest, AMasterThatCannotBeReadIsRefusedAndLeavesItFree) {
    QFile broken(masterPath);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no workbook");
    broken.close();
    EXPECT_FALSE(MasterSession::open(bindings, masterPath));
    EXPECT_EQ(bindings.maintenanceInstance, nullptr);
    EXPECT_TRUE(masterIsFree(masterPath));
}

TEST_F(MasterSessionTest, ClosingSavingKeepsTheChanges) {
    writeMaster();
    {
        auto session = MasterSession::open(bindings, masterPath);
        ASSERT_TRUE(session);
        xl::Worksheet& settings = *session->engine().workbook(1)->sheet(u"6.式場・料理他"_s);
        settings.unprotect(u"mainttest1"_s);
        settings.range(u"B4").setValue(u"新"_s);
        session->close(true);
        EXPECT_FALSE(session->isOpen());
    }
    const auto saved = savedMaster();
    EXPECT_EQ(saved->sheet(u"6.式場・料理他"_s)->range(u"B4").text(), u"新");
    EXPECT_EQ(saved->sheet(u"6.式場・料理他"_s)->range(u"F236").value(), xl::Value(25.0));
}

} // namespace
