#include "xl/core/ChangeMark.h"

#include <atomic>

namespace xl {

std::uint64_t ChangeMark::next() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace xl
