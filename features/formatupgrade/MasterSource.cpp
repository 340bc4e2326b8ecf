/*
 * Carries blocks of cells from a second workbook, opened in an engine of its own, into the
 * workbook being upgraded. The constructor either leaves an open book or throws, so sheet() uses
 * the book without checking it. A missing file, a failed opening and an unknown sheet share one
 * error number. paste() needs no instance and works through the target's application and its
 * clipboard.
 */
#include "features/formatupgrade/MasterSource.h"

#include "features/formatupgrade/UpgradeTexts.h"
#include "xl/core/Error.h"
#include "xl/files/FileInUse.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace formatupgrade {

namespace {

constexpr int kMasterUnavailableNumber = 53; // the file-not-found number of the engine

} // namespace

MasterSource::MasterSource(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || xl::files::findLockHolder(path))
        throw xl::Error(kMasterUnavailableNumber, texts::kMasterUnavailable.toString());
    engine_ = xl::io::makeApplication();
    engine_->setDisplayAlerts(false);
    xl::OpenOptions options;
    options.readOnly = true;
    // A throw here skips the destructor, but the engine is still released, because engine_ is
    // already a constructed member.
    try {
        book_ = engine_->open(path, options);
    } catch (const xl::Error&) {
        throw xl::Error(kMasterUnavailableNumber, texts::kMasterUnavailable.toString());
    }
}

MasterSource::~MasterSource() {
    try {
        if (book_ && book_->isAlive())
            book_->close(false);
    } catch (...) { // NOLINT(bugprone-empty-catch): a destructor must not throw
    }
}

xl::Worksheet& MasterSource::sheet(const QString& name) const {
    if (const auto found = book_->findSheet(name))
        return *found;
    throw xl::Error(kMasterUnavailableNumber,
                    texts::kMasterUnavailable.toString() + u"（"_s + name + u"）"_s);
}

void MasterSource::paste(const xl::Range& source, const xl::Range& target,
                         std::initializer_list<Kind> kinds) {
    // The block crosses between two applications, so the clipboard to fill is the target's, the
    // one pasteSpecial reads from.
    xl::Application& into = target.worksheet().application();
    into.setClipboard(source, false);
    try {
        for (Kind kind : kinds)
            target.pasteSpecial(kind == Kind::Formats    ? xl::PasteType::Formats
                                : kind == Kind::Formulas ? xl::PasteType::Formulas
                                                         : xl::PasteType::Validation);
    } catch (...) {
        into.setCutCopyMode(false); // nothing of the master stays on the clipboard
        throw;
    }
    into.setCutCopyMode(false);
}

} // namespace formatupgrade
