// The main window's page setup of the edited file's printing sheets and its layout picture.

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/LayoutPicture.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/ProgramFiles.h"
#include "app/state/SharedState.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

using binding::Sheet;

// The printing sheets of the sheet list, by list index.
constexpr Sheet kPrintSheets[] = {Sheet::Sekiji, Sheet::Layout};

// Error trap B: the page setup cannot be applied, as without a printer that takes the paper. Both
// of the trap's messages, in their order, as the program has always told them.
void reportPageSetupFailure() {
    warnUser(u"プリンタが未登録か、印刷できない可能性がありますので、確認してください。"_s);
    warnUser(
        ui::joinLines({u"環境設定ファイル( "_s + files::iniBookName() + u" )が存在しません。"_s,
                       QString(), u"システム管理者に確認してください。"_s}));
}

} // namespace

void FrmMain::resetSheetSelect() {
    comboBoxSheetSelect_->clear();
    comboBoxSheetSelect_->addItems({u"3.席次入力"_s, u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s});
    comboBoxSheetSelect_->setCurrentIndex(0);
}

void FrmMain::sheetSelected(int index) {
    binding::Bindings& bindings = state_.bindings;
    try {
        const binding::EditedFileScope edited(bindings);
        if (index >= 0 && index < int(std::size(kPrintSheets)))
            bindings.edited.sheet(kPrintSheets[index]).activate();
    } catch (const xl::Error&) {
        // Showing a sheet is a convenience: a closed workbook or a missing sheet shows nothing.
    }
}

PageSetupChoice FrmMain::pageSetupChoice() const {
    PageSetupChoice choice;
    choice.scaleIndex = comboBoxPrintScale_->currentIndex();
    for (int i = 0; i < printSizeOptions_.size(); ++i)
        if (printSizeOptions_[i]->isChecked())
            choice.paper = Paper(i);
    choice.landscape = optionLandscape_->isChecked();
    return choice;
}

void FrmMain::showPageSetupChoice(const PageSetupChoice& choice) {
    comboBoxPrintScale_->setCurrentIndex(choice.scaleIndex);
    printSizeOptions_[int(choice.paper)]->setChecked(true);
}

void FrmMain::printScaleChanged(int index) {
    PageSetupChoice choice = pageSetupChoice();
    choice.chooseScale(index);
    showPageSetupChoice(choice);
}

void FrmMain::printSizeClicked(Paper paper) {
    PageSetupChoice choice = pageSetupChoice();
    choice.choosePaper(paper);
    showPageSetupChoice(choice);
}

void FrmMain::pageSetup() {
    binding::Bindings& bindings = state_.bindings;
    const QString& book = bindings.edited.name;
    if (book.isEmpty())
        return warnUser(noEditedFileMessage());
    if (book == openName(state_.environmentWorkbook))
        return warnUser(
            u"環境設定ファイルへの書式設定はできません。編集ファイルを選択してください。"_s);
    xl::Application& engine = *state_.engine.application;
    const xl::ScreenUpdatingOff quiet(engine);
    binding::EditedFileScope edited(bindings, binding::BindLater{});
    std::shared_ptr<xl::Worksheet> sheet;
    try {
        edited.bind();
        const int index = comboBoxSheetSelect_->currentIndex();
        if (index >= 0 && index < int(std::size(kPrintSheets)))
            bindings.edited.sheet(kPrintSheets[index]).activate();
        // Without a choice the edited file's own active sheet is set up, not another workbook's.
        sheet = bindings.edited.workbook().activeSheet();
        if (!sheet)
            xl::fail(binding::kObjectVariableNotSet, u"No active sheet."_s);
    } catch (const xl::Error&) {
        warnUser(ui::joinLines({u"レイアウトファイルが閉じられた可能性があります。"_s, QString(),
                                u"レイアウトファイルを作成後実行してください。"_s}));
        return;
    }
    // The page setup needs a printer that takes the paper, as the spreadsheet application's did.
    const PageSetupChoice choice = pageSetupChoice();
    if (state_.printers && state_.printers(paperSize(choice.paper)) != ui::PrinterReadiness::Ready)
        return reportPageSetupFailure();
    try {
        xl::PageSetup setup = sheet->pageSetup();
        applyPageSetup(setup, choice);
        // The seat-input sheet's breaks between its rows of blocks were made for its own scale.
        sheet->resetAllPageBreaks();
    } catch (const xl::Error&) {
        reportPageSetupFailure();
    }
}

void FrmMain::layoutPicture() {
    xl::Application& engine = *state_.engine.application;
    binding::Bindings& bindings = state_.bindings;
    engine.setScreenUpdating(true);
    try {
        const binding::EditedFileScope edited(bindings);
        xl::Worksheet& layout = bindings.edited.sheet(Sheet::Layout);
        layout.activate();
        // The group count as the workbook holds it now, also after a drawing of this session.
        readDrawingCounters();
        // A seating chart makes no batch group: its drawn tables make the picture.
        const QStringList groups =
            grpCopyCnt_ > 0
                ? batchGroupNames(grpCopyCnt_)
                : drawnTableUnits(layout, bindings.edited.sheet(Sheet::TblZokusei), tblDrowCnt_);
        if (groups.isEmpty()) {
            warnUser(ui::joinLines({u"テーブルレイアウトが描画されていません。"_s, QString(),
                                    u"レイアウトを作成してから実行してください。"_s}));
        } else if (firstMissingShape(layout, groups)) {
            warnUser(ui::joinLines(
                {u"グループが解除されたかテーブルが削除されている可能性があります。"_s, QString(),
                 u"正常に動作しない場合にはもう一度、レイアウトを新規作成してください。"_s}));
        } else {
            const QImage picture = insertLayoutPicture(layout, groups);
            if (!picture.isNull())
                QApplication::clipboard()->setImage(picture);
        }
    } catch (const xl::Error&) {
        warnUser(noEditedFileMessage());
    }
    engine.setScreenUpdating(true);
}

} // namespace app::mainwindow
