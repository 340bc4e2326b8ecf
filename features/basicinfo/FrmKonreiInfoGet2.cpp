#include "features/basicinfo/FrmKonreiInfoGet2.h"

#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/EventInfoPanel.h"
#include "features/basicinfo/ImportBooks.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/core/Error.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace basicinfo {

FrmKonreiInfoGet2::FrmKonreiInfoGet2(const EventInfo& source, const QString& fileName,
                                     bool banquetMode, RecreationBooks& books)
    : fileName_(fileName)
    , banquetMode_(banquetMode)
    , books_(books) {
    setObjectName(u"FrmKonreiInfoGet2"_s);
    setWindowTitle(banquetMode ? texts::kBrowserCaptionBanquet.toString()
                               : texts::kRecreationCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* grid = new QGridLayout(this);
    auto* fileLabel = new QLabel(texts::kSourceSeatingPlan.toString(), this);
    fileLabel->setObjectName(u"Label10"_s);
    grid->addWidget(fileLabel, 0, 0);
    auto* file = new QLineEdit(fileName_, this);
    file->setObjectName(u"TextFileName"_s);
    file->setReadOnly(true);
    grid->addWidget(file, 0, 1, 1, 2);
    auto* kindLabel = new QLabel(texts::kEventKind.toString(), this);
    kindLabel->setObjectName(u"Label1"_s);
    grid->addWidget(kindLabel, 1, 0);
    auto* kind = new QLabel(source.eventName, this);
    kind->setObjectName(u"LabelEnkaiBunrui"_s);
    grid->addWidget(kind, 1, 1, 1, 2);
    panel_ = new EventInfoPanel(this);
    panel_->setInfo(source);
    panel_->applyMode(banquetMode_);
    grid->addWidget(panel_, 2, 0, 1, 3);
    auto* go = new QPushButton(texts::kImport.toString(), this);
    go->setObjectName(u"CommandGo"_s);
    go->setAutoDefault(false);
    auto* cancel = new QPushButton(texts::kBack.toString(), this);
    cancel->setObjectName(u"CommandCancel"_s);
    cancel->setAutoDefault(false);
    connect(go, &QPushButton::clicked, this, [this] { importAndRecreate(); });
    connect(cancel, &QPushButton::clicked, this, [this] { back(); });
    grid->addWidget(go, 3, 1, Qt::AlignRight);
    grid->addWidget(cancel, 3, 2, Qt::AlignRight);
    setCancelButton(cancel);
    setDefaultButton(go);
}

void FrmKonreiInfoGet2::importAndRecreate() {
    const QString first =
        (banquetMode_ ? texts::kConfirmBanquet : texts::kConfirmWedding).toString();
    if (ui::prompt().message({ui::joinLines({first, texts::kConfirmIrreversible.toString(),
                                             texts::kConfirmCancelNote.toString()}),
                              ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return;
    const auto releaseQuietly = [this] {
        try {
            books_.releaseEdited();
        } catch (const xl::Error&) {
            // The workbook itself is gone: nothing is left to protect.
        }
    };
    std::optional<RecreationBinding> bound;
    try {
        bound.emplace(books_.bindEdited());
        bound->edited.sheet1.activate();
        xl::ManualCalculation manual(bound->edited.sheet1.application());
        writeEventInfo(bound->edited.sheet1, bound->edited.venue, panel_->info(), banquetMode_);
    } catch (const xl::Error&) {
        releaseQuietly();
        fileClosedErrMsg({.firstLine = ui::kBasicInfoFileClosedFirstLine,
                          .enableButtons = true,
                          .calculationAutomatic = true,
                          .unload = true});
        return;
    }
    try {
        {
            xl::ManualCalculation manual(bound->edited.sheet1.application());
            pastedLastRow_ = recreateGuestsAndLayout(bound->sheets, bound->settings).pastedLastRow;
        }
        bound->edited.sheet1.activate();
        binding::appendHistoryLine(bound->edited.sheet1, importHistoryMessage(fileName_),
                                   bound->edited.userName, bound->edited.now);
        bound->edited.sheet1.range(u"D6").select();
        books_.releaseEdited();
        ui::prompt().message(
            {texts::kRecreationDone.toString(), ui::Buttons::Ok, ui::Icon::Information});
    } catch (const xl::Error& error) {
        // Stopped where it failed: no history line claims a re-creation that did not happen.
        releaseQuietly();
        ui::prompt().message(
            {ui::joinLines({texts::kRecreationFailed.toString(),
                            u"%1 ErrNo.( %2 )"_s.arg(error.message()).arg(error.number())}),
             ui::Buttons::Ok, ui::Icon::Exclamation});
    }
}

void FrmKonreiInfoGet2::back() {
    try {
        books_.closeSource();
    } catch (const xl::Error&) {
        // Closed in the meantime: the window leaves all the same.
    }
    setCancelled(false);
    unload();
}

} // namespace basicinfo
