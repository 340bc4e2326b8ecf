#include "ui/paint/SheetAxis.h"

#include <algorithm>

namespace ui {

SheetAxis::SheetAxis(double standardSize, int count, std::vector<std::pair<int, double>> exceptions)
    : standard_(standardSize)
    , count_(count)
    , exceptions_(std::move(exceptions)) {
    differenceBefore_.reserve(exceptions_.size() + 1);
    double sum = 0;
    for (const auto& [index, size] : exceptions_) {
        differenceBefore_.push_back(sum);
        sum += size - standard_;
    }
    differenceBefore_.push_back(sum);
}

std::size_t SheetAxis::firstExceptionFrom(int index) const {
    const auto it = std::lower_bound(exceptions_.begin(), exceptions_.end(), index,
                                     [](const auto& e, int i) { return e.first < i; });
    return static_cast<std::size_t>(it - exceptions_.begin());
}

double SheetAxis::size(int index) const {
    const std::size_t k = firstExceptionFrom(index);
    return k < exceptions_.size() && exceptions_[k].first == index ? exceptions_[k].second
                                                                   : standard_;
}

double SheetAxis::start(int index) const {
    return (index - 1) * standard_ + differenceBefore_[firstExceptionFrom(index)];
}

int SheetAxis::indexAt(double position) const {
    // The last index that starts at or before the position is shown: a hidden one starts where
    // the next one does, which would then be later.
    int low = 1, high = count_;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (start(middle) <= position)
            low = middle;
        else
            high = middle - 1;
    }
    return isHidden(low) ? std::max(1, nextShown(low, -1)) : low;
}

int SheetAxis::nextShown(int index, int step) const {
    // Walk the exceptions beside the indices: a run of hidden ones is a run of exceptions.
    const auto n = static_cast<std::ptrdiff_t>(exceptions_.size());
    std::ptrdiff_t k =
        static_cast<std::ptrdiff_t>(firstExceptionFrom(step > 0 ? index : index + 1));
    if (step < 0)
        --k;
    for (int i = index; i >= 1 && i <= count_; i += step, k += step) {
        const bool isException = k >= 0 && k < n && exceptions_[std::size_t(k)].first == i;
        if (!isException || exceptions_[std::size_t(k)].second > 0)
            return i;
    }
    return 0;
}

} // namespace ui
