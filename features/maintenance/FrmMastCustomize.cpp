#include "features/maintenance/FrmMastCustomize.h"

#include "features/maintenance/CustomisationTexts.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "ui/kit/TextSelectAll.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

QPushButton* customiseButton(QStringView text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text.toString(), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* customiseLabel(QStringView text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* customiseText(const QString& name, QWidget* parent) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(name);
    ui::selectAllOnFocus(*text);
    return text;
}

// The control names of the groups' option arrays: OptionFieldAON, OptionFieldBOFF …
constexpr std::array<QStringView, 3> kGroupLetters = {u"A", u"B", u"C"};

} // namespace

void FrmMastCustomize::OptionPair::set(bool value) const {
    (value ? on : off)->setChecked(true);
}

bool FrmMastCustomize::OptionPair::value() const {
    return on->isChecked();
}

FrmMastCustomize::OptionPair FrmMastCustomize::optionPair(QWidget* parent, QStringView on,
                                                          QStringView off, const QString& onName,
                                                          const QString& offName,
                                                          const QString& frameName, bool onFirst) {
    OptionPair pair;
    pair.frame = new QFrame(parent);
    pair.frame->setObjectName(frameName);
    auto* layout = new QHBoxLayout(pair.frame);
    layout->setContentsMargins(0, 0, 0, 0);
    pair.on = new QRadioButton(on.toString(), pair.frame);
    pair.on->setObjectName(onName);
    pair.off = new QRadioButton(off.toString(), pair.frame);
    pair.off->setObjectName(offName);
    layout->addWidget(onFirst ? pair.on : pair.off);
    layout->addWidget(onFirst ? pair.off : pair.on);
    layout->addStretch();
    return pair;
}

QPushButton*
FrmMastCustomize::runButton(QWidget* parent, QStringView caption, const QString& name,
                            void (MasterCustomisation::*item)(const CustomisationChoices&)) {
    QPushButton* button = customiseButton(caption, name, parent);
    const std::function<void(MasterCustomisation&, const CustomisationChoices&)> run = item;
    connect(button, &QPushButton::clicked, this, [this, run] {
        const CustomisationChoices chosen = choices();
        run(customisation_, chosen);
    });
    return button;
}

QWidget* FrmMastCustomize::protectionFrame() {
    auto* frame = new QGroupBox(texts::kProtectFrame.toString(), this);
    frame->setObjectName(u"FrameProtect"_s);
    auto* grid = new QGridLayout(frame);
    for (int k = 1; k <= kProtectionRows; ++k) {
        const auto i = std::size_t(k - 1);
        const int labelIndex = k <= 13 ? k : k + 9; // Label1(23), Label1(24) for rows 14 and 15
        grid->addWidget(
            customiseLabel(texts::kProtectRowLabels[i], u"Label1_%1"_s.arg(labelIndex), frame),
            k - 1, 0);
        protect_[i] =
            optionPair(frame, texts::kProtect, texts::kUnprotect, u"OptionProtectON%1"_s.arg(k),
                       u"OptionProtectOFF%1"_s.arg(k), u"Frame2_%1"_s.arg(k));
        grid->addWidget(protect_[i].frame, k - 1, 1);
    }
    grid->addWidget(
        runButton(frame, texts::kProtectRun, u"CommandProtect"_s, &MasterCustomisation::protection),
        kProtectionRows, 0, 1, 2);
    return frame;
}

QWidget* FrmMastCustomize::fieldFrame() {
    auto* frame = new QGroupBox(texts::kFieldFrame.toString(), this);
    frame->setObjectName(u"FrameField"_s);
    auto* layout = new QVBoxLayout(frame);
    constexpr std::array<int, 3> kGroupFrameIndex = {0, 1, 2};
    constexpr std::array<int, 3> kNoteIndex = {2, 3, 5};
    for (std::size_t g = 0; g < 3; ++g) {
        const QString letter = kGroupLetters[g].toString();
        auto* box = new QGroupBox(texts::kGroupFrames[g].toString(), frame);
        box->setObjectName(u"Frame4_%1"_s.arg(kGroupFrameIndex[g]));
        auto* grid = new QGridLayout(box);
        GroupControls& controls = groups_[g];
        controls.use =
            optionPair(box, texts::kUse, texts::kDoNotUse, u"OptionField%1ON0"_s.arg(letter),
                       u"OptionField%1OFF0"_s.arg(letter), u"FrameField%1Use"_s.arg(letter));
        grid->addWidget(controls.use.frame, 0, 0, 1, 3);
        grid->addWidget(customiseLabel(texts::kZeroWidthNote, u"Label%1"_s.arg(kNoteIndex[g]), box),
                        1, 0, 1, 3);
        for (std::size_t f = 0; f < 3; ++f) {
            const int k = int(f) + 1;
            grid->addWidget(customiseLabel(texts::kFieldLabels[g][f],
                                           u"LabelField%1%2"_s.arg(letter).arg(k), box),
                            k + 1, 0);
            controls.fields[f] = optionPair(
                box, texts::kUse, texts::kDoNotUse, u"OptionField%1ON%2"_s.arg(letter).arg(k),
                u"OptionField%1OFF%2"_s.arg(letter).arg(k), u"FrameField%1%2"_s.arg(letter).arg(k));
            grid->addWidget(controls.fields[f].frame, k + 1, 1);
            controls.captions[f] = customiseText(u"TextField%1%2"_s.arg(letter).arg(k), box);
            grid->addWidget(controls.captions[f], k + 1, 2);
        }
        for (QRadioButton* option : {controls.use.on, controls.use.off})
            connect(option, &QRadioButton::clicked, this,
                    [this, g] { enableGroup(g, groups_[g].use.value()); });
        layout->addWidget(box);
    }
    layout->addWidget(
        runButton(frame, texts::kFieldRun, u"CommandField"_s, &MasterCustomisation::fields));
    return frame;
}

QWidget* FrmMastCustomize::runningOrderFrame() {
    auto* frame = new QGroupBox(texts::kShinkouFrame.toString(), this);
    frame->setObjectName(u"FrameShinkou"_s);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(customiseLabel(texts::kFormNumberLabel, u"Label4"_s, frame), 0, 0);
    formNumber_ = new QLineEdit(u"0"_s, frame);
    formNumber_->setObjectName(u"TextShinkouFormNo"_s);
    formNumber_->setMaxLength(3);
    grid->addWidget(formNumber_, 0, 1);
    formName_ = customiseLabel(formName(u"0"), u"LabelShinkouFormName"_s, frame);
    grid->addWidget(formName_, 0, 2);
    connect(formNumber_, &QLineEdit::textChanged, this,
            [this](const QString& text) { formName_->setText(formName(text)); });
    grid->addWidget(customiseLabel(texts::kVenueNameLabel, u"Label1_19"_s, frame), 1, 0);
    venueName_ = customiseText(u"TextShikijoName"_s, frame);
    grid->addWidget(venueName_, 1, 1, 1, 2);
    grid->addWidget(customiseLabel(texts::kContactLabel, u"Label1_21"_s, frame), 2, 0);
    contact_ = customiseText(u"TextRenrakusaki"_s, frame);
    grid->addWidget(contact_, 2, 1, 1, 2);
    grid->addWidget(customiseLabel(texts::kGuestIdLabel, u"Label1_20"_s, frame), 3, 0);
    guestId_ = optionPair(frame, texts::kGuestIdShow, texts::kDoNotShow, u"OptionGuestIDON"_s,
                          u"OptionGuestIDOFF"_s, u"Frame2_20"_s);
    grid->addWidget(guestId_.frame, 3, 1, 1, 2);
    guestProtect_ =
        optionPair(frame, texts::kProtect, texts::kDoNotProtect, u"OptionGuestProtectON"_s,
                   u"OptionGuestProtectOFF"_s, u"Frame2_21"_s);
    grid->addWidget(guestProtect_.frame, 4, 1, 1, 2);
    grid->addWidget(runButton(frame, texts::kShinkouRun, u"CommandShinkou"_s,
                              &MasterCustomisation::runningOrderSettings),
                    5, 0, 1, 3);
    return frame;
}

FrmMastCustomize::FrmMastCustomize(MasterCustomisation& customisation)
    : customisation_(customisation) {
    setObjectName(u"FrmMastCustomize"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kCustomiseCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    columns->addWidget(protectionFrame(), 0, Qt::AlignTop);
    columns->addWidget(fieldFrame(), 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    right->addWidget(runningOrderFrame());
    const auto itemFrame = [&](QStringView title, const QString& name, QStringView run,
                               const QString& runName, OptionPair& pair, QStringView on,
                               QStringView off, const QString& onName, const QString& offName,
                               const QString& pairFrame, bool onFirst,
                               void (MasterCustomisation::*item)(const CustomisationChoices&)) {
        auto* frame = new QGroupBox(title.toString(), this);
        frame->setObjectName(name);
        auto* row = new QHBoxLayout(frame);
        pair = optionPair(frame, on, off, onName, offName, pairFrame, onFirst);
        row->addWidget(pair.frame);
        row->addWidget(runButton(frame, run, runName, item));
        right->addWidget(frame);
    };
    itemFrame(texts::kLayoutFrame, u"FrameLayout"_s, texts::kLayoutRun, u"CommandLayout"_s, layout_,
              texts::kLayoutExtended, texts::kLayoutStandard, u"OptionLayout2"_s,
              u"OptionLayout1"_s, u"Frame2_19"_s, false, &MasterCustomisation::layout);
    itemFrame(texts::kAutoSaveFrame, u"Frame1"_s, texts::kAutoSaveRun, u"CommandAutoSave"_s,
              autoSave_, texts::kAutoSaveOn, texts::kAutoSaveOff, u"OptionAutoSave2"_s,
              u"OptionAutoSave1"_s, u"Frame2_0"_s, false, &MasterCustomisation::autoSave);
    itemFrame(texts::kHistoryFrame, u"Frame3"_s, texts::kHistoryRun, u"CommandRirekiDisp"_s,
              history_, texts::kHistoryShown, texts::kHistoryHidden, u"OptionRirekiDisp1"_s,
              u"OptionRirekiDisp2"_s, u"Frame2_16"_s, true, &MasterCustomisation::history);
    itemFrame(texts::kHikkouFrame, u"Frame5"_s, texts::kHikkouRun, u"CommandHikkouMake"_s, hikkou_,
              texts::kHikkouOn, texts::kHikkouOff, u"OptionHikkouMake2"_s, u"OptionHikkouMake1"_s,
              u"Frame2_17"_s, false, &MasterCustomisation::hikkou);
    itemFrame(texts::kTableNameFrame, u"Frame6"_s, texts::kTableNameRun, u"CommandTableName"_s,
              tableName_, texts::kTableNameOn, texts::kTableNameOff, u"OptionTableName2"_s,
              u"OptionTableName1"_s, u"Frame2_24"_s, false, &MasterCustomisation::tableName);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        runButton(this, texts::kAllItems, u"CommandAll"_s, &MasterCustomisation::all));
    buttons->addStretch();
    QPushButton* end = customiseButton(texts::kSaveEnd, u"CommandEnd"_s, this);
    QPushButton* cancel = customiseButton(texts::kCancel, u"CommandCancel"_s, this);
    buttons->addWidget(end);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setCancelButton(cancel);
    connect(end, &QPushButton::clicked, this, [this] { closeIf(customisation_.end(choices())); });
    connect(cancel, &QPushButton::clicked, this, [this] { closeIf(customisation_.cancel()); });
}

bool FrmMastCustomize::run() {
    if (!customisation_.open()) {
        unload();
        return false;
    }
    fill(customisation_.opened());
    showModal();
    return true;
}

void FrmMastCustomize::fill(const CustomisationChoices& c) {
    for (int k = 1; k <= kProtectionRows; ++k) {
        const OptionPair& row = protect_[std::size_t(k - 1)];
        if (k <= 13)
            row.set(c.protect[std::size_t(k - 1)]);
        // Rows the item cannot apply are shown but cannot be chosen.
        row.frame->setEnabled(protectionRowApplies(k, customisation_.hasRunningOrder()));
    }
    for (std::size_t g = 0; g < 3; ++g) {
        GroupControls& controls = groups_[g];
        controls.use.set(c.groups[g].used);
        for (std::size_t f = 0; f < 3; ++f) {
            controls.captions[f]->setText(c.groups[g].captions[f]);
            controls.fields[f].set(c.groups[g].fieldUsed[f]);
        }
        enableGroup(g, c.groups[g].used);
    }
    formNumber_->setText(c.formNumber);
    venueName_->setText(c.venueName);
    contact_->setText(c.contact);
    guestId_.set(c.guestIdShown);
    guestProtect_.set(c.guestIdProtected);
    layout_.set(c.layout27);
    autoSave_.set(c.autoSave);
    history_.set(c.historyShown);
    hikkou_.set(c.hikkou);
    tableName_.set(c.tableNameColumn);
}

void FrmMastCustomize::enableGroup(std::size_t group, bool used) {
    for (const OptionPair& field : groups_[group].fields)
        field.frame->setEnabled(used);
}

CustomisationChoices FrmMastCustomize::choices() const {
    CustomisationChoices c;
    for (std::size_t i = 0; i < protect_.size(); ++i)
        c.protect[i] = protect_[i].value();
    for (std::size_t g = 0; g < 3; ++g) {
        c.groups[g].used = groups_[g].use.value();
        for (std::size_t f = 0; f < 3; ++f) {
            c.groups[g].fieldUsed[f] = groups_[g].fields[f].value();
            c.groups[g].captions[f] = groups_[g].captions[f]->text();
        }
    }
    c.formNumber = formNumber_->text();
    c.venueName = venueName_->text();
    c.contact = contact_->text();
    c.guestIdShown = guestId_.value();
    c.guestIdProtected = guestProtect_.value();
    c.layout27 = layout_.value();
    c.autoSave = autoSave_.value();
    c.historyShown = history_.value();
    c.hikkou = hikkou_.value();
    c.tableNameColumn = tableName_.value();
    return c;
}

void FrmMastCustomize::closeIf(bool close) {
    if (close)
        unload();
}

} // namespace maintenance
