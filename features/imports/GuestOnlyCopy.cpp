#include "features/imports/GuestOnlyCopy.h"

#include "features/imports/ImportTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace imports {

namespace {

QString twoParagraphs(const QString& first, QStringView second) {
    return ui::joinLines({first, QString(), second.toString()});
}

bool confirmed(const QString& text) {
    return ui::prompt().message({twoParagraphs(text, texts::kAskGo), ui::Buttons::OkCancel,
                                 ui::Icon::Information}) == ui::Answer::Ok;
}

} // namespace

QStringList guestOnlyDeletedSheets() {
    namespace n = binding::names;
    QStringList sheets;
    for (QStringView name : {n::kSample, n::kSekiji, n::kSekifuda, n::kLayout, n::kTblZokusei,
                             n::kIsuZokusei, n::kShinzoku, n::kUketsuke, n::kSyukuhaku})
        sheets << name.toString();
    return sheets;
}

void showGuestOnlySource(xl::Workbook& chosen) {
    namespace n = binding::names;
    for (QStringView name : {n::kSekifuda, n::kLayout, n::kShikijo, n::kSyukei, n::kTblZokusei,
                             n::kIsuZokusei, n::kShinzoku, n::kUketsuke, n::kSyukuhaku}) {
        try {
            if (const std::shared_ptr<xl::Worksheet> sheet = chosen.findSheet(name.toString()))
                sheet->setVisible(xl::SheetVisibility::Visible);
        } catch (const xl::Error&) {
            // A sheet that cannot be shown stays as it is; the dialog opens all the same.
        }
    }
    try {
        chosen.sheet(1)->activate();
    } catch (const xl::Error&) {
        // The panel still shows what it can read.
    }
}

GuestOnlyCopy::GuestOnlyCopy(xl::Application& instance, const QString& chosenPath,
                             const QString& editFolder, bool banquetMode,
                             const xl::OpenOptions& open, const QString& sheet1Password)
    : instance_(instance)
    , chosenPath_(chosenPath)
    , editFolder_(editFolder)
    , banquetMode_(banquetMode)
    , open_(open)
    , sheet1Password_(sheet1Password) {}

GuestOnlyCopy::~GuestOnlyCopy() {
    if (book_)
        book_->close(false);
}

QString GuestOnlyCopy::copyPath() const {
    return QDir(editFolder_)
        .filePath(QFileInfo(chosenPath_).completeBaseName() + texts::kCopySuffix.toString() +
                  u".xlsx"_s);
}

void GuestOnlyCopy::create() {
    if (created_) {
        ui::prompt().message(
            {texts::kCopyAlreadyMade.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return;
    }
    if (!confirmed(texts::kConfirmCopy.toString()))
        return;
    if (!book_)
        book_ = instance_.open(chosenPath_, open_);
    QStringList failed;
    for (const QString& name : guestOnlyDeletedSheets()) {
        const std::shared_ptr<xl::Worksheet> sheet = book_->findSheet(name);
        if (!sheet)
            continue;
        try {
            sheet->deleteSheet();
        } catch (const xl::Error& error) {
            failed << name + u"："_s + error.message();
        }
    }
    created_ = true;
    ui::prompt().message(
        {failed.isEmpty()
             ? texts::kCopyDone.toString()
             : ui::joinLines(QStringList{texts::kCopyNotComplete.toString(), QString()} + failed),
         ui::Buttons::Ok, failed.isEmpty() ? ui::Icon::Information : ui::Icon::Exclamation});
}

bool GuestOnlyCopy::end() {
    if (!book_)
        book_ = instance_.open(chosenPath_, open_);
    namespace n = binding::names;
    for (QStringView name : {n::kShikijo, n::kSyukei})
        if (const auto sheet = book_->findSheet(name.toString()))
            sheet->setVisible(xl::SheetVisibility::Hidden);
    const QString path = copyPath();
    if (!confirmed(QFileInfo(path).fileName() + texts::kCopySaveTail.toString()))
        return false;
    if (QFileInfo::exists(path) &&
        ui::prompt().message({QFileInfo(path).fileName() + texts::kCopyReplace.toString(),
                              ui::Buttons::YesNo, ui::Icon::Exclamation,
                              ui::DefaultButton::Second}) != ui::Answer::Yes)
        return false;
    const std::shared_ptr<xl::Worksheet> sheet1 =
        book_->findSheet(binding::sheet1Name(banquetMode_));
    xl::SaveOptions options;
    options.password = book_->fileOptions().password;
    if (sheet1) {
        if (options.password.isEmpty()) {
            // A password is kept only in an encrypted file. The cell is part of a merged area on
            // a protected sheet, which keeps its protection as it was.
            const xl::SheetProtection protection = sheet1->protection();
            if (protection.contents)
                sheet1->unprotect(sheet1Password_);
            sheet1->range(u"D20").mergeArea().clearContents();
            if (protection.contents)
                sheet1->protectionRecord() = protection;
        }
        sheet1->activate();
    }
    book_->saveAs(path, options);
    book_->close(false);
    book_.reset();
    return true;
}

} // namespace imports
