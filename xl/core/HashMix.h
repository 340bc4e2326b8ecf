#pragma once

#include <cstddef>

namespace xl {

// Folds one value's hash into a running hash (the boost::hash_combine mixing).
inline void hashMix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace xl
