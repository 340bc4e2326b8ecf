#include "features/basicinfo/FrmMembersList.h"

#include "features/basicinfo/BasicInfoTexts.h"
#include "ui/kit/ScreenPlacement.h"
#include "ui/kit/TextBoxWidth.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace basicinfo {

namespace {

// The notes wrap at the window's width; the two parts of the sentence around the file name keep
// their one line each, which a wrapping label beside the wide name box would give up.
QLabel* membersListLabel(QWidget* parent, const QString& name, QStringView text,
                         bool wrapped = true) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name);
    label->setWordWrap(wrapped);
    return label;
}

} // namespace

FrmMembersList::FrmMembersList(const QString& fileName, std::function<bool()> entry)
    : entry_(std::move(entry)) {
    setObjectName(u"FrmMembersList"_s);
    setWindowTitle(texts::kMembersListCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* grid = new QGridLayout(this);
    grid->addWidget(membersListLabel(this, u"LabelMess1"_s, texts::kMembersLead, false), 0, 0);
    auto* file = new QLineEdit(fileName, this);
    file->setObjectName(u"TextFileName"_s);
    file->setReadOnly(true);
    ui::widenToText(*file, ui::largestOnScreen(*this).width() / 2);
    grid->addWidget(file, 0, 1);
    grid->addWidget(membersListLabel(this, u"Label4"_s, texts::kMembersTail, false), 0, 2);
    grid->addWidget(membersListLabel(this, u"Label5"_s, texts::kMembersReference), 1, 0, 1, 3);
    grid->addWidget(membersListLabel(this, u"Label2"_s, texts::kMembersNote1), 2, 0, 1, 3);
    grid->addWidget(membersListLabel(this, u"Label3"_s, texts::kMembersNote2), 3, 0, 1, 3);
    grid->addWidget(membersListLabel(this, u"Label7"_s, texts::kMembersNote3), 4, 0, 1, 3);
    grid->addWidget(membersListLabel(this, u"Label6"_s, texts::kMembersCaution), 5, 0, 1, 3);
    grid->addWidget(membersListLabel(this, u"Label1"_s, texts::kMembersRollOver), 6, 0, 1, 3);
    auto* yes = new QPushButton(texts::kOk.toString(), this);
    yes->setObjectName(u"CommandYes"_s);
    setDefaultButton(yes);
    grid->addWidget(yes, 7, 2, Qt::AlignRight);
    connect(yes, &QPushButton::clicked, this, [this] {
        if (entry_ && !entry_())
            return;
        setCancelled(false);
        unload();
    });
    setMinimumWidth(560);
}

} // namespace basicinfo
