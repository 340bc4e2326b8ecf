// The main window's openings without the version test: "読込修正", which opens workbooks and
// makes the last one the edited file, the opening of an older master for master maintenance,
// and the earlier check of layout workbooks.

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/startup/EnvironmentBinding.h"
#include "app/state/SharedState.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

using binding::Sheet;

void inform(const QString& text) {
    ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Information});
}

} // namespace

void FrmMain::fileOpen() {
    hide();
    inform(u"作成済みの招待者ファイルを選択してください。"_s);
    // Several workbooks may be chosen at once; the last becomes the edited file.
    const std::optional<QStringList> paths = ui::prompt().openFiles(
        {u"ファイルを開く"_s, state_.pathFile.editFolder, {u"Excelファイル (*.xls *.xlsx)"_s}});
    if (!paths) {
        show();
        return;
    }
    openForEditing(*paths);
}

std::shared_ptr<xl::Workbook> FrmMain::openForEditing(const QStringList& paths) {
    xl::Application& engine = *state_.engine.application;
    binding::EditedFileScope edited(state_.bindings, binding::BindLater{});
    const auto endRoad = [&] {
        show();
        edited.release();
        engine.setScreenUpdating(true);
    };
    std::shared_ptr<xl::Workbook> book;
    for (const QString& path : paths) {
        // A file that does not open is reported; the files opened before it stay open.
        book = openChosenWorkbook(path, false);
        if (!book) {
            fileRefresh();
            endRoad();
            return nullptr;
        }
    }
    if (!book || !fileChk(*book, CheckRoad::JustOpened)) {
        fileRefresh();
        endRoad();
        return nullptr;
    }
    selectBook(book->name());
    resetSheetSelect();
    show();
    try {
        edited.bind();
        loadDrawingDefaults(false);
        bringOptionFieldsInLine();
        takeOverWorkbookSettings();
        state_.bindings.edited.sheet(Sheet::Kihon).activate();
    } catch (const xl::Error&) {
        // The workbook is open and listed; its settings keep the defaults when they cannot be read.
    }
    engine.activateWorkbook(*book);
    endRoad();
    return book;
}

bool FrmMain::mastFileOpen(const std::function<std::shared_ptr<xl::Workbook>()>& openOldMaster) {
    xl::Application& engine = *state_.engine.application;
    binding::Bindings& bindings = state_.bindings;
    EnvironmentScope environment(state_);
    engine.setScreenUpdating(true);
    inform(u"旧バージョンのマスタファイル "_s +
           (state_.banquetMode() ? u"Festeria(Org*).xls"_s : u"Marivela(Org*).xls"_s) +
           u" を選択してください。"_s);
    const std::shared_ptr<xl::Workbook> book = openOldMaster ? openOldMaster() : nullptr;
    if (!book || !fileChk(*book, CheckRoad::JustOpened)) {
        environment.release();
        return false;
    }
    selectBook(book->name());
    resetSheetSelect();
    binding::EditedFileScope edited(bindings, binding::BindLater{});
    try {
        edited.bind();
        loadDrawingDefaults(false);
        bringOptionFieldsInLine();
        for (Sheet shown :
             {Sheet::Sekifuda, Sheet::Layout, Sheet::Shikijo, Sheet::TblZokusei, Sheet::IsuZokusei})
            if (bindings.edited.isBound(shown))
                bindings.edited.sheet(shown).setVisible(xl::SheetVisibility::Visible);
        takeOverWorkbookSettings();
        bindings.edited.sheet(Sheet::Kihon).activate();
    } catch (const xl::Error&) {
        // The master is open and listed; its settings keep the defaults when they cannot be read.
    }
    edited.release();
    environment.release();
    return true;
}

bool FrmMain::fileChkOld() {
    xl::Application& engine = *state_.engine.application;
    try {
        const int index = comboBoxBookName_->currentIndex();
        if (index < 0)
            xl::fail(xl::ErrorNumber::SubscriptOutOfRange, u"No workbook is selected."_s);
        const std::shared_ptr<xl::Workbook> book =
            engine.workbook(comboBoxBookName_->itemText(index));
        xl::Worksheet& attributes = *book->sheet(u"8.ﾃｰﾌﾞﾙ属性"_s);
        if (attributes.range(u"A1").text() == u"ﾃｰﾌﾞﾙ総数") {
            state_.bindings.edited.name = book->name();
            readDrawingCounters(attributes);
            engine.activateWorkbook(*book);
            return true;
        }
        // The edited file stays what it was: a refused workbook never becomes it.
        warnUser(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ用のファイルではありません。ファイルを再選択してください。"_s);
        fileRefresh();
        return false;
    } catch (const xl::Error&) {
        warnUser(ui::joinLines(
            {u"ファイルが途中で閉じられたか、5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ用のファイルではありません。"_s, QString(),
             u"再度、ファイルを選択するか、新規作成してください。"_s}));
        fileRefresh();
        return false;
    }
}

} // namespace app::mainwindow
