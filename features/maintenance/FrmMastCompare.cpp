#include "features/maintenance/FrmMastCompare.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/SymbolRules.h"
#include "ui/kit/TextSelectAll.h"
#include "ui/kit/WindowTexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace frmmastcompare {

const QString kRightBoxStyle = u"background: rgb(255, 255, 128);"_s;
const QString kTargetNameStyle = u"background: rgb(255, 192, 192);"_s;

QLabel* label(QStringView text, const QString& name, QWidget* parent) {
    auto* created = new QLabel(text.toString(), parent);
    created->setObjectName(name);
    return created;
}

QPushButton* button(QStringView text, const QString& name, QWidget* parent) {
    auto* created = new QPushButton(text.toString(), parent);
    created->setObjectName(name);
    created->setAutoDefault(false);
    return created;
}

QLineEdit* box(const QString& name, bool right, QWidget* parent) {
    auto* created = new QLineEdit(parent);
    created->setObjectName(name);
    if (right) {
        created->setStyleSheet(kRightBoxStyle);
        ui::selectAllOnFocus(*created);
    } else {
        created->setReadOnly(true);
        created->setFocusPolicy(Qt::NoFocus);
    }
    return created;
}

QString windowText(const QString& guide) {
    return QString(guide).replace(u"\r\n"_s, u"\n"_s);
}

QString typedText(const QPlainTextEdit& guide) {
    return guide.toPlainText().replace(u'\n', u"\r\n"_s);
}

} // namespace frmmastcompare

FrmMastCompare::FrmMastCompare(Comparison& comparison)
    : comparison_(comparison) {
    namespace f = frmmastcompare;
    const bool oldMaster = comparison.kind() == ComparisonKind::OldMaster;
    setObjectName(oldMaster ? u"FrmMastOldVerSet"_s : u"FrmMastKigouSet"_s);
    setNoDefaultButton();
    setWindowTitle((oldMaster ? texts::kOldMasterCaption : texts::kEditedCaption).toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);

    auto* names = new QHBoxLayout;
    names->addWidget(
        f::label(oldMaster ? texts::kOldSide : texts::kMasterFileSide, u"Label15"_s, this));
    auto* leftName =
        f::box(oldMaster ? u"TextOldMastFileName"_s : u"TextMastFileName"_s, false, this);
    names->addWidget(leftName);
    names->addWidget(f::label(texts::kArrow, u"Label17"_s, this));
    names->addWidget(
        f::label(oldMaster ? texts::kNewSide : texts::kEditedFileSide, u"Label16"_s, this));
    auto* rightName =
        f::box(oldMaster ? u"TextNewMastFileName"_s : u"TextEditFileName"_s, false, this);
    rightName->setStyleSheet(f::kTargetNameStyle);
    names->addWidget(rightName);
    layout->addLayout(names);

    auto* groups = new QHBoxLayout;
    groups->addWidget(symbolGroup(ComparisonGroup::Dishes, dishes_));
    groups->addWidget(symbolGroup(ComparisonGroup::Gifts, gifts_));
    groups->addWidget(venueGroup());
    layout->addLayout(groups);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    if (oldMaster) {
        notes->addWidget(f::label(texts::kOldMasterNote, u"Label19"_s, this));
        notes->addWidget(f::label(texts::kOldMasterWarning, u"Label18"_s, this));
    } else {
        notes->addWidget(f::label(texts::kEditedNote1, u"Label8"_s, this));
        notes->addWidget(f::label(texts::kEditedNote2, u"Label14"_s, this));
    }
    for (int i = 0; i < notes->count(); ++i)
        static_cast<QLabel*>(notes->itemAt(i)->widget())->setWordWrap(true);
    bottom->addLayout(notes, 1);
    auto* commands = new QVBoxLayout;
    QPushButton* change = f::button(texts::kChangeAll, u"CmdChange"_s, this);
    QPushButton* copyAll = f::button(texts::kCopyAll, u"CmdCopyAll"_s, this);
    QPushButton* end = f::button(oldMaster ? texts::kSaveEnd : texts::kEnd, u"CommandEnd"_s, this);
    commands->addWidget(change);
    commands->addWidget(copyAll);
    commands->addWidget(end);
    locked_.insert(locked_.end(), {change, copyAll, end});
    if (oldMaster) {
        QPushButton* cancel = f::button(texts::kCancel, u"CommandCancel"_s, this);
        commands->addWidget(cancel);
        setCancelButton(cancel);
        connect(cancel, &QPushButton::clicked, this, [this] { after(comparison_.cancel()); });
    }
    bottom->addLayout(commands);
    layout->addLayout(bottom);

    if (!oldMaster) {
        frameKeikoku_ = new QGroupBox(texts::kRedrawFrame.toString(), this);
        frameKeikoku_->setObjectName(u"FrameKeikoku"_s);
        auto* warning = new QVBoxLayout(frameKeikoku_);
        for (const auto& [text, name] :
             {std::pair{texts::kRedraw1, u"Label18"_s}, std::pair{texts::kRedraw2, u"Label19"_s},
              std::pair{texts::kRedraw3, u"Label20"_s}}) {
            QLabel* line = f::label(text, name, frameKeikoku_);
            line->setWordWrap(true);
            warning->addWidget(line);
        }
        QPushButton* ok = f::button(texts::kConfirm, u"CommandOk"_s, frameKeikoku_);
        warning->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] { unload(); });
        frameKeikoku_->hide();
        layout->addWidget(frameKeikoku_);
    }

    connect(change, &QPushButton::clicked, this, [this] { after(comparison_.change()); });
    connect(copyAll, &QPushButton::clicked, this, [this] { after(comparison_.copyAll()); });
    connect(end, &QPushButton::clicked, this, [this] { after(comparison_.end()); });
}

QGroupBox* FrmMastCompare::symbolGroup(ComparisonGroup group, Group& boxes) {
    namespace f = frmmastcompare;
    const bool oldMaster = comparison_.kind() == ComparisonKind::OldMaster;
    const bool dishes = group == ComparisonGroup::Dishes;
    const int n = dishes ? 1 : 2;
    auto* frame = new QGroupBox((dishes ? texts::kDishGroup : texts::kGiftGroup).toString(), this);
    frame->setObjectName(u"Frame%1"_s.arg(n));
    auto* grid = new QGridLayout(frame);
    const QString leftName = oldMaster ? u"TextOldKigou%1_%2"_s : u"TextMastKigou%1_%2"_s;
    const QString rightName = oldMaster ? u"TextNewKigou%1_%2"_s : u"TextEditKigou%1_%2"_s;
    const QStringView leftSide = oldMaster ? texts::kOldSide : texts::kMasterShort;
    const QStringView rightSide = oldMaster ? texts::kNewShort : texts::kEditedShort;
    grid->addWidget(f::label(leftSide, u"LabelLeft%1"_s.arg(n), frame), 0, 1);
    grid->addWidget(f::label(rightSide, u"LabelRight%1"_s.arg(n), frame), 0, 3);
    const int labelBase = dishes ? 0 : 20;
    for (int k = 1; k <= 10; ++k) {
        const auto i = std::size_t(k - 1);
        boxes.leftLabels[i] =
            f::label(QString::number(k), u"Label1_%1"_s.arg(labelBase + k - 1), frame);
        boxes.rightLabels[i] =
            f::label(QString::number(k), u"Label1_%1"_s.arg(labelBase + k + 9), frame);
        boxes.left[i] = f::box(leftName.arg(n).arg(k), false, frame);
        boxes.right[i] = f::box(rightName.arg(n).arg(k), true, frame);
        boxes.left[i]->setAlignment(Qt::AlignCenter);
        boxes.right[i]->setAlignment(Qt::AlignCenter);
        if (!oldMaster)
            boxes.right[i]->setMaxLength(4);
        grid->addWidget(boxes.leftLabels[i], k, 0);
        grid->addWidget(boxes.left[i], k, 1);
        grid->addWidget(boxes.rightLabels[i], k, 2);
        grid->addWidget(boxes.right[i], k, 3);
        if (dishes && k == 10) // the tenth dish is kept, copied and written, never shown
            for (QWidget* hidden : std::initializer_list<QWidget*>{
                     boxes.leftLabels[i], boxes.rightLabels[i], boxes.left[i], boxes.right[i]})
                hidden->hide();
        connect(boxes.right[i], &QLineEdit::textEdited, this,
                [this, dishes, i](const QString& text) {
                    (dishes ? comparison_.edits().dishes : comparison_.edits().gifts)[i] = text;
                });
    }
    boxes.leftGuide = new QPlainTextEdit(frame);
    boxes.leftGuide->setObjectName((oldMaster ? u"TextOldGuide%1"_s : u"TextMastGuide%1"_s).arg(n));
    boxes.leftGuide->setReadOnly(true);
    boxes.leftGuide->setFocusPolicy(Qt::NoFocus);
    boxes.rightGuide = new QPlainTextEdit(frame);
    boxes.rightGuide->setObjectName(
        (oldMaster ? u"TextNewGuide%1"_s : u"TextEditGuide%1"_s).arg(n));
    boxes.rightGuide->setStyleSheet(f::kRightBoxStyle);
    grid->addWidget(boxes.leftGuide, 11, 0, 1, 4);
    grid->addWidget(boxes.rightGuide, 12, 0, 1, 4);
    QPlainTextEdit* rightGuide = boxes.rightGuide;
    connect(rightGuide, &QPlainTextEdit::textChanged, this, [this, dishes, rightGuide] {
        if (filling_)
            return;
        (dishes ? comparison_.edits().dishGuide : comparison_.edits().giftGuide) =
            f::typedText(*rightGuide);
    });
    QPushButton* copy =
        f::button(dishes ? texts::kCopyDishes : texts::kCopyGifts, u"CmdCopy%1"_s.arg(n), frame);
    QPushButton* restore = f::button(texts::kRestore, u"CmdRestor%1"_s.arg(n), frame);
    grid->addWidget(copy, 13, 0, 1, 2);
    grid->addWidget(restore, 13, 2, 1, 2);
    locked_.insert(locked_.end(), {copy, restore});
    connect(copy, &QPushButton::clicked, this, [this, group] {
        comparison_.copy(group);
        fill();
    });
    connect(restore, &QPushButton::clicked, this, [this, group] {
        comparison_.restore(group);
        fill();
    });
    return frame;
}

QGroupBox* FrmMastCompare::venueGroup() {
    namespace f = frmmastcompare;
    const bool oldMaster = comparison_.kind() == ComparisonKind::OldMaster;
    auto* frame = new QGroupBox(texts::kVenueGroup.toString(), this);
    frame->setObjectName(u"Frame3"_s);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(f::label(oldMaster ? texts::kOldSide : texts::kMasterShort, u"Label9"_s, frame),
                    0, 1);
    grid->addWidget(
        f::label(oldMaster ? texts::kNewShort : texts::kEditedShort, u"Label7"_s, frame), 0, 3);
    for (int k = 1; k <= 10; ++k) {
        const auto i = std::size_t(k - 1);
        venues_.leftLabels[i] = f::label(QString::number(k), u"LabelMast%1"_s.arg(k), frame);
        venues_.rightLabels[i] = f::label(QString::number(k), u"LabelEdit%1"_s.arg(k), frame);
        venues_.left[i] = f::box(
            (oldMaster ? u"TextOldKigou3_%1"_s : u"TextMastKigou3_%1"_s).arg(k), false, frame);
        venues_.right[i] = f::box(
            (oldMaster ? u"TextNewKigou3_%1"_s : u"TextEditKigou3_%1"_s).arg(k), true, frame);
        venues_.left[i]->setMaxLength(20);
        venues_.right[i]->setMaxLength(20);
        grid->addWidget(venues_.leftLabels[i], k, 0);
        grid->addWidget(venues_.left[i], k, 1);
        grid->addWidget(venues_.rightLabels[i], k, 2);
        grid->addWidget(venues_.right[i], k, 3);
        connect(venues_.right[i], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            comparison_.edits().venues[std::size_t(comparison_.venueOfRow(k) - 1)] = text;
        });
    }
    auto* paging = new QHBoxLayout;
    paging->addWidget(f::label(texts::kPaging, u"Label1_40"_s, frame));
    QPushButton* prev = f::button(u"<", u"CmdPrev"_s, frame);
    QPushButton* next = f::button(u">", u"CmdNext"_s, frame);
    labelPage_ = f::label(pageLabel(1), u"LabelPage"_s, frame);
    paging->addWidget(prev);
    paging->addWidget(next);
    paging->addWidget(labelPage_);
    grid->addLayout(paging, 11, 0, 1, 4);
    QPushButton* copy = f::button(texts::kCopyVenues, u"CmdCopy3"_s, frame);
    QPushButton* restore = f::button(texts::kRestore, u"CmdRestor3"_s, frame);
    grid->addWidget(copy, 12, 0, 1, 2);
    grid->addWidget(restore, 12, 2, 1, 2);
    locked_.insert(locked_.end(), {copy, restore});
    connect(prev, &QPushButton::clicked, this, [this] {
        comparison_.previousPage();
        fillVenues();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        comparison_.nextPage();
        fillVenues();
    });
    connect(copy, &QPushButton::clicked, this, [this] {
        comparison_.copy(ComparisonGroup::Venues);
        fillVenues();
    });
    connect(restore, &QPushButton::clicked, this, [this] {
        comparison_.restore(ComparisonGroup::Venues);
        fillVenues();
    });
    return frame;
}

bool FrmMastCompare::run() {
    if (!comparison_.load()) {
        unload();
        return false;
    }
    const bool oldMaster = comparison_.kind() == ComparisonKind::OldMaster;
    findChild<QLineEdit*>(oldMaster ? u"TextOldMastFileName"_s : u"TextMastFileName"_s)
        ->setText(comparison_.left().fileName);
    findChild<QLineEdit*>(oldMaster ? u"TextNewMastFileName"_s : u"TextEditFileName"_s)
        ->setText(comparison_.right().fileName);
    fill();
    showModal();
    return true;
}

void FrmMastCompare::fill() {
    filling_ = true;
    const ComparisonValues& left = comparison_.left();
    const ComparisonValues& right = comparison_.right();
    for (std::size_t i = 0; i < 10; ++i) {
        dishes_.left[i]->setText(left.dishes[i]);
        dishes_.right[i]->setText(right.dishes[i]);
        gifts_.left[i]->setText(left.gifts[i]);
        gifts_.right[i]->setText(right.gifts[i]);
    }
    dishes_.leftGuide->setPlainText(frmmastcompare::windowText(left.dishGuide));
    dishes_.rightGuide->setPlainText(frmmastcompare::windowText(right.dishGuide));
    gifts_.leftGuide->setPlainText(frmmastcompare::windowText(left.giftGuide));
    gifts_.rightGuide->setPlainText(frmmastcompare::windowText(right.giftGuide));
    filling_ = false;
    fillVenues();
}

void FrmMastCompare::fillVenues() {
    for (int row = 1; row <= 10; ++row) {
        const auto i = std::size_t(row - 1);
        const int k = comparison_.venueOfRow(row);
        venues_.left[i]->setText(comparison_.left().venues[std::size_t(k - 1)]);
        venues_.right[i]->setText(comparison_.right().venues[std::size_t(k - 1)]);
        venues_.leftLabels[i]->setText(signedNumberText(k));
        venues_.rightLabels[i]->setText(signedNumberText(k));
    }
    labelPage_->setText(pageLabel(comparison_.page()));
}

void FrmMastCompare::after(AfterCommand next) {
    switch (next) {
    case AfterCommand::Stay:
        fill();
        break;
    case AfterCommand::Close:
        unload();
        break;
    case AfterCommand::RedrawWarning:
        showRedrawWarning();
        break;
    }
}

void FrmMastCompare::showRedrawWarning() {
    for (QPushButton* locked : locked_)
        locked->setEnabled(false);
    if (frameKeikoku_)
        frameKeikoku_->show();
    QApplication::beep();
}

} // namespace maintenance
