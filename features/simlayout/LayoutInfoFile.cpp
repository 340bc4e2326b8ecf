#include "features/simlayout/LayoutInfoFile.h"

#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/tables/LayoutCopy.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace simlayout {

namespace {

void warnLayoutFile(const QString& text) {
    ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
}

// The workbook being made, closed unsaved and released however the save ends.
class LayoutBookGuard {
public:
    LayoutBookGuard(binding::Bindings& bindings, std::shared_ptr<xl::Workbook> book)
        : bindings_(bindings)
        , book_(std::move(book)) {}
    ~LayoutBookGuard() {
        // The release and the close pass over a workbook already gone: nothing is left to keep.
        try {
            bindings_.yomikomiFileNothing();
        } catch (const std::exception&) {
        }
        try {
            const bool alerts = book_->application().displayAlerts();
            book_->application().setDisplayAlerts(false);
            book_->close(false);
            book_->application().setDisplayAlerts(alerts);
        } catch (const std::exception&) {
        }
    }
    LayoutBookGuard(const LayoutBookGuard&) = delete;
    LayoutBookGuard& operator=(const LayoutBookGuard&) = delete;

private:
    binding::Bindings& bindings_;
    std::shared_ptr<xl::Workbook> book_;
};

} // namespace

QString layoutFileName(const LayoutFileCounts& c) {
    return u"%1卓-%2人掛(M%3-F%4)コメント.xlsx"_s.arg(c.tables)
        .arg(c.seatsPerTable)
        .arg(c.groomTables)
        .arg(c.brideTables);
}

LayoutFileOutcome saveLayoutFile(binding::Bindings& bindings, const LayoutFilePlaces& places,
                                 const LayoutFileCounts& counts) {
    if (!QFileInfo(places.masterPath).isFile()) {
        if (places.reportMissingMaster)
            places.reportMissingMaster();
        return LayoutFileOutcome::NotMade;
    }
    const QString folder = QDir(places.dataFolder).filePath(texts::kLayoutFolder.toString());
    if (!QDir().mkpath(folder)) {
        warnLayoutFile(ui::joinLines({texts::kFolderFailedLine1.toString(), QString(),
                                      texts::kFolderFailedLine2.toString()}));
        return LayoutFileOutcome::NotMade;
    }
    xl::Application& app = *bindings.mainInstance;
    std::shared_ptr<xl::Workbook> book;
    try {
        xl::OpenOptions options;
        options.readOnly = true; // the master is only read; the copy is saved under a new name
        book = app.open(places.masterPath, options);
    } catch (const std::exception&) {
        if (places.reportMissingMaster)
            places.reportMissingMaster();
        return LayoutFileOutcome::NotMade;
    }
    const LayoutBookGuard guard(bindings, book);
    try {
        bindings.importSource.name = book->name();
        bindings.yomikomiFileSet();
        const binding::BoundBook& edited = bindings.edited;
        const binding::BoundBook& layout = bindings.importSource;
        tables::copyLayout({edited.sheet(Sheet::Kihon), edited.sheet(Sheet::TblZokusei),
                            edited.sheet(Sheet::IsuZokusei)},
                           {layout.sheet(Sheet::Kihon), layout.sheet(Sheet::TblZokusei),
                            layout.sheet(Sheet::IsuZokusei)});
        bindings.yomikomiFileNothing();
        book->sheet(1)->activate();
    } catch (const std::exception&) {
        warnLayoutFile(ui::fileClosedMessage());
        return LayoutFileOutcome::NotMade;
    }
    QString path = QDir(folder).filePath(layoutFileName(counts));
    for (;;) {
        const std::optional<QString> chosen = ui::prompt().saveFile(
            {texts::kSaveDialogTitle.toString(), path, {texts::kExcelFilter.toString()}});
        if (!chosen) {
            if (ui::prompt().message({texts::kSaveCancelledQuestion.toString(), ui::Buttons::YesNo,
                                      ui::Icon::Exclamation}) == ui::Answer::Yes)
                return LayoutFileOutcome::Cancelled;
            continue;
        }
        path = *chosen;
        try {
            book->saveAs(path);
            return LayoutFileOutcome::Saved;
        } catch (const std::exception&) {
            warnLayoutFile(texts::kSaveFailed.toString() + u"\r\n"_s + path);
        }
    }
}

} // namespace simlayout
