#include "features/imports/SourceCheck.h"

#include "features/imports/ImportTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace imports {

namespace {

QString twoParagraphs(QStringView first, QStringView second) {
    return ui::joinLines({first.toString(), QString(), second.toString()});
}

void logLine(const SourceCheckContext& context, const QString& line) {
    if (context.log)
        context.log->progress(line);
}

} // namespace

QStringList requiredSheets(SourceNeeds needs, bool banquetMode) {
    namespace n = binding::names;
    QStringList sheets{binding::sheet1Name(banquetMode), n::kSyoutai.toString()};
    if (needs == SourceNeeds::SeatingPlan)
        for (QStringView name : {n::kSekiji, n::kSekifuda, n::kLayout, n::kShikijo, n::kSyukei,
                                 n::kTblZokusei, n::kIsuZokusei})
            sheets << name.toString();
    return sheets;
}

SourceVerdict judgeSource(bool readOnly, bool isEditedFile, const QStringList& sheetNames,
                          SourceNeeds needs, bool banquetMode) {
    if (isEditedFile)
        return SourceVerdict::EditedFile;
    if (readOnly)
        return SourceVerdict::InUse;
    for (const QString& required : requiredSheets(needs, banquetMode))
        if (!sheetNames.contains(required))
            return SourceVerdict::NotSeatingPlan;
    return SourceVerdict::Passed;
}

bool checkChosenWorkbook(xl::Workbook& book, SourceNeeds needs, const SourceCheckContext& context) {
    const QString count = QString::number(book.application().workbookCount());
    logLine(context, u"------ ファイルチェック① flgFileAdd-"_s +
                         (context.fileBeingAdded ? u"True"_s : u"False"_s) +
                         u"　.Workbooks.Count-"_s + count);
    logLine(context, u"------ ファイルチェック①　.Workbooks.Count-"_s + count);
    if (!book.readOnly())
        logLine(context, u"------ ファイルチェック②"_s);
    QStringList sheetNames;
    for (int i = 1; i <= book.sheetCount(); ++i)
        sheetNames << book.sheet(i)->name();
    const bool isEdited = !context.editedBookName.isEmpty() &&
                          book.name().compare(context.editedBookName, Qt::CaseInsensitive) == 0;
    const SourceVerdict verdict =
        judgeSource(book.readOnly(), isEdited, sheetNames, needs, context.banquetMode);
    switch (verdict) {
    case SourceVerdict::Passed:
        logLine(context, u"------ ファイルチェック　完了"_s);
        return true;
    case SourceVerdict::EditedFile:
        ui::prompt().message(
            {texts::kEditedFileChosen.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    case SourceVerdict::InUse:
        ui::prompt().message({context.adminRun
                                  ? twoParagraphs(texts::kInUseAdmin, texts::kInUseAdminHint)
                                  : twoParagraphs(texts::kInUseUser, texts::kInUseUserHint),
                              ui::Buttons::Ok, ui::Icon::Exclamation});
        book.close(false);
        return false;
    case SourceVerdict::NotSeatingPlan:
        ui::prompt().message({twoParagraphs(texts::kNotSeatingPlan, texts::kChooseAgain),
                              ui::Buttons::Ok, ui::Icon::Exclamation});
        if (ui::prompt().message({texts::kCloseChosen.toString(), ui::Buttons::YesNo,
                                  ui::Icon::Exclamation}) == ui::Answer::Yes)
            book.close(false);
        return false;
    }
    return false;
}

} // namespace imports
