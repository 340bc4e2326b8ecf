/*
 * Describes as data how each workbook role is bound and released; Bindings reads these values and
 * holds no list of sheets itself. The order of a role's sheets is the binding order, and the
 * release runs through it backwards unless the role says otherwise. Each role is built on its
 * first call and the same constant object is returned from then on, so a BindingScope can keep a
 * reference to it. Fields not set here keep the defaults of BookRole.
 */
#include "workbook/binding/BookRoles.h"

using namespace Qt::StringLiterals;

namespace binding {

namespace {

constexpr SheetRule bound(Sheet sheet) {
    return {sheet, BindShape::Bind, ReleaseShape::Release};
}
constexpr SheetRule boundNotReleased(Sheet sheet) {
    return {sheet, BindShape::Bind, ReleaseShape::None};
}
constexpr SheetRule layout() {
    // The bind ends with this sheet unprotected, and the release skips it.
    return {Sheet::Layout, BindShape::Layout, ReleaseShape::None};
}

// The edited file's fifteen sheets; the master's thirteen lack the two seat-input pages and
// leave the sample out of the release.
std::vector<SheetRule> seatingPlanSheets(bool master) {
    // Four sheets here, two more for the edited file and nine at the end give 4 + 2 + 9 = 15, or 4
    // + 9 = 13 for the master.
    std::vector<SheetRule> sheets{bound(Sheet::Kihon),
                                  master ? boundNotReleased(Sheet::Sample) : bound(Sheet::Sample),
                                  bound(Sheet::Syoutai), bound(Sheet::Sekiji)};
    if (!master)
        sheets.insert(sheets.end(), {bound(Sheet::SekijiP2), bound(Sheet::SekijiP3)});
    sheets.insert(sheets.end(),
                  {bound(Sheet::Sekifuda), layout(), bound(Sheet::Shikijo), bound(Sheet::Syukei),
                   bound(Sheet::TblZokusei), bound(Sheet::IsuZokusei), bound(Sheet::Shinzoku),
                   bound(Sheet::Uketsuke), bound(Sheet::Syukuhaku)});
    return sheets;
}

BookRole masterOf(Instance instance) {
    BookRole role;
    role.description = instance == Instance::Main ? u"master"_s : u"master (maintenance)"_s;
    role.instance = instance;
    role.sheets = seatingPlanSheets(true);
    role.missingBook = MissingBook::KeepPrevious;
    // Only the main instance's bind writes the flag; a maintenance bind leaves it as it was.
    role.detectsRunningOrderSheet = instance == Instance::Main;
    role.bindLogLine = u"----　ORGファイルセット"_s;
    role.releaseLogLine = u"----　ORGファイルNothing"_s;
    return role;
}

} // namespace

const BookRole& environmentRole() {
    static const BookRole role = [] {
        BookRole r;
        r.description = u"environment workbook"_s;
        // The last sheet's bind shape None means that no password is looked up and its protection
        // stays untouched while bound, yet the release protects it like the others.
        r.sheets = {{Sheet::Kankyou, BindShape::Environment, ReleaseShape::Environment},
                    {Sheet::Kanri, BindShape::Environment, ReleaseShape::Environment},
                    {Sheet::Kiyaku, BindShape::Environment, ReleaseShape::Environment},
                    {Sheet::Hajimeni, BindShape::None, ReleaseShape::Environment}};
        r.missingBook = MissingBook::Fatal;
        // This governs the bind only: protectForRelease passes over failures for this role too.
        r.failuresFatal = true;
        r.releaseInBindingOrder = true;
        r.bindLogLine = u"----　INIファイルセット"_s;
        return r;
    }();
    return role;
}

const BookRole& editedFileRole() {
    static const BookRole role = [] {
        BookRole r;
        r.description = u"seating-plan workbook"_s;
        r.sheets = seatingPlanSheets(false);
        r.missingBook = MissingBook::Stop;
        // The selection needs an active sheet; without one the bind returns false before it looks
        // for the workbook.
        r.selectsAndActivates = true;
        r.recordsSheetList = true;
        r.releaseSetsCalculationAutomatic = true;
        r.bindLogLine = u"----　編集ファイルセット"_s;
        return r;
    }();
    return role;
}

const BookRole& masterRole() {
    static const BookRole role = masterOf(Instance::Main);
    return role;
}

const BookRole& maintenanceMasterRole() {
    static const BookRole role = masterOf(Instance::Maintenance);
    return role;
}

const BookRole& importSourceRole() {
    static const BookRole role = [] {
        BookRole r;
        r.description = u"import source"_s;
        r.sheets = {bound(Sheet::Kihon),      bound(Sheet::Syoutai),   bound(Sheet::Sekiji),
                    bound(Sheet::SekijiP2),   bound(Sheet::SekijiP3),  bound(Sheet::Shikijo),
                    bound(Sheet::TblZokusei), bound(Sheet::IsuZokusei)};
        r.missingBook = MissingBook::KeepPrevious;
        return r;
    }();
    return role;
}

const BookRole& auxiliaryRole() {
    static const BookRole role = [] {
        BookRole r;
        r.description = u"basic-information workbook"_s;
        // The sheet is found by position, so its name does not matter, and neither bind nor
        // release changes its protection.
        r.sheets = {{Sheet::First, BindShape::None, ReleaseShape::None}};
        // Emptying the handle keeps a command from reading the workbook of an earlier bind when
        // the new one is not open.
        r.missingBook = MissingBook::Empty;
        return r;
    }();
    return role;
}

} // namespace binding
