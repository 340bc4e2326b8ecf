#include "features/maintenance/FrmSyoshikiChange.h"

#include "features/maintenance/ColumnWidthTexts.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "ui/kit/TextSelectAll.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// The control-array names of each grid: TextField, TextField4, TextField10 …
constexpr std::array<QStringView, 5> kGridSuffixes = {u"", u"4", u"10", u"11", u"12"};

const QString kAcceptedStyle = u"background: rgb(255, 255, 128);"_s;
const QString kRefusedStyle = u"background: rgb(255, 192, 192);"_s;
const QString kAppliedStyle = u"background: rgb(255, 255, 0);"_s;

QPushButton* widthButton(QStringView text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text.toString(), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* widthLabel(QStringView text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name);
    return label;
}

QString initialCaption(const WidthRow& row) {
    return row.initial ? u"( "_s + widthText(*row.initial) + u")"_s
                       : texts::kStandardValue.toString();
}

} // namespace

QWidget* FrmSyoshikiChange::gridFrame(QWidget* parent, std::size_t grid, int columns) {
    auto* frame = new QGroupBox(texts::kWidthGridFrames[grid].toString(), parent);
    frame->setObjectName(u"FrameGrid%1"_s.arg(
        kGridSuffixes[grid].isEmpty() ? u"2"_s : kGridSuffixes[grid].toString()));
    auto* layout = new QGridLayout(frame);
    const QString suffix = kGridSuffixes[grid].toString();
    const int count = widths_.rowCount(int(grid));
    const int perColumn = (count + columns - 1) / columns;
    for (int c = 0; c < columns; ++c) {
        const int at = c * 4;
        layout->addWidget(
            widthLabel(texts::kColumnHeading, u"LabelColumn%1_%2"_s.arg(suffix).arg(c), frame), 0,
            at);
        layout->addWidget(
            widthLabel(texts::kItemHeading, u"LabelItem%1_%2"_s.arg(suffix).arg(c), frame), 0,
            at + 1);
        layout->addWidget(
            widthLabel(texts::kWidthHeading, u"LabelWidth%1_%2"_s.arg(suffix).arg(c), frame), 0,
            at + 2);
        layout->addWidget(
            widthLabel(texts::kInitialHeading, u"LabelInitial%1_%2"_s.arg(suffix).arg(c), frame), 0,
            at + 3);
    }
    for (int i = 0; i < count; ++i) {
        const int n = i + 1;
        RowControls controls;
        controls.label = new QLineEdit(frame);
        controls.label->setObjectName(u"TextField%1_%2"_s.arg(suffix).arg(n));
        controls.label->setReadOnly(true);
        controls.label->setFocusPolicy(Qt::NoFocus);
        controls.itemName = new QLineEdit(frame);
        controls.itemName->setObjectName(u"TextField%1Name_%2"_s.arg(suffix).arg(n));
        controls.itemName->setReadOnly(true);
        controls.itemName->setFocusPolicy(Qt::NoFocus);
        controls.width = new QLineEdit(frame);
        controls.width->setObjectName(u"TextRetuHaba%1_%2"_s.arg(suffix).arg(n));
        controls.width->setAlignment(Qt::AlignRight);
        ui::selectAllOnFocus(*controls.width);
        controls.initial =
            widthButton(texts::kStandardValue, u"Standard%1Cmd_%2"_s.arg(suffix).arg(n), frame);
        connect(controls.initial, &QPushButton::clicked, this, [this, grid, i] {
            takeBoxes();
            widths_.restoreInitial(int(grid), i);
            refresh();
        });
        const int row = i % perColumn + 1;
        const int at = i / perColumn * 4;
        layout->addWidget(controls.label, row, at);
        layout->addWidget(controls.itemName, row, at + 1);
        layout->addWidget(controls.width, row, at + 2);
        layout->addWidget(controls.initial, row, at + 3);
        rows_[grid].push_back(controls);
    }
    return frame;
}

QWidget* FrmSyoshikiChange::seatSheetFrame(QWidget* parent) {
    auto* frame = new QGroupBox(texts::kSeatSheetFrame.toString(), parent);
    frame->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame);
    columnWidth_ = new QLineEdit(frame);
    columnWidth_->setObjectName(u"TextColumnWide"_s);
    rowHeight_ = new QLineEdit(frame);
    rowHeight_->setObjectName(u"TextRowHight"_s);
    const auto sizeRow = [&](int row, QStringView label, const QString& labelName, QLineEdit* box,
                             QStringView start, const QString& startName, SeatSheetSize size,
                             const QString& upName, const QString& downName) {
        grid->addWidget(widthLabel(label, labelName, frame), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(widthLabel(u"("_s + start.toString() + u")"_s, startName, frame), row, 2);
        QPushButton* up = widthButton(texts::kUp, upName, frame);
        QPushButton* down = widthButton(texts::kDown, downName, frame);
        grid->addWidget(up, row, 3);
        grid->addWidget(down, row, 4);
        for (const auto& [button, direction] :
             {std::pair{up, StepDirection::Up}, std::pair{down, StepDirection::Down}})
            connect(button, &QPushButton::clicked, this, [this, size, direction] {
                takeBoxes();
                const bool close = widths_.stepSeatSheet(size, direction);
                refresh();
                closeIf(close);
            });
    };
    sizeRow(0, texts::kColumnWidthLabel, u"Label7"_s, columnWidth_, texts::kColumnWidthStart,
            u"Label9"_s, SeatSheetSize::ColumnWidth, u"CmdColummUp"_s, u"CmdColummDown"_s);
    sizeRow(1, texts::kRowHeightLabel, u"Label8"_s, rowHeight_, texts::kRowHeightStart,
            u"Label10"_s, SeatSheetSize::RowHeight, u"CmdRowUp"_s, u"CmdRowDown"_s);
    grid->addWidget(widthLabel(texts::kStepLabel, u"Label5"_s, frame), 2, 0);
    stepSmall_ = new QRadioButton(texts::kStepSmall.toString(), frame);
    stepSmall_->setObjectName(u"OptionDelta1"_s);
    auto* stepLarge = new QRadioButton(texts::kStepLarge.toString(), frame);
    stepLarge->setObjectName(u"OptionDelta2"_s);
    grid->addWidget(stepSmall_, 2, 1);
    grid->addWidget(stepLarge, 2, 2);
    connect(stepSmall_, &QRadioButton::clicked, this, [this] { widths_.setStep(0.01f); });
    connect(stepLarge, &QRadioButton::clicked, this, [this] { widths_.setStep(1.0f); });
    auto* note = widthLabel(texts::kStepNote, u"Label11"_s, frame);
    note->setWordWrap(true);
    grid->addWidget(note, 3, 0, 1, 5);
    return frame;
}

FrmSyoshikiChange::FrmSyoshikiChange(ColumnWidths& widths)
    : widths_(widths) {
    const bool master = widths.target() == WidthTarget::Master;
    setObjectName(master ? u"FrmMastSyoshikiChange"_s : u"FrmCellSyoshikiChange"_s);
    setNoDefaultButton();
    setWindowTitle((master ? texts::kMasterWidthsCaption : texts::kEditedWidthsCaption).toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    layout->addWidget(tabs);

    auto* tab1 = new QWidget(tabs);
    auto* page1 = new QVBoxLayout(tab1);
    page1->addWidget(gridFrame(tab1, 0, 2));
    tabs->addTab(tab1, texts::kWidthTabs[0].toString());

    auto* tab2 = new QWidget(tabs);
    auto* page2 = new QHBoxLayout(tab2);
    auto* left = new QVBoxLayout;
    left->addWidget(seatSheetFrame(tab2));
    left->addWidget(gridFrame(tab2, 2, 1));
    left->addStretch();
    page2->addLayout(left);
    page2->addWidget(gridFrame(tab2, 1, 1), 0, Qt::AlignTop);
    tabs->addTab(tab2, texts::kWidthTabs[1].toString());

    auto* tab3 = new QWidget(tabs);
    auto* page3 = new QHBoxLayout(tab3);
    page3->addWidget(gridFrame(tab3, 3, 1), 0, Qt::AlignTop);
    page3->addWidget(gridFrame(tab3, 4, 1), 0, Qt::AlignTop);
    tabs->addTab(tab3, texts::kWidthTabs[2].toString());

    auto* notes = new QHBoxLayout;
    notes->addWidget(widthLabel(texts::kZeroHidesNote, u"Label4"_s, this));
    notes->addWidget(widthLabel(texts::kInitialNote, u"Label3"_s, this));
    notes->addStretch();
    layout->addLayout(notes);

    auto* buttons = new QHBoxLayout;
    QPushButton* apply =
        widthButton(master ? texts::kMasterApply : texts::kEditedApply, u"CommandGo1"_s, this);
    buttons->addWidget(apply);
    buttons->addStretch();
    QPushButton* end =
        widthButton(master ? texts::kSaveEnd : texts::kEditedEnd, u"CommandEnd1"_s, this);
    buttons->addWidget(end);
    connect(apply, &QPushButton::clicked, this, [this] {
        takeBoxes();
        const bool close = widths_.apply();
        refresh();
        closeIf(close);
    });
    connect(end, &QPushButton::clicked, this, [this] { closeIf(widths_.end()); });
    if (master) {
        QPushButton* cancel = widthButton(texts::kCancel, u"CommandCancel1"_s, this);
        buttons->addWidget(cancel);
        setCancelButton(cancel);
        connect(cancel, &QPushButton::clicked, this, [this] { closeIf(widths_.cancel()); });
    } else {
        setCancelButton(end);
    }
    layout->addLayout(buttons);
}

bool FrmSyoshikiChange::run() {
    if (!widths_.load()) {
        unload();
        return false;
    }
    stepSmall_->setChecked(true);
    widths_.setStep(0.01f);
    refresh();
    showModal();
    return true;
}

void FrmSyoshikiChange::takeBoxes() {
    for (std::size_t g = 0; g < rows_.size(); ++g)
        for (std::size_t i = 0; i < rows_[g].size(); ++i)
            widths_.row(int(g), int(i)).box = rows_[g][i].width->text();
    widths_.seatSheetBox(SeatSheetSize::ColumnWidth) = columnWidth_->text();
    widths_.seatSheetBox(SeatSheetSize::RowHeight) = rowHeight_->text();
}

void FrmSyoshikiChange::refresh() {
    for (std::size_t g = 0; g < rows_.size(); ++g)
        for (std::size_t i = 0; i < rows_[g].size(); ++i) {
            const WidthRow& row = widths_.row(int(g), int(i));
            const RowControls& controls = rows_[g][i];
            controls.label->setText(row.label);
            controls.itemName->setText(row.itemName);
            controls.itemName->setStyleSheet(row.applied ? kAppliedStyle : QString());
            controls.width->setText(row.box);
            controls.width->setStyleSheet(row.boxState == WidthBoxState::Accepted  ? kAcceptedStyle
                                          : row.boxState == WidthBoxState::Refused ? kRefusedStyle
                                                                                   : QString());
            controls.initial->setText(initialCaption(row));
        }
    columnWidth_->setText(widths_.seatSheetBox(SeatSheetSize::ColumnWidth));
    rowHeight_->setText(widths_.seatSheetBox(SeatSheetSize::RowHeight));
}

void FrmSyoshikiChange::closeIf(bool close) {
    if (close)
        unload();
}

} // namespace maintenance
