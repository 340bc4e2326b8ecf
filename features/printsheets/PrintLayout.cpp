#include "features/printsheets/PrintLayout.h"

#include "workbook/binding/SheetNames.h"

#include <cfenv>
#include <cmath>

namespace printsheets {

PrintLayout PrintLayout::standard() {
    namespace n = binding::names;
    return {n::kSekiji.toString(),    n::kPrintSekiji.toString(), n::kHaizen.toString(),
            n::kHikiOrder.toString(), n::kSekifuda.toString(),    seatblocks::Placement{}};
}

PrintLayout PrintLayout::threePages() {
    PrintLayout layout = standard();
    layout.joinsPages = true;
    return layout;
}

int roundHalfEven(double value) {
    // nearbyint rounds in the current mode, which is to the nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace printsheets
