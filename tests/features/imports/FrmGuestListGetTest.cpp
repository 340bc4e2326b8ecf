#include "features/imports/FrmGuestListGet.h"

#include "TwoWorkbooks.h"
#include "features/imports/ImportTexts.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

struct Books : GuestListImportBooks {
    explicit Books(imports::testing::TwoWorkbooks& b)
        : books(b) {}
    xl::Worksheet& bindSourceList() override { return *books.source->sheet(2); }
    GuestImportSheets bindBoth() override {
        return {*books.source->sheet(2), *books.edited->sheet(2), *books.edited->sheet(1)};
    }
    void release() override {}
    void closeSource() override { books.source->close(false); }
    imports::testing::TwoWorkbooks& books;
};

class FrmGuestListGetTest : public imports::testing::TwoWorkbooks {
protected:
    ~FrmGuestListGetTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmGuestListGet& shown() {
        GuestListImportSettings settings{form, source->name(), u"担当"_s};
        auto& window = ui::windows().load<FrmGuestListGet>(
            readSourceSummary(*source->sheet(1), source->name()), false, books, std::move(settings),
            imported);
        window.show();
        return window;
    }
    template <typename W> static W& child(QWidget& window, const QString& name) {
        W* found = window.findChild<W*>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }

    Books books{*this};
    bool imported = false;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
};

TEST_F(FrmGuestListGetTest, ClicksLeadFromTheSummaryThroughTheNosToTheImport) {
    FrmGuestListGet& window = shown();
    QPushButton& go = child<QPushButton>(window, u"CommandGo"_s);
    EXPECT_FALSE(go.isVisible()) << "step 1 shows the summary alone";
    child<QPushButton>(window, u"CommandNext"_s).click();
    EXPECT_TRUE(go.isVisible());
    EXPECT_EQ(child<QLineEdit>(window, u"TextSerNoTo"_s).text(), u"7"_s);
    QLineEdit& from = child<QLineEdit>(window, u"TextSerNoFrom"_s);
    from.setText(u"6"_s);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    go.click();
    EXPECT_TRUE(imported);
    EXPECT_EQ(list(*edited).cells(13, 3).value(), xl::Value(u"乙"_s));
    EXPECT_TRUE(ui::testing::layoutFaults(window).isEmpty())
        << ui::testing::layoutFaults(window).join(u'\n').toStdString();
    child<QPushButton>(window, u"CommandCancel2"_s).click();
    EXPECT_FALSE(go.isVisible());
    child<QPushButton>(window, u"CommandCancel"_s).click();
    EXPECT_EQ(app.findWorkbook(u"元.xlsx"_s), nullptr) << "the source is closed unsaved";
}

} // namespace
