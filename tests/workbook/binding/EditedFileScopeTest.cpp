// The edited and the environment workbook bound for a scope are released, fully protected again,
// on every way out, and once only.

#include "workbook/binding/EditedFileScope.h"

#include "BindingFixture.h"
#include "workbook/binding/EnvironmentFileScope.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"

#include <stdexcept>

using namespace testing_binding;
using namespace binding;
using namespace Qt::StringLiterals;

namespace {

class EditedFileScopeTest : public BindingTest {
protected:
    void SetUp() override {
        BindingTest::SetUp();
        book = makeBook(u"a.xlsx"_s, weddingSheets());
        bindings.edited.name = u"a.xlsx"_s;
    }

    bool guestListFullyProtected() const {
        return book->sheet(names::kSyoutai.toString())->protection().isProtected() &&
               !bindings.edited.isBound(Sheet::Syoutai);
    }

    std::shared_ptr<xl::Workbook> book;
};

TEST_F(EditedFileScopeTest, BindsForTheScopeAndReleasesAtItsEnd) {
    {
        const EditedFileScope scope(bindings);
        EXPECT_TRUE(scope.bound());
        EXPECT_TRUE(bindings.edited.isBound(Sheet::Syoutai));
    }
    EXPECT_TRUE(guestListFullyProtected());
    EXPECT_EQ(bindings.edited.book, nullptr);
}

TEST_F(EditedFileScopeTest, AFailureInsideTheScopeStillReleases) {
    EXPECT_THROW(
        {
            const EditedFileScope scope(bindings);
            throw std::runtime_error("the command failed");
        },
        std::runtime_error);
    EXPECT_TRUE(guestListFullyProtected());
    EXPECT_EQ(bindings.edited.book, nullptr);
}

TEST_F(EditedFileScopeTest, NoEditedWorkbookBindsNothing) {
    bindings.edited.name = u"missing.xlsx"_s;
    {
        const EditedFileScope scope(bindings);
        EXPECT_FALSE(scope.bound());
    }
    EXPECT_EQ(bindings.edited.book, nullptr);
}

TEST_F(EditedFileScopeTest, AnEarlyReleaseIsNotRepeatedUnlessTheScopeBindsAgain) {
    {
        EditedFileScope scope(bindings);
        scope.release();
        EXPECT_TRUE(guestListFullyProtected());
        // Whoever binds the edited file after the release keeps it bound past this scope's end.
        EXPECT_TRUE(bindings.hensyuuFileSet());
    }
    EXPECT_TRUE(bindings.edited.isBound(Sheet::Syoutai)) << "released twice";
    bindings.hensyuuFileNothing();
    {
        EditedFileScope scope(bindings);
        scope.release();
        EXPECT_TRUE(scope.bind());
    }
    EXPECT_TRUE(guestListFullyProtected()) << "bound again, released again";
}

TEST_F(EditedFileScopeTest, AScopeThatBindsLaterReleasesAtItsEndAllTheSame) {
    EXPECT_TRUE(bindings.hensyuuFileSet()); // left bound by an earlier step of the command
    {
        EditedFileScope scope(bindings, BindLater{});
        EXPECT_FALSE(scope.bound());
    }
    EXPECT_TRUE(guestListFullyProtected());
    EXPECT_THROW(
        {
            EditedFileScope scope(bindings, BindLater{});
            scope.bind();
            throw std::runtime_error("the command failed");
        },
        std::runtime_error);
    EXPECT_TRUE(guestListFullyProtected());
}

TEST_F(EditedFileScopeTest, TheEnvironmentWorkbookIsReleasedOnEveryWayOut) {
    auto environment = makeBook(u"FesteriaIniV4.xlsx"_s, environmentSheets());
    bindings.environment.name = u"FesteriaIniV4.xlsx"_s;
    const auto settingsProtected = [&] {
        return environment->sheet(names::kKankyou.toString())->protection().isProtected() &&
               bindings.environment.book == nullptr;
    };
    {
        const EnvironmentFileScope scope(bindings);
        EXPECT_EQ(&scope.settings(), environment->sheet(names::kKankyou.toString()).get());
    }
    EXPECT_TRUE(settingsProtected());
    EXPECT_THROW(
        {
            const EnvironmentFileScope scope(bindings);
            throw std::runtime_error("the command failed");
        },
        std::runtime_error);
    EXPECT_TRUE(settingsProtected());
    // A binding that fails goes to the caller with nothing left bound.
    environment->sheet(names::kKiyaku.toString())->setName(u"renamed"_s);
    EXPECT_THROW(EnvironmentFileScope{bindings}, xl::Error);
    EXPECT_TRUE(settingsProtected());
}

} // namespace
