#include "features/imports/WorkbookOpening.h"

#include "features/imports/ImportTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "xl/crypto/CryptoError.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace imports {

namespace {

// Opens `path`, asking for the password to open as long as the file refuses the one given; a
// cancelled password box fails as a wrong password does.
std::shared_ptr<xl::Workbook> openAskingPassword(xl::Application& instance, const QString& path) {
    xl::OpenOptions options;
    for (;;) {
        try {
            return instance.open(path, options);
        } catch (const xl::crypto::CryptoError& error) {
            if (error.failure() != xl::crypto::CryptoFailure::WrongPassword)
                throw;
            const std::optional<QString> password =
                ui::prompt().input({texts::kAskPassword.toString().arg(QFileInfo(path).fileName()),
                                    texts::kPasswordTitle.toString(), QString(), true});
            if (!password)
                xl::crypto::failWrongPassword();
            options.password = *password;
        }
    }
}

void warn(const QString& text) {
    ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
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
    } catch (const xl::Error&) {
        if (basicInfo)
            return nullptr;
        if (request)
            warn(ui::joinLines({u"指定されたファイルが見つかりません。（"_s + path + u"　）"_s,
                                QString(),
                                u"ファイル名を確認して、再度、ファイルを選択してください。"_s}));
        else
            warn(ui::joinLines(
                {u"パスワードが間違っているか、指定されたファイルが見つからないか、ファイルが使用中です。"_s,
                 QString(), u"再度、ファイルを選択してください。"_s}));
        return nullptr;
    }
}

} // namespace imports
