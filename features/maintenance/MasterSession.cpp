#include "features/maintenance/MasterSession.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "workbook/binding/Bindings.h"
#include "xl/core/Error.h"
#include "xl/files/FileInUse.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Step 7 of the opening: the labels always, the column numbers when the header tells them.
std::optional<SymbolColumns> updateSymbolColumnCells(const binding::BoundBook& master) {
    xl::Worksheet& guests = master.sheet(binding::Sheet::Syoutai);
    xl::Worksheet& settings = master.sheet(binding::Sheet::Shikijo);
    const auto columns = probeSymbolColumns(guests.range(u"G3").text(), guests.range(u"J3").text(),
                                            guests.range(u"M3").text());
    settings.range(u"B236").setValue(texts::kDishColumnLabel.toString());
    if (columns)
        settings.range(u"F236").setValue(double(columns->dish));
    settings.range(u"B237").setValue(texts::kGiftColumnLabel.toString());
    if (columns)
        settings.range(u"F237").setValue(double(columns->gift));
    return columns;
}

} // namespace

bool masterIsFree(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && file.isFile() && !xl::files::findLockHolder(path);
}

MasterSession::MasterSession(binding::Bindings& bindings, std::unique_ptr<xl::Application> engine)
    : bindings_(bindings)
    , engine_(std::move(engine)) {
    bindings_.maintenanceInstance = engine_.get();
}

std::unique_ptr<MasterSession> MasterSession::open(binding::Bindings& bindings, const QString& path,
                                                   const MasterDisplay& display) {
    if (!masterIsFree(path))
        return nullptr;
    std::unique_ptr<MasterSession> session(new MasterSession(bindings, xl::io::makeApplication()));
    try {
        session->engine_->setScreenUpdating(true);
        session->book_ = session->engine_->open(path);
        bindings.master.name = session->book_->name();
        bindings.orgFileSetMent();
        try {
            bindings.master.sheet(binding::Sheet::Shikijo).activate();
            session->columns_ = updateSymbolColumnCells(bindings.master);
        } catch (...) {
            bindings.orgFileNothingMent();
            throw;
        }
        bindings.orgFileNothingMent();
        if (display)
            session->display_ = display(*session->engine_);
    } catch (const xl::Error&) {
        return nullptr; // the session's end closes the master and drops the instance
    }
    return session;
}

MasterSession::~MasterSession() {
    drop();
}

bool MasterSession::isOpen() const {
    return book_ && book_->isAlive();
}

void MasterSession::close(bool saveChanges) {
    if (!isOpen())
        xl::fail(binding::kObjectVariableNotSet, u"The master is no longer open."_s);
    book_->close(saveChanges);
    book_.reset();
}

void MasterSession::drop() {
    display_.reset();
    try {
        if (isOpen())
            book_->close(false);
    } catch (const xl::Error&) {
        // Closing unsaved at the end of the session: nothing is left to keep.
    }
    book_.reset();
    // The binding's handles refer to the closed master: release them, passing over failures.
    if (bindings_.maintenanceInstance == engine_.get()) {
        try {
            bindings_.orgFileNothingMent();
        } catch (const xl::Error&) {
            // The release of a closed master only drops its handles.
        }
        bindings_.master.book.reset();
        bindings_.master.clearSheets();
        bindings_.maintenanceInstance = nullptr;
    }
    engine_.reset();
}

} // namespace maintenance
