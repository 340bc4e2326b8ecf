#include "features/tableplan/FrmTblPlan2.h"

#include "features/tableplan/FormalDinnerTexts.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/FontScale.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tableplan {

namespace {

// The window's client area: the grid, the commands below it and the adjustment frame.
constexpr int kFormalClientWidth = 8040;
constexpr int kFormalClientHeight = 8400;
constexpr int kFormalFrameLeft = 3870;
constexpr int kFormalFrameTop = 7020;
constexpr int kFormalCaptionTwips = 270;

QLineEdit* formalReadOnlyBox(QWidget* parent, const QString& name, unsigned color) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setBoxColor(*box, ui::colorFromNumber(color));
    return box;
}

} // namespace

FrmTblPlan2::FrmTblPlan2(binding::Bindings& bindings, tables::SharedArrangement& shared,
                         FormalDinnerCollaborators collaborators)
    : formal_(std::make_unique<FormalDinner>(bindings, shared, std::move(collaborators)))
    , plan_(formalDinnerPlan())
    , scale_(ui::fontScale()) {
    setObjectName(plan_.formName);
    setNoDefaultButton();
    setWindowTitle(plan_.caption);
    setCloseBoxMessage(texts::kFormalNoCloseBox);
    resize(ui::twipsToPixels(kFormalClientWidth * scale_),
           ui::twipsToPixels(kFormalClientHeight * scale_));
    buildGrid();
    buildCommands();
    buildAdjustment();
    formal_->setView(this);
}

FrmTblPlan2::~FrmTblPlan2() {
    formal_->setView(nullptr);
}

void FrmTblPlan2::place(QWidget& widget, double left, double top, double width,
                        double height) const {
    widget.setGeometry(ui::twipsToPixels(left * scale_), ui::twipsToPixels(top * scale_),
                       ui::twipsToPixels(width * scale_), ui::twipsToPixels(height * scale_));
}

QPushButton* FrmTblPlan2::button(const QString& name, const QString& caption, int left, int top,
                                 int width, int height, QWidget* parent) {
    auto* b = new QPushButton(caption, parent ? parent : this);
    b->setObjectName(name);
    place(*b, left, top, width, height);
    return b;
}

void FrmTblPlan2::buildGrid() {
    auto* hint = new QLabel(u"↓左上から描画設定してください。"_s, this);
    hint->setObjectName(u"Label3"_s);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    hint->setStyleSheet(u"color: red"_s);
    place(*hint, 450, 90, 3400, 330);
    auto* tablesLabel = new QLabel(u"ﾃｰﾌﾞﾙ数"_s, this);
    tablesLabel->setObjectName(u"Label1"_s);
    place(*tablesLabel, 4050, 105, 900, 300);
    textTblCnt_ = formalReadOnlyBox(this, u"TextTblCnt"_s, 0xFFFFC0);
    place(*textTblCnt_, 4995, 90, 600, 330);
    labelTblChair_ = new QLabel(this);
    labelTblChair_->setObjectName(u"LabelTblChair"_s);
    labelTblChair_->setStyleSheet(u"color: blue"_s);
    place(*labelTblChair_, 5670, 105, 800, 300);
    auto* chairsLabel = new QLabel(u"椅子数"_s, this);
    chairsLabel->setObjectName(u"Label2"_s);
    place(*chairsLabel, 6500, 105, 700, 300);
    textChairCnt_ = formalReadOnlyBox(this, u"TextChairCnt"_s, 0xFFFF80);
    place(*textChairCnt_, 7245, 90, 700, 330);

    const GridTwips& t = plan_.twips;
    cells_.assign(FormalDinner::kCells + 1, nullptr);
    for (int cell = 1; cell <= FormalDinner::kCells; ++cell) {
        auto* box = new ui::GridBox(this);
        ui::setIndexedName(*box, u"Text1"_s, cell);
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Base);
        box->setWordWrap(true);
        // The number and the name take two lines within a row's pitch.
        QFont small = box->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        box->setFont(small);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        const int row = (cell - 1) / 9 + 1;
        const int column = (cell - 1) % 9 + 1;
        const int left =
            t.firstLeft + (row % 2 == 1 ? t.rowShift : 0) + t.columnPitch * (column - 1);
        const int top = t.rowTops.at(std::size_t(row - 1));
        const int nextTop = row < int(t.rowTops.size()) ? t.rowTops.at(std::size_t(row)) : -1;
        const int nextLeft = column < 9 ? left + t.columnPitch : -1;
        // Neighbouring boxes meet where the next column or row begins, without covering it.
        const auto span = [this](double start, double size, double next) {
            const int begin = ui::twipsToPixels(start * scale_);
            const int extent = ui::twipsToPixels((start + size) * scale_) - begin;
            return std::pair{begin, next >= 0
                                        ? std::min(extent, ui::twipsToPixels(next * scale_) - begin)
                                        : extent};
        };
        const auto [x, width] = span(left, t.boxWidth, nextLeft);
        const auto [y, height] = span(top, t.boxHeight, nextTop);
        box->setGeometry(x, y, width, height);
        connect(box, &ui::GridBox::clicked, this, [this, cell] { formal_->clickCell(cell); });
        cells_[std::size_t(cell)] = box;
    }
}

void FrmTblPlan2::buildCommands() {
    QList<QAbstractButton*> busy;
    const auto command = [&](const QString& name, const QString& caption, QStringView tip, int left,
                             int top, int width, unsigned color, void (FormalDinner::*run)()) {
        QPushButton* b = button(name, caption, left, top, width, 495);
        b->setToolTip(tip.toString());
        QFont font = b->font();
        font.setBold(true);
        b->setFont(font);
        if (color != 0) {
            QPalette palette = b->palette();
            palette.setColor(QPalette::Button, ui::colorFromNumber(color));
            b->setPalette(palette);
        }
        connect(b, &QPushButton::clicked, this, [this, run] { (formal_.get()->*run)(); });
        busy << b;
        return b;
    };
    command(u"CommandAllClear"_s, u"初期化"_s, texts::kFormalClearTip, 135, 7155, 720, 0,
            &FormalDinner::initialise);
    command(u"CommandTblLayout"_s, u"ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s, texts::kFormalLayoutTip, 900, 7110, 1350,
            0xFFFFC0, &FormalDinner::tableLayout);
    command(u"CommandLayoutCreate2"_s, u"席次入力シート"_s, texts::kFormalSeatSheetTip, 2295, 7110,
            1530, 0xFF80FF, &FormalDinner::generateSeatSheet);
    command(u"CommandTblLayoutDisp"_s, u"ﾃｰﾌﾞﾙ詳細"_s, texts::kFormalDetailsTip, 900, 7650, 1350,
            0x80FF80, &FormalDinner::openTableDetails);
    command(u"CommandDesignChange"_s, u"ﾃﾞｻﾞｲﾝ変更"_s, texts::kFormalDesignTip, 2295, 7650, 1530,
            0x00FFFF, &FormalDinner::openDesign);
    QPushButton* end = button(u"CommandEnd"_s, u"終了"_s, 7110, 7110, 870, 495);
    connect(end, &QPushButton::clicked, this, [this] {
        if (formal_->end())
            unload();
    });
    busy << end;
    setCommandButtons(busy);
}

void FrmTblPlan2::buildAdjustment() {
    auto* frame = new QFrame(this);
    frame->setObjectName(u"Frame5"_s);
    frame->setFrameShape(QFrame::Box);
    place(*frame, kFormalFrameLeft, kFormalFrameTop, 2715, 1320);
    auto* caption = new QLabel(u"微調整"_s, frame);
    caption->setStyleSheet(u"color: blue"_s);
    place(*caption, 90, 0, 900, kFormalCaptionTwips);
    const auto label = [&](const QString& name, const QString& text, int top) {
        auto* l = new QLabel(text, frame);
        l->setObjectName(name);
        place(*l, 90, top, 800, 300);
    };
    label(u"Label4"_s, u"増分"_s, 300);
    optionDelta1_ = new QRadioButton(u"0.01"_s, frame);
    optionDelta1_->setObjectName(u"OptionDelta1"_s);
    place(*optionDelta1_, 900, 300, 800, 300);
    optionDelta2_ = new QRadioButton(u"1.0"_s, frame);
    optionDelta2_->setObjectName(u"OptionDelta2"_s);
    place(*optionDelta2_, 1750, 300, 800, 300);
    connect(optionDelta1_, &QRadioButton::clicked, this, [this] { formal_->setAdjustStep(0.01f); });
    connect(optionDelta2_, &QRadioButton::clicked, this, [this] { formal_->setAdjustStep(1.0f); });

    QList<QAbstractButton*> sizeButtons;
    const auto sizeRow = [&](const QString& labelName, const QString& text, const QString& boxName,
                             int top, const QString& up, const QString& down, bool column) {
        label(labelName, text, top);
        QLineEdit* box = formalReadOnlyBox(frame, boxName, 0x80FFFF);
        box->setMaxLength(column ? 4 : 5);
        place(*box, 900, top, 700, 330);
        QPushButton* upButton = button(up, u"▲"_s, 1650, top, 450, 330, frame);
        QPushButton* downButton = button(down, u"▼"_s, 2150, top, 450, 330, frame);
        upButton->setToolTip(
            (column ? texts::kFormalColumnUpTip : texts::kFormalRowUpTip).toString());
        downButton->setToolTip(
            (column ? texts::kFormalColumnDownTip : texts::kFormalRowDownTip).toString());
        connect(upButton, &QPushButton::clicked, this, [this, column] {
            column ? formal_->columnWidthStep(true) : formal_->rowHeightStep(true);
        });
        connect(downButton, &QPushButton::clicked, this, [this, column] {
            column ? formal_->columnWidthStep(false) : formal_->rowHeightStep(false);
        });
        sizeButtons << upButton << downButton;
        return box;
    };
    textColumnWide_ = sizeRow(u"Label7"_s, u"列幅"_s, u"TextColumnWide"_s, 630, u"CmdColummUp"_s,
                              u"CmdColummDown"_s, true);
    textRowHight_ = sizeRow(u"Label8"_s, u"行の高さ"_s, u"TextRowHight"_s, 960, u"CmdRowUp"_s,
                            u"CmdRowDown"_s, false);
    optionDelta1_->setChecked(true);
}

bool FrmTblPlan2::loadArrangement() {
    if (!formal_->load())
        return false;
    optionDelta1_->setChecked(true);
    return true;
}

void FrmTblPlan2::refresh() {
    for (int cell = 1; cell <= FormalDinner::kCells; ++cell) {
        ui::GridBox& box = *cells_[std::size_t(cell)];
        box.setText(formal_->cellText(cell).replace(u"\r\n"_s, u"\n"_s));
        ui::setBoxColor(box, ui::colorFromNumber(formal_->cellColor(cell)));
    }
    textTblCnt_->setText(QString::number(formal_->tableCount()));
    textChairCnt_->setText(QString::number(formal_->chairCount()));
    labelTblChair_->setText(formal_->seatsLabel());
    textColumnWide_->setText(formal_->columnWidthText());
    textRowHight_->setText(formal_->rowHeightText());
}

void FrmTblPlan2::setCommandsEnabled(bool on) {
    if (on)
        cmdEnabledOn();
    else
        cmdEnabledOff();
    // The size buttons go with the commands; the grid and the increment options stay on.
    for (const QString& name :
         {u"CmdColummUp"_s, u"CmdColummDown"_s, u"CmdRowUp"_s, u"CmdRowDown"_s})
        if (auto* b = findChild<QPushButton*>(name))
            b->setEnabled(on);
}

void FrmTblPlan2::closeWindow() {
    unload();
}

} // namespace tableplan
