#include "features/drawingsettings/FrmTblGuideSekiji.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/GuideBoxes.h"
#include "features/drawingsettings/GuideSketches.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowTexts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

// A frame of captioned boxes, one a row.
QGroupBox* frameOf(QWidget* parent, const QString& name, const QString& title,
                   std::initializer_list<std::pair<QString, QLineEdit*>> rows) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const auto& [caption, edit] : rows) {
        edit->setParent(frame);
        grid->addWidget(new QLabel(caption, frame), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    return frame;
}

} // namespace

FrmTblGuideSekiji::FrmTblGuideSekiji(binding::Bindings& bindings, DrawingPanels& panels,
                                     HeadTableSpacing& shared, SpacingGuide::Context context,
                                     PaletteOpener openPalette)
    : model_(bindings, panels, shared, std::move(context))
    , panels_(panels)
    , openPalette_(std::move(openPalette)) {
    setObjectName(u"FrmTblGuideSekiji"_s);
    setWindowTitle(u"1.席次入力用　ﾃｰﾌﾞﾙﾚｲｱｳﾄ　描画設定"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);

    width_ = guideEntryBox(this, u"TextBoxFrmTakasagoW"_s, 5);
    depth_ = guideEntryBox(this, u"TextBoxFrmTakasagoH"_s, 5);
    startY_ = guideEntryBox(this, u"TextBoxFrmTakasagoYorg"_s, 6);
    gap_ = guideEntryBox(this, u"TextBoxFrmTakasagoSpY"_s, 6);
    startX_ = guideEntryBox(this, u"TextBoxFrmCopyXorg"_s, 6);
    spaceX_ = guideEntryBox(this, u"TextBoxFrmCopyXsp"_s, 5);
    spaceY_ = guideEntryBox(this, u"TextBoxFrmCopyYsp"_s, 5);

    auto* layout = new QHBoxLayout(this);
    QGroupBox* positions = frameOf(this, u"FramePositions"_s, u"描画位置の設定"_s,
                                   {{u"高砂の開始Y"_s, startY_},
                                    {u"高砂との距離"_s, gap_},
                                    {u"開始X"_s, startX_},
                                    {u"間隔X"_s, spaceX_},
                                    {u"間隔Y"_s, spaceY_}});
    auto* positionGrid = static_cast<QGridLayout*>(positions->layout());
    positionGrid->addWidget(guidePicture(positions, u"Image7"_s, GuideSketch::SeatingChart),
                            positionGrid->rowCount(), 0, 1, 2);
    layout->addWidget(positions);
    auto* right = new QVBoxLayout;
    // The head table's size in its group of the frame "高砂の設定".
    auto* headFrame = new QGroupBox(u"高砂の設定"_s, this);
    headFrame->setObjectName(u"FrameTakasago"_s);
    auto* headGroups = new QVBoxLayout(headFrame);
    headGroups->addWidget(guidePicture(headFrame, u"Image10"_s, GuideSketch::HeadTable));
    headGroups->addWidget(frameOf(headFrame, u"FrameTakasagoTable"_s, u"高砂ﾃｰﾌﾞﾙ"_s,
                                  {{u"横幅"_s, width_}, {u"奥行き"_s, depth_}}));
    right->addWidget(headFrame);
    // The colour numbers of the general-purpose page, each set by its palette.
    const auto colourRow = [this](const QString& box, const QString& button, GuidePalette which) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* number = new QLineEdit(row);
        number->setObjectName(box);
        number->setReadOnly(true);
        number->setMaximumWidth(number->fontMetrics().horizontalAdvance(u"0000"_s) + 12);
        auto* open = new QPushButton(u"▼"_s, row);
        open->setObjectName(button);
        open->setEnabled(bool(openPalette_));
        connect(open, &QPushButton::clicked, this, [this, which] { cmdColorClicked(which); });
        line->addWidget(number);
        line->addWidget(open);
        return std::pair{row, number};
    };
    const auto [tableRow, tableNumber] =
        colourRow(u"TextBoxFrmTblColorNo"_s, u"FrmCmdTblColor"_s, GuidePalette::Table);
    const auto [chairRow, chairNumber] =
        colourRow(u"TextBoxFrmChairColorNo"_s, u"FrmCmdChairColor"_s, GuidePalette::Chair);
    tableColor_ = tableNumber;
    chairColor_ = chairNumber;
    auto* colours = new QGroupBox(u"色"_s, this);
    colours->setObjectName(u"FrameColor"_s);
    auto* colourGrid = new QGridLayout(colours);
    colourGrid->addWidget(new QLabel(u"ﾃｰﾌﾞﾙ"_s, colours), 0, 0);
    colourGrid->addWidget(tableRow, 0, 1);
    colourGrid->addWidget(new QLabel(u"椅子"_s, colours), 1, 0);
    colourGrid->addWidget(chairRow, 1, 1);
    right->addWidget(colours);
    auto* ok = new QPushButton(u"決定"_s, this);
    ok->setObjectName(u"FrmTblSettingOk"_s);
    auto* cancel = new QPushButton(u"キャンセル"_s, this);
    cancel->setObjectName(u"FrmTblSettingCancel"_s);
    for (QPushButton* button : {ok, cancel}) {
        button->setMinimumSize(ui::twipsToPixels(1320), ui::twipsToPixels(420));
        right->addWidget(button);
    }
    right->addStretch();
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &FrmTblGuideSekiji::settingOkClicked);
    setDefaultButton(ok);
    connect(cancel, &QPushButton::clicked, this, &FrmTblGuideSekiji::settingCancelClicked);
}

void FrmTblGuideSekiji::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    tableColor_->setText(panels_.text(PanelField::TblColorNoB));
    chairColor_->setText(panels_.text(PanelField::ChairColorNoB));
    const std::optional<SpacingGuideForm> form = model_.activate();
    if (!form)
        return;
    width_->setText(form->width);
    depth_->setText(form->depth);
    startY_->setText(form->startY);
    gap_->setText(form->gap);
    startX_->setText(form->startX);
    spaceX_->setText(form->spaceX);
    spaceY_->setText(form->spaceY);
    centreX_ = form->centreX;
}

SpacingGuideForm FrmTblGuideSekiji::readForm() const {
    return {width_->text(),  depth_->text(),  startY_->text(), gap_->text(),
            startX_->text(), spaceX_->text(), spaceY_->text(), centreX_};
}

void FrmTblGuideSekiji::settingOkClicked() {
    if (model_.decide(readForm()))
        unload();
}

void FrmTblGuideSekiji::settingCancelClicked() {
    unload();
}

void FrmTblGuideSekiji::cmdColorClicked(GuidePalette palette) {
    if (!openPalette_)
        return;
    if (const std::optional<int> chosen = openPalette_(palette))
        (palette == GuidePalette::Table ? tableColor_ : chairColor_)
            ->setText(QString::number(*chosen));
}

} // namespace drawingsettings
