#include "features/basicinfo/FrmKonreiInfoGet.h"

#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/EventInfoPanel.h"
#include "features/basicinfo/ImportBooks.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace basicinfo {

QString importHistoryMessage(const QString& fileName) {
    return texts::kHistoryHead.toString() + fileName + texts::kHistoryTail.toString();
}

namespace {

QPushButton* browserButton(QWidget* parent, const QString& name, QStringView caption) {
    auto* b = new QPushButton(caption.toString(), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* browserLabel(QWidget* parent, const QString& name, QStringView text = {}) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name);
    return label;
}

} // namespace

FrmKonreiInfoGet::FrmKonreiInfoGet(std::shared_ptr<xl::Worksheet> records, const QString& fileName,
                                   bool banquetMode, BasicInfoBooks& books)
    : browser_(std::move(records))
    , fileName_(fileName)
    , banquetMode_(banquetMode)
    , books_(books) {
    setObjectName(u"FrmKonreiInfoGet"_s);
    setWindowTitle(banquetMode ? texts::kBrowserCaptionBanquet.toString()
                               : texts::kBrowserCaptionWedding.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* grid = new QGridLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(browserLabel(this, u"Label6(2)"_s, texts::kRecordNo), 0, 0);
    serialNo_ = new QLineEdit(this);
    serialNo_->setObjectName(u"TextSerNo"_s);
    serialNo_->setReadOnly(true);
    top->addWidget(serialNo_, 0, 1);
    const std::pair<QString, QStringView> moves[] = {{u"CommandTop"_s, u"<<"},
                                                     {u"CommandPrev"_s, u"<"},
                                                     {u"CommandNext"_s, u">"},
                                                     {u"CommandBottom"_s, u">>"}};
    void (RecordBrowser::*steps[])() = {&RecordBrowser::first, &RecordBrowser::previous,
                                        &RecordBrowser::next, &RecordBrowser::last};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = browserButton(this, moves[i].first, moves[i].second);
        const auto step = steps[i];
        connect(b, &QPushButton::clicked, this, [this, step] { navigate(step); });
        top->addWidget(b, 0, 2 + i);
    }
    top->addWidget(browserLabel(this, u"Label13"_s, texts::kDirectNo), 0, 6);
    noInput_ = new QLineEdit(this);
    noInput_->setObjectName(u"TextNoInput"_s);
    top->addWidget(noInput_, 0, 7);
    QPushButton* decideButton = browserButton(this, u"CommandNoInput"_s, texts::kDecide);
    connect(decideButton, &QPushButton::clicked, this, [this] { decide(); });
    setDefaultButton(decideButton); // the record number typed beside it
    top->addWidget(decideButton, 0, 8);
    top->addWidget(browserLabel(this, u"Label14"_s, texts::kAddDate), 1, 0);
    addDate_ = browserLabel(this, u"LabelAddDate"_s);
    top->addWidget(addDate_, 1, 1, 1, 2);
    top->addWidget(browserLabel(this, u"Label15"_s, texts::kUpdateDate), 1, 3);
    updateDate_ = browserLabel(this, u"LabelUpdateDate"_s);
    top->addWidget(updateDate_, 1, 4, 1, 2);
    top->addWidget(browserLabel(this, u"Label1"_s, texts::kEventKind), 1, 6);
    eventKind_ = browserLabel(this, u"LabelEnkaiBunrui"_s);
    top->addWidget(eventKind_, 1, 7, 1, 2);
    grid->addLayout(top, 0, 0, 1, 3);
    panel_ = new EventInfoPanel(this);
    grid->addWidget(panel_, 1, 0, 1, 3);
    grid->addWidget(browserLabel(this, u"Label10"_s, texts::kSourceBasicInfo), 2, 0);
    auto* file = new QLineEdit(fileName_, this);
    file->setObjectName(u"TextFileName"_s);
    file->setReadOnly(true);
    grid->addWidget(file, 2, 1, 1, 2);
    QPushButton* go = browserButton(this, u"CommandGo"_s, texts::kImport);
    QPushButton* cancel = browserButton(this, u"CommandCancel"_s, texts::kBack);
    connect(go, &QPushButton::clicked, this, [this] { importRecord(); });
    connect(cancel, &QPushButton::clicked, this, [this] { back(); });
    grid->addWidget(go, 3, 1, Qt::AlignRight);
    grid->addWidget(cancel, 3, 2, Qt::AlignRight);
    setCancelButton(cancel);
    panel_->applyMode(banquetMode_);
}

bool FrmKonreiInfoGet::loadFirst() {
    try {
        browser_.first();
        showRecord(true);
        return true;
    } catch (const xl::Error&) {
        failed();
        return false;
    }
}

void FrmKonreiInfoGet::showRecord(bool setNumberBox) {
    const BrowserRecord record = browser_.record();
    if (setNumberBox)
        noInput_->setText(record.recordNumber);
    serialNo_->setText(record.recordNumber);
    addDate_->setText(record.addDate);
    updateDate_->setText(record.updateDate);
    eventKind_->setText(record.eventKind);
    panel_->setInfo(record.info);
    panel_->applyMode(banquetMode_);
    browser_.highlight();
}

void FrmKonreiInfoGet::navigate(void (RecordBrowser::*step)()) {
    try {
        (browser_.*step)();
        showRecord(true);
    } catch (const xl::Error&) {
        failed();
    }
}

void FrmKonreiInfoGet::decide() {
    try {
        const RecordJump jump = browser_.jump(noInput_->text());
        showRecord(jump.first || jump.pastTheLast);
    } catch (const xl::Error&) {
        failed();
    }
}

void FrmKonreiInfoGet::importRecord() {
    const QString first =
        (banquetMode_ ? texts::kConfirmBanquet : texts::kConfirmWedding).toString();
    if (ui::prompt().message({ui::joinLines({first, texts::kConfirmIrreversible.toString(),
                                             texts::kConfirmCancelNote.toString()}),
                              ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return;
    try {
        const EditedSheets edited = books_.bindEdited();
        edited.sheet1.activate();
        writeEventInfo(edited.sheet1, edited.venue, panel_->info(), banquetMode_);
        binding::appendHistoryLine(edited.sheet1, importHistoryMessage(fileName_), edited.userName,
                                   edited.now);
        edited.sheet1.range(u"D6").select();
        books_.releaseEdited();
    } catch (const xl::Error&) {
        try {
            books_.releaseEdited(); // the sheets protected again before the window goes
        } catch (const xl::Error&) {
            // The workbook itself is gone: nothing is left to protect.
        }
        failed();
    }
}

void FrmKonreiInfoGet::back() {
    try {
        books_.closeSource();
    } catch (const xl::Error&) {
        // Closed in the meantime: the window leaves all the same.
    }
    setCancelled(false);
    unload();
}

void FrmKonreiInfoGet::failed() {
    fileClosedErrMsg({.firstLine = ui::kBasicInfoFileClosedFirstLine,
                      .enableButtons = true,
                      .calculationAutomatic = false,
                      .unload = true});
}

} // namespace basicinfo
