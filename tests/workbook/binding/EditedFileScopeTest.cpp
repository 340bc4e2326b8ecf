// The edited workbook bound for a scope is released, fully protected again, on every way out.

#include "workbook/binding/EditedFileScope.h"

#include "BindingFixture.h"
#include "workbook/binding/SheetNames.h"

#include <stdexcept>

using namespace testing_binding;
using namespace workbook;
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

} // namespace
