#include "features/seatsheet/FillerChoices.h"

#include <stdexcept>

namespace seatsheet {

xl::Worksheet& EventSheets::seatSheet(int page) const {
    const std::shared_ptr<xl::Worksheet>& sheet =
        page == 1 ? seatInput
                  : (page >= 2 && page <= 3 ? laterPages[std::size_t(page - 2)] : nullptr);
    if (!sheet)
        throw std::invalid_argument("a table block on a page sheet the run lacks");
    return *sheet;
}

} // namespace seatsheet
