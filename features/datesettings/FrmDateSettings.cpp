#include "features/datesettings/FrmDateSettings.h"

#include "features/datesettings/DateFormats.h"
#include "features/datesettings/DateSettingsTexts.h"
#include "ui/kit/TextSelectAll.h"
#include "ui/kit/WindowTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

QLabel* settingsLabel(QWidget* parent, const QString& name, QStringView caption) {
    auto* l = new QLabel(caption.toString(), parent);
    l->setObjectName(name);
    return l;
}

QPushButton* settingsButton(QWidget* parent, const QString& name, QStringView caption) {
    auto* b = new QPushButton(caption.toString(), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* dateBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

FrmDateSettings::FrmDateSettings(Target target, const binding::BoundBook& book,
                                 DateSettingsCollaborators collaborators)
    : model_(target, book, std::move(collaborators)) {
    const bool master = target == Target::Master;
    setObjectName(master ? u"FrmMastShimebi"_s : u"FrmEditShimebi"_s);
    setWindowTitle((master ? texts::kMasterCaption : texts::kEditedCaption).toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    model_.setView(this);
    // The settings on the left; the lock, the notes and the commands on the right.
    auto* columns = new QHBoxLayout(this);
    columns->setSizeConstraint(QLayout::SetMinimumSize);
    auto* layout = new QVBoxLayout;
    auto* side = new QVBoxLayout;
    columns->addLayout(layout);
    columns->addLayout(side);

    auto* frame1 = new QGroupBox(texts::kFrame1.toString(), this);
    frame1->setObjectName(u"Frame1"_s);
    auto* deadline = new QGridLayout(frame1);
    deadline->addWidget(settingsLabel(frame1, u"Label1_0"_s, texts::kReceptionLabel), 0, 0);
    textHirouDate_ = dateBox(frame1, u"TextHirouDate"_s);
    deadline->addWidget(textHirouDate_, 0, 1);
    deadline->addWidget(settingsLabel(frame1, u"Label1_1"_s, u"②　締日：　　披露宴日の"), 1, 0);
    textShimeNissu_ = new QLineEdit(frame1);
    textShimeNissu_->setObjectName(u"TextShimeNissu"_s);
    textShimeNissu_->setMaxLength(2);
    textShimeNissu_->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui::selectAllOnFocus(*textShimeNissu_);
    deadline->addWidget(textShimeNissu_, 1, 1);
    deadline->addWidget(settingsLabel(frame1, u"Label1_1b"_s, u"日前にする。"), 1, 2);
    textShimeDate_ = dateBox(frame1, u"TextShimeDate"_s);
    deadline->addWidget(textShimeDate_, 1, 3);
    deadline->addWidget(settingsLabel(frame1, u"Label1_3"_s, u"③　警告メッセージを"), 2, 0);
    deadline->addWidget(optionList(frame1, Option::Warning, u"ComboKeikokuMess"_s), 2, 1);
    deadline->addWidget(settingsLabel(frame1, u"Label1_3b"_s, u"にする。"), 2, 2);
    connect(textShimeNissu_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.typeDays(text); });
    connect(textShimeNissu_, &QLineEdit::editingFinished, this, &FrmDateSettings::leaveDayBox);
    layout->addWidget(frame1);

    auto* frame2 = new QGroupBox(texts::kFrame2.toString(), this);
    frame2->setObjectName(u"Frame2"_s);
    auto* formats = new QHBoxLayout(frame2);
    formats->addWidget(settingsLabel(frame2, u"Label1_2"_s, u"日付書式を"));
    comboDateForm_ = new QComboBox(frame2);
    comboDateForm_->setObjectName(u"ComboDateForm"_s);
    for (int code = 1; code <= kFormatCount; ++code)
        comboDateForm_->addItem(formatLabel(code));
    connect(comboDateForm_, &QComboBox::activated, this,
            [this](int index) { model_.chooseFormat(index); });
    formats->addWidget(comboDateForm_);
    formats->addWidget(settingsLabel(frame2, u"Label1_2b"_s, u"にする。"));
    layout->addWidget(frame2);

    auto* frame3 = new QGroupBox(texts::kFrame3.toString(), this);
    frame3->setObjectName(u"Frame3"_s);
    auto* others = new QGridLayout(frame3);
    int row = 0;
    const auto addOption = [&](const QString& labelName, const QString& caption, Option option,
                               const QString& listName) {
        others->addWidget(settingsLabel(frame3, labelName, caption), row, 0);
        others->addWidget(optionList(frame3, option, listName), row, 1);
        ++row;
    };
    addOption(u"Label1_4"_s, texts::kBaisyakuLabel.toString(), Option::Baisyaku,
              u"ComboBaisyaku"_s);
    addOption(u"Label1_6"_s, texts::kRelationLabel1.toString() + texts::kRelationLabel2.toString(),
              Option::Relation, u"ComboTudukigara"_s);
    others->addWidget(settingsLabel(frame3, u"Label3"_s, texts::kReadingHeading), row++, 0);
    addOption(u"Label1_11"_s,
              (master ? texts::kKanaTypeLabelMaster : texts::kKanaTypeLabelEdited).toString(),
              Option::KanaType, u"ComboFuriganaType"_s);
    addOption(u"Label1_10"_s,
              texts::kReadingRowLabel1.toString() + texts::kReadingRowLabel2.toString(),
              Option::ReadingRow, u"ComboFuriganaRow"_s);
    addOption(u"Label1_5"_s, texts::kTitleLineLabel.toString(), Option::TitleLine,
              u"ComboKatagaki"_s);
    addOption(u"Label1_7"_s, texts::kPlaceCardLabel.toString(), Option::PlaceCard,
              u"ComboFurigana"_s);
    layout->addWidget(frame3);

    QList<QAbstractButton*> commands;
    if (!master) {
        auto* frame4 = new QGroupBox(texts::kFrame4.toString(), this);
        frame4->setObjectName(u"Frame4"_s);
        auto* lock = new QGridLayout(frame4);
        auto* sheets = settingsLabel(frame4, u"Label1_9"_s, texts::kLockSheetsLabel);
        sheets->setWordWrap(true);
        lock->addWidget(sheets, 0, 0, 1, 2);
        auto* note = settingsLabel(frame4, u"Label4"_s, texts::kLockNote);
        note->setWordWrap(true);
        lock->addWidget(note, 1, 0, 1, 2);
        QPushButton* lockOn = settingsButton(frame4, u"CmdLockOn1"_s, texts::kLockOn);
        QPushButton* lockOff = settingsButton(frame4, u"CmdLockOff1"_s, texts::kLockOff);
        lock->addWidget(lockOn, 2, 0);
        lock->addWidget(lockOff, 2, 1);
        connect(lockOn, &QPushButton::clicked, this, [this] { model_.lockOn(); });
        connect(lockOff, &QPushButton::clicked, this, [this] { model_.lockOff(); });
        commands << lockOn << lockOff;
        side->addWidget(frame4);
    }

    auto* buttons = new QHBoxLayout;
    QPushButton* change = settingsButton(this, u"CmdChange"_s, texts::kChange);
    connect(change, &QPushButton::clicked, this, [this] { model_.change(); });
    setDefaultButton(change);
    buttons->addWidget(change);
    QPushButton* end =
        settingsButton(this, u"CommandEnd"_s, master ? texts::kSaveAndEnd : texts::kEnd);
    connect(end, &QPushButton::clicked, this, [this] { model_.end(); });
    buttons->addWidget(end);
    commands << change << end;
    if (master) {
        QPushButton* cancel = settingsButton(this, u"CommandCancel"_s, texts::kCancel);
        connect(cancel, &QPushButton::clicked, this, [this] { model_.cancel(); });
        buttons->addWidget(cancel);
        commands << cancel;
    }
    setCommandButtons(commands);

    const auto note = [&](const QString& name, QStringView text) {
        QLabel* l = settingsLabel(this, name, text);
        l->setWordWrap(true);
        l->setMinimumWidth(240);
        side->addWidget(l);
    };
    if (master) {
        note(u"Label8"_s, texts::kMasterChangeNote);
        note(u"Label9"_s, texts::kMasterExistingNote);
    } else {
        note(u"Label2"_s, texts::kEditedNote);
        note(u"Label8"_s, texts::kEditedChangeNote);
    }
    side->addStretch();
    side->addLayout(buttons);
}

QComboBox* FrmDateSettings::optionList(QWidget* parent, Option option, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (QStringView entry : optionEntries(option))
        list->addItem(entry.toString());
    connect(list, &QComboBox::activated, this,
            [this, option](int index) { model_.choose(option, index); });
    optionLists_[std::size_t(option)] = list;
    return list;
}

void FrmDateSettings::leaveDayBox() {
    if (leaving_)
        return;
    leaving_ = true;
    model_.leaveDays();
    leaving_ = false;
}

void FrmDateSettings::refresh() {
    textHirouDate_->setText(model_.receptionText());
    textShimeDate_->setText(model_.deadlineText());
    if (textShimeNissu_->text() != model_.dayText())
        textShimeNissu_->setText(model_.dayText());
    const QSignalBlocker blocker(comboDateForm_);
    comboDateForm_->setCurrentIndex(model_.formatPosition());
    for (Option option : kAllOptions) {
        QComboBox* list = optionLists_[std::size_t(option)];
        const QSignalBlocker listBlocker(list);
        list->setCurrentIndex(model_.position(option));
    }
}

void FrmDateSettings::setButtonsEnabled(bool on) {
    if (on)
        cmdEnabledOn();
    else
        cmdEnabledOff();
}

void FrmDateSettings::closeWindow() {
    unload();
}

} // namespace datesettings
