#include "features/basicinfo/FrmMembersPut.h"

#include "features/basicinfo/BasicInfoTexts.h"
#include "features/basicinfo/EventInfoPanel.h"
#include "features/basicinfo/MembersPut.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace basicinfo {

FrmMembersPut::FrmMembersPut(std::shared_ptr<xl::Workbook> members, const EventInfo& shown,
                             bool banquetMode, MembersPutBooks& books)
    : members_(std::move(members))
    , banquetMode_(banquetMode)
    , books_(books) {
    setObjectName(u"FrmMembersPut"_s);
    setWindowTitle(
        (banquetMode ? texts::kMembersPutCaptionBanquet : texts::kMembersPutCaptionWedding)
            .toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* grid = new QGridLayout(this);
    auto* fileLabel = new QLabel(texts::kMembersPutFile.toString(), this);
    fileLabel->setObjectName(u"Label10"_s);
    grid->addWidget(fileLabel, 0, 0);
    auto* file = new QLineEdit(members_->name(), this);
    file->setObjectName(u"TextFileName"_s);
    file->setReadOnly(true);
    grid->addWidget(file, 0, 1, 1, 3);
    auto* panel = new EventInfoPanel(this);
    panel->setInfo(shown);
    panel->applyMode(banquetMode_);
    panel->setEnabled(false); // the row is written from sheet 1, never from the boxes
    grid->addWidget(panel, 1, 0, 1, 4);
    const auto button = [this](const QString& name, QStringView caption) {
        auto* b = new QPushButton(caption.toString(), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* goButton = button(u"CommandGo"_s, texts::kMembersPutGo);
    QPushButton* endButton = button(u"CommandEnd"_s, texts::kMembersPutEnd);
    QPushButton* cancelButton = button(u"CommandCancel"_s, texts::kMembersPutCancel);
    connect(goButton, &QPushButton::clicked, this, [this] { go(); });
    connect(endButton, &QPushButton::clicked, this, [this] { end(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    grid->addWidget(goButton, 2, 1);
    grid->addWidget(endButton, 2, 2);
    grid->addWidget(cancelButton, 2, 3);
    setCancelButton(cancelButton);
    setDefaultButton(goButton);
}

bool FrmMembersPut::refusedReadOnly(QStringView secondLine) {
    if (!members_->readOnly())
        return false;
    ui::prompt().message({ui::joinLines({members_->name() + texts::kMembersPutReadOnly.toString(),
                                         secondLine.toString()}),
                          ui::Buttons::Ok, ui::Icon::Exclamation});
    return true;
}

void FrmMembersPut::go() {
    try {
        if (refusedReadOnly(texts::kMembersPutNotWritten))
            return;
        const MembersPutEvent event = books_.bindEdited();
        xl::Worksheet& list = membersPutSheet(*members_);
        const int row = nextMembersPutRow(list);
        if (row > 2)
            markMembersPutRow(list, row - 1, false);
        writeMembersPutRow(list, row, event.sheet1, event.bookName, banquetMode_);
        markMembersPutRow(list, row, true);
        putDone_ = true;
        books_.releaseEdited();
    } catch (const xl::Error&) {
        failed();
    }
}

void FrmMembersPut::end() {
    try {
        if (refusedReadOnly(texts::kMembersPutDiscarded)) {
            members_->close(false);
            unload();
            return;
        }
        xl::Worksheet& list = membersPutSheet(*members_);
        if (const int last = nextMembersPutRow(list) - 1; last >= 2)
            markMembersPutRow(list, last, false);
        if (putDone_) {
            const MembersPutEvent event = books_.bindEdited();
            event.sheet1.activate();
            binding::appendHistoryLine(event.sheet1,
                                       texts::kMembersPutHistoryHead.toString() +
                                           members_->fullName() +
                                           texts::kMembersPutHistoryTail.toString(),
                                       event.userName, event.now);
            event.sheet1.range(u"D6").select();
            books_.releaseEdited();
        }
        members_->close(true);
        setCancelled(false);
        unload();
    } catch (const xl::Error&) {
        failed();
    }
}

void FrmMembersPut::cancel() {
    ui::prompt().message(
        {texts::kMembersPutCancelled.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    try {
        members_->close(false);
    } catch (const xl::Error&) {
        // Closed in the meantime: nothing is left to discard.
    }
    unload();
}

void FrmMembersPut::failed() {
    try {
        books_.releaseEdited();
    } catch (const xl::Error&) {
        // The edited workbook itself is gone.
    }
    fileClosedErrMsg();
}

} // namespace basicinfo
