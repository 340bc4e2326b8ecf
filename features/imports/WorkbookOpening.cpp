#include "features/imports/WorkbookOpening.h"

#include "features/imports/FrmFileRead.h"
#include "features/imports/ImportTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowPainting.h"
#include "ui/kit/WindowRegistry.h"
#include "xl/crypto/CryptoError.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace imports {

namespace {

// Opens `path`, asking for the password to open as long as the file refuses the one given and
// saying so when a typed one was wrong; a cancelled password box fails as a wrong password does.
std::shared_ptr<xl::Workbook> openAskingPassword(xl::Application& instance, const QString& path) {
    xl::OpenOptions options;
    bool typed = false;
    for (;;) {
        try {
            return instance.open(path, options);
        } catch (const xl::crypto::CryptoError& error) {
            if (error.failure() != xl::crypto::CryptoFailure::WrongPassword)
                throw;
            if (typed)
                ui::prompt().message(
                    {texts::kWrongPassword.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
            const std::optional<QString> password =
                ui::prompt().input({texts::kAskPassword.toString().arg(QFileInfo(path).fileName()),
                                    texts::kPasswordTitle.toString(), QString(), true});
            if (!password)
                xl::crypto::failWrongPassword();
            options.password = *password;
            typed = true;
        }
    }
}

bool isOpenIn(const xl::Application& instance, const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    for (const auto& book : instance.workbooks())
        if (book->fullName() == fullPath)
            return true;
    return false;
}

// Whether a failed opening read a file that is there, readable and not refused for its password
// or for being open already: then the file itself is damaged or of a form the engine cannot read.
bool failedOnTheFileItself(const xl::Error& error, const xl::Application& instance,
                           const QString& path) {
    if (const auto* crypto = dynamic_cast<const xl::crypto::CryptoError*>(&error))
        return crypto->failure() != xl::crypto::CryptoFailure::WrongPassword;
    const QFileInfo file(path);
    return file.isFile() && file.isReadable() &&
           error.number() != xl::ErrorNumber::PermissionDenied && !isOpenIn(instance, path);
}

// The failure of a chosen or requested file as the user is told it: a damaged file with the
// engine's reason, else the window's own words.
QString failureMessage(const xl::Error& error, const xl::Application& instance, const QString& path,
                       bool request) {
    if (failedOnTheFileItself(error, instance, path))
        return ui::joinLines({texts::kDamagedFile.toString(), error.message(), QString(),
                              texts::kChosenFileAgain.toString()});
    if (request)
        return ui::joinLines({texts::kRequestedFileMissing.toString().arg(path), QString(),
                              texts::kRequestedFileAgain.toString()});
    return ui::joinLines(
        {texts::kChosenFileFailed.toString(), QString(), texts::kChosenFileAgain.toString()});
}

} // namespace

QString openWindowCaption(OpenWindow window) {
    switch (window) {
    case OpenWindow::SeatingPlan:
        return u"席次表ファイル読込"_s;
    case OpenWindow::ImportSource:
        return u"席次表ファイル読込（招待者リストの読込み）"_s;
    case OpenWindow::BasicInfo:
        return u"CSVファイル読込"_s;
    }
    return {};
}

QString basicInfoFilterPattern(const QString& basicInfoUserFile) {
    QString pattern = basicInfoUserFile.mid(1);
    pattern.replace(u".xls"_s, u"*.xls"_s);
    pattern.remove(u"V4"_s);
    return pattern;
}

std::shared_ptr<xl::Workbook> openChosenWorkbook(xl::Application& instance,
                                                 const OpenSettings& settings) {
    // The reading window stands from the choice to the end of the opening.
    FrmFileRead& reading = ui::windows().load<FrmFileRead>(settings.window, settings.basicInfoPath);
    ui::showPainted(reading);
    const auto unloadReading = qScopeGuard([&reading] { reading.unload(); });
    const bool basicInfo = settings.window == OpenWindow::BasicInfo;
    const bool request = !basicInfo && !settings.requestedPath.isEmpty();
    QString path = request ? settings.requestedPath : settings.chosenPath;
    if (path.isEmpty()) {
        ui::FileRequest dialog;
        if (basicInfo) {
            dialog.title = u"基本情報の読込"_s;
            dialog.path = QDir(settings.orgFolder).filePath(settings.basicInfoUserFile.mid(1));
            dialog.nameFilters = {u"基本情報保存ファイル ("_s +
                                      basicInfoFilterPattern(settings.basicInfoUserFile) + u")"_s,
                                  u"全てのファイル (*.xls)"_s};
        } else {
            dialog.title = u"席次表ファイルの読込"_s;
            dialog.path = settings.window == OpenWindow::ImportSource && settings.simulationMode
                              ? QDir(settings.editFolder).filePath(u"レイアウト"_s)
                              : settings.editFolder;
            dialog.nameFilters = {u"Excelファイル (*.xls *.xlsx)"_s};
        }
        const std::optional<QString> chosen = ui::prompt().openFile(dialog);
        if (!chosen)
            return nullptr;
        path = *chosen;
    }
    try {
        return openAskingPassword(instance, path);
    } catch (const xl::Error& error) {
        if (!basicInfo)
            ui::warn(failureMessage(error, instance, path, request));
        return nullptr;
    }
}

} // namespace imports
