#pragma once

#include "features/maintenance/SymbolRules.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace binding {
class Bindings;
} // namespace binding
namespace xl {
class Application;
class Workbook;
} // namespace xl

namespace maintenance {

// Shows the maintenance engine's workbook to the administrator while an item runs: a window of
// its own, dropped (before the engine) when the returned object is destroyed.
using MasterDisplay = std::function<std::unique_ptr<QObject>(xl::Application& engine)>;

// The master of the current mode opened for one maintenance item in a second engine instance of
// its own (MastBookOpen). The session owns the instance: on every road out, saved, discarded or
// failed, its end closes the master unsaved if still open, releases the binding, and drops the
// instance, so that the next item finds the master free.
class MasterSession {
public:
    // Opens the master at `path`: refuses a file that does not exist or that any program, this
    // one included, holds open; then opens it in a new instance, binds it, brings the guest-list
    // column numbers F236 and F237 of "6.式場・料理他" up to date from the header probe and
    // releases it. Nullptr on any failure, the instance already dropped; the caller shows the
    // message.
    static std::unique_ptr<MasterSession> open(binding::Bindings& bindings, const QString& path,
                                               const MasterDisplay& display = {});
    ~MasterSession();
    MasterSession(const MasterSession&) = delete;
    MasterSession& operator=(const MasterSession&) = delete;

    binding::Bindings& bindings() const { return bindings_; }
    xl::Application& engine() const { return *engine_; }
    // The dish and gift columns that the opening found; nullopt when the header was not
    // recognised (F236 and F237 then keep what they held).
    const std::optional<SymbolColumns>& columns() const { return columns_; }
    bool isOpen() const;

    // The editors' end: closes the master, saving it or not. A failure goes to the caller.
    void close(bool saveChanges);

private:
    MasterSession(binding::Bindings& bindings, std::unique_ptr<xl::Application> engine);
    void drop();

    binding::Bindings& bindings_;
    std::unique_ptr<xl::Application> engine_;
    std::shared_ptr<xl::Workbook> book_;
    std::unique_ptr<QObject> display_;
    std::optional<SymbolColumns> columns_;
};

// Whether the master at `path` can be taken for maintenance: it exists and no program holds it.
bool masterIsFree(const QString& path);

} // namespace maintenance
