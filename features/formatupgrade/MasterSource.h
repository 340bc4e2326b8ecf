#pragma once

#include <QString>
#include <QStringView>
#include <memory>

namespace xl {
class Application;
class Range;
class Workbook;
class Worksheet;
} // namespace xl

namespace formatupgrade {

// The master of the current mode, opened read-only in an engine application of its own for the
// blocks a step takes over from it, and closed with that application whatever happens.
class MasterSource {
public:
    // Fails with the master message when no file is at `path` or any program holds it open.
    explicit MasterSource(const QString& path);
    ~MasterSource();
    MasterSource(const MasterSource&) = delete;
    MasterSource& operator=(const MasterSource&) = delete;

    // The master's sheet `name`; fails as a missing sheet does.
    xl::Worksheet& sheet(const QString& name) const;

    // Pastes the master's `source` cells onto `target` (its top-left cell) in the kinds given, in
    // their order; formulas and lists are bound to the edited workbook's own sheets and names.
    enum class Kind { Formats, Formulas, Validation };
    static void paste(const xl::Range& source, const xl::Range& target,
                      std::initializer_list<Kind> kinds);

private:
    std::unique_ptr<xl::Application> engine_;
    std::shared_ptr<xl::Workbook> book_;
};

} // namespace formatupgrade
