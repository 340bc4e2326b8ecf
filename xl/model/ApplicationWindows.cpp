#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace xl {

std::vector<Window> Application::windows() const {
    std::vector<Window> all;
    for (const auto& book : workbooks_)
        for (Window& w : book->windows())
            all.push_back(std::move(w));
    return all;
}

std::optional<Window> Application::findWindow(const QString& caption) const {
    for (Window& w : windows())
        if (w.caption().compare(caption, Qt::CaseInsensitive) == 0)
            return w;
    return std::nullopt;
}

Window Application::window(const QString& caption) const {
    auto found = findWindow(caption);
    if (!found)
        fail(ErrorNumber::SubscriptOutOfRange, u"There is no window \"%1\"."_s.arg(caption));
    return *found;
}

std::optional<Window> Application::activeWindow() const {
    const auto book = activeWorkbook();
    if (!book)
        return std::nullopt;
    return book->activeWindow();
}

void Application::arrangeWindows(ArrangeStyle style, bool activeWorkbookOnly) {
    std::vector<Window> list;
    if (activeWorkbookOnly) {
        if (const auto book = activeWorkbook())
            list = book->windows();
    } else {
        list = windows();
    }
    // As the application does, a minimized window stays minimized and takes no place: the
    // environment workbook's minimized window would leave an empty column beside the others.
    std::erase_if(
        list, [](const Window& window) { return window.windowState() == WindowState::Minimized; });
    const int n = static_cast<int>(list.size());
    if (n == 0)
        return;
    const double w = usableWidth(), h = usableHeight();
    // Tiled: as many columns as the square root asks, rows filled from the left.
    const int columns = style == ArrangeStyle::Tiled      ? int(std::ceil(std::sqrt(double(n))))
                        : style == ArrangeStyle::Vertical ? n
                                                          : 1;
    const int rows = style == ArrangeStyle::Cascade ? 1 : (n + columns - 1) / columns;
    constexpr double kCascadeStep = 22;
    for (int i = 0; i < n; ++i) {
        Window& window = list[std::size_t(i)];
        if (style == ArrangeStyle::Cascade) {
            window.setLeft(i * kCascadeStep);
            window.setTop(i * kCascadeStep);
            window.setWidth(w * 0.75);
            window.setHeight(h * 0.75);
            continue;
        }
        window.setLeft((i % columns) * (w / columns));
        window.setTop((i / columns) * (h / rows));
        window.setWidth(w / columns);
        window.setHeight(h / rows);
    }
}

} // namespace xl
