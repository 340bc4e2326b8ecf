// Which protection every binder and releaser leaves on each sheet, in each engine version: the
// table of sheet roles and protection shapes, row by row.

#include "BindingFixture.h"
#include "workbook/binding/SheetNames.h"
#include "xl/crypto/ProtectionHash.h"

#include <functional>

using namespace testing_binding;
using namespace binding;
using namespace Qt::StringLiterals;

namespace {

// What a binder (before the slash) and its releaser (after it) do to a sheet: B the bind shape,
// L the layout shape, R the release shape, "-" leaves the sheet alone (a bind: not bound).
struct SheetRow {
    QStringView sheet;
    const char* editedOrGuestOnly;
    const char* master;
    const char* importSource;
};

const SheetRow kTable[] = {
    {names::kKihonWedding, "B/R", "B/R", "B/R"}, {names::kSample, "B/R", "B/-", "-/-"},
    {names::kSyoutai, "B/R", "B/R", "B/R"},      {names::kSekiji, "B/R", "B/R", "B/R"},
    {names::kSekijiP2, "B/R", "-/-", "B/R"},     {names::kSekijiP3, "B/R", "-/-", "B/R"},
    {names::kSekifuda, "B/R", "B/R", "-/-"},     {names::kLayout, "L/-", "L/-", "-/-"},
    {names::kShikijo, "B/R", "B/R", "B/R"},      {names::kSyukei, "B/R", "B/R", "-/-"},
    {names::kTblZokusei, "B/R", "B/R", "B/R"},   {names::kIsuZokusei, "B/R", "B/R", "B/R"},
    {names::kShinzoku, "B/R", "B/R", "-/-"},     {names::kUketsuke, "B/R", "B/R", "-/-"},
    {names::kSyukuhaku, "B/R", "B/R", "-/-"},    {names::kGuide, "-/-", "-/-", "-/-"},
};

struct Binder {
    const char* name;
    const char* SheetRow::*column;
    std::function<void(Bindings&)> bind;
    std::function<void(Bindings&)> release;
    BoundBook Bindings::*set;
};

const Binder kBinders[] = {
    {"HensyuuFileSet", &SheetRow::editedOrGuestOnly, &Bindings::hensyuuFileSet,
     &Bindings::hensyuuFileNothing, &Bindings::edited},
    {"GuestOnlyFileSet", &SheetRow::editedOrGuestOnly, &Bindings::guestOnlyFileSet,
     &Bindings::guestOnlyFileNothing, &Bindings::guestOnly},
    {"OrgFileSet", &SheetRow::master, &Bindings::orgFileSet, &Bindings::orgFileNothing,
     &Bindings::master},
    {"OrgFileSetMent", &SheetRow::master, &Bindings::orgFileSetMent, &Bindings::orgFileNothingMent,
     &Bindings::master},
    {"YomikomiFileSet", &SheetRow::importSource, &Bindings::yomikomiFileSet,
     &Bindings::yomikomiFileNothing, &Bindings::importSource},
    {"YomikomiFileSet2", &SheetRow::importSource, &Bindings::yomikomiFileSet2,
     &Bindings::yomikomiFileNothing2, &Bindings::importSource2},
};

// The protection that a shape letter leaves, compared field by field.
void expectProtection(const xl::Worksheet& sheet, char shape, int version, const QString& password,
                      const std::string& where) {
    SCOPED_TRACE(where + " " + sheet.name().toStdString() + " shape " + shape);
    const xl::SheetProtection& p = sheet.protection();
    const bool formatting = version != 9;
    switch (shape) {
    case 'L':
        EXPECT_FALSE(p.isProtected());
        return;
    case 'B':
        EXPECT_TRUE(p.contents && p.drawingObjects && p.scenarios);
        EXPECT_TRUE(p.userInterfaceOnly);
        break;
    case 'R':
        EXPECT_TRUE(p.contents && p.drawingObjects && p.scenarios);
        EXPECT_FALSE(p.userInterfaceOnly);
        break;
    default: // untouched: as the installation protected it
        EXPECT_TRUE(p.contents && p.drawingObjects && p.scenarios);
        EXPECT_FALSE(p.userInterfaceOnly);
        EXPECT_FALSE(p.allowFormattingCells);
        return;
    }
    EXPECT_EQ(p.allowFormattingCells, formatting);
    EXPECT_EQ(p.allowFormattingColumns, formatting);
    EXPECT_EQ(p.allowFormattingRows, formatting);
    EXPECT_TRUE(xl::crypto::passwordMatches(p.password, password)) << "keeps its role's password";
}

class BinderProtection : public BindingTest,
                         public ::testing::WithParamInterface<std::tuple<Binder, int>> {};

} // namespace

TEST_P(BinderProtection, FollowsTheTableOfSheetsAndShapes) {
    const auto& [binder, version] = GetParam();
    bindings.version = version;
    bindings.maintenanceInstance = &app;
    auto book = makeBook(u"田中家.xlsx"_s, weddingSheets());
    BoundBook& set = bindings.*binder.set;
    set.name = u"田中家.xlsx"_s;

    binder.bind(bindings);
    for (const SheetRow& row : kTable) {
        const char bindShape = (row.*binder.column)[0];
        const auto sheet = book->sheet(row.sheet.toString());
        expectProtection(*sheet, bindShape, version, passwordOf(sheet->name()),
                         std::string(binder.name) + " bind");
        bool bound = false;
        for (int s = 0; s < kSheetCount; ++s)
            bound = bound || set.handle(Sheet(s)) == sheet;
        EXPECT_EQ(bound, bindShape != '-') << binder.name << " " << sheet->name().toStdString();
    }

    binder.release(bindings);
    for (const SheetRow& row : kTable) {
        const char* cell = row.*binder.column;
        const char after = cell[2] == 'R' ? 'R' : cell[0]; // a sheet left alone keeps its bind
        const auto sheet = book->sheet(row.sheet.toString());
        expectProtection(*sheet, after, version, passwordOf(sheet->name()),
                         std::string(binder.name) + " release");
    }
    for (int s = 0; s < kSheetCount; ++s)
        EXPECT_FALSE(set.isBound(Sheet(s))) << "every handle is empty after the release";
    EXPECT_EQ(set.book, nullptr);
    EXPECT_TRUE(log.notes.isEmpty()) << log.notes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBinderAndVersion, BinderProtection,
                         ::testing::Combine(::testing::ValuesIn(kBinders),
                                            ::testing::Values(9, 14)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_version" +
                                    std::to_string(std::get<1>(test.param));
                         });

TEST_F(BindingTest, EnvironmentSheetsTakeTheEnvironmentShapesInEveryVersion) {
    for (int version : {9, 14}) {
        SCOPED_TRACE(version);
        bindings.version = version;
        auto book = makeBook(u"FesteriaIniV4.xlsx"_s, environmentSheets());
        xl::Worksheet& hajimeni = *book->sheet(names::kHajimeni.toString());
        hajimeni.unprotect();
        bindings.environment.name = u"FesteriaIniV4.xlsx"_s;

        bindings.iniFileSet();
        for (QStringView name : {names::kKankyou, names::kKanri, names::kKiyaku}) {
            const auto sheet = book->sheet(name.toString());
            // The same two arguments in every version: no formatting permissions.
            expectProtection(*sheet, 'B', 9, passwordOf(name.toString()), "environment bind");
        }
        EXPECT_FALSE(hajimeni.protection().isProtected()) << "はじめに is bound unprotected";
        EXPECT_TRUE(bindings.environment.isBound(Sheet::Hajimeni));

        bindings.iniFileNothing();
        for (QStringView name : {names::kKankyou, names::kKanri, names::kKiyaku})
            expectProtection(*book->sheet(name.toString()), 'R', 9, passwordOf(name.toString()),
                             "environment release");
        EXPECT_TRUE(hajimeni.protection().isProtected());
        EXPECT_TRUE(hajimeni.protection().password.isEmpty()) << "protected without a password";
        book->close();
    }
    EXPECT_EQ(log.lines, QStringList(2, u"----　INIファイルセット"_s));
}

TEST_F(BindingTest, AProtectionThatFailsIsPassedOverAndNoted) {
    auto book = makeBook(u"他社.xlsx"_s, weddingSheets());
    xl::Worksheet& guestList = *book->sheet(names::kSyoutai.toString());
    guestList.protectionRecord().password = xl::crypto::makeProtectionPassword(u"other"_s);
    bindings.edited.name = u"他社.xlsx"_s;

    bindings.hensyuuFileSet();
    EXPECT_TRUE(bindings.edited.isBound(Sheet::Syoutai));
    EXPECT_FALSE(guestList.protection().userInterfaceOnly) << "stays fully protected";
    EXPECT_TRUE(bindings.edited.sheet(Sheet::Sekiji).protection().userInterfaceOnly)
        << "the sheets after it are bound";
    ASSERT_EQ(log.notes.size(), 1);
    EXPECT_TRUE(log.notes[0].contains(names::kSyoutai));
    EXPECT_FALSE(log.notes[0].contains(passwordOf(names::kSyoutai.toString())));
    EXPECT_EQ(log.lines, QStringList{u"----　編集ファイルセット"_s});
}
