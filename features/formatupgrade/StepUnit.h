#pragma once

#include "xl/core/CellAddress.h"
#include "xl/model/PageLayout.h"
#include "xl/model/Protection.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace formatupgrade {

// One upgrade step as a unit: before the step writes anything, the unit keeps what the step may
// change (the areas it names with their values, formulas, formats, merges, validation and
// conditional formats; row heights and column widths it names; every sheet's protection; every
// name of the workbook and the active sheet). A step that fails is rolled back to that state, so
// a workbook never keeps half a step; a step that succeeds commits, and the kept copy goes.
class StepUnit {
public:
    explicit StepUnit(xl::Workbook& book);
    ~StepUnit();
    StepUnit(const StepUnit&) = delete;
    StepUnit& operator=(const StepUnit&) = delete;

    void keepArea(xl::Worksheet& sheet, const QString& a1Area);
    void keepRows(xl::Worksheet& sheet, int first, int last);
    void keepColumns(xl::Worksheet& sheet, int first, int last);
    void keepPageSetup(xl::Worksheet& sheet);
    // A structural change (cells inserted) is undone by its inverse rather than kept: `undo`
    // runs at a roll-back, the last registered first, before the kept areas go back.
    void onRollBack(std::function<void()> undo);

    void commit();
    void rollBack();

private:
    struct KeptArea {
        std::shared_ptr<xl::Worksheet> sheet;
        std::shared_ptr<xl::Worksheet> copy; // the scratch sheet that holds its cells
        xl::Rect rect;
    };
    struct KeptSize {
        std::shared_ptr<xl::Worksheet> sheet;
        bool row;
        int index;
        double size;
    };
    struct KeptPage {
        std::shared_ptr<xl::Worksheet> sheet;
        xl::PageLayout page;
    };
    struct KeptProtection {
        std::shared_ptr<xl::Worksheet> sheet;
        xl::SheetProtection protection;
    };
    struct KeptName {
        QString name;
        xl::Worksheet* scope;
        QString definition;
        bool visible;
    };
    // The hidden sheet that keeps the areas of `sheet`, at their own addresses.
    const std::shared_ptr<xl::Worksheet>& scratchFor(xl::Worksheet& sheet);
    void dropScratch();

    xl::Workbook& book_;
    std::vector<std::pair<xl::Worksheet*, std::shared_ptr<xl::Worksheet>>> scratch_;
    std::shared_ptr<xl::Worksheet> activeSheet_;
    std::vector<KeptArea> areas_;
    std::vector<KeptSize> sizes_;
    std::vector<KeptPage> pages_;
    std::vector<KeptProtection> protections_;
    std::vector<KeptName> names_;
    std::vector<std::function<void()>> undos_;
    bool saved_ = true;
    bool done_ = false;
};

} // namespace formatupgrade
