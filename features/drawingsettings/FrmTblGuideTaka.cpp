#include "features/drawingsettings/FrmTblGuideTaka.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/GuideSketches.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/WindowTexts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

using HeadForm = HeadGuideForm;

} // namespace

FrmTblGuideTaka::FrmTblGuideTaka(DrawingPanels& panels, const TablePicture& drawTable)
    : model_(panels) {
    setObjectName(u"FrmTblGuideTaka"_s);
    setWindowTitle(u"2.簡易モード用　詳細設定画面"_s);
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QGridLayout(this);
    const auto rows =
        [this](
            QGroupBox* parent,
            std::initializer_list<std::tuple<QString, QString, int, QString HeadForm::*>> entries) {
            auto* grid = new QGridLayout(parent);
            int r = 0;
            for (const auto& [caption, name, maxLength, field] : entries) {
                QLineEdit* edit = boxes_.add(this, name, maxLength, field);
                edit->setParent(parent);
                auto* label = new QLabel(caption, parent);
                // "TextBoxFrmTblChokkei" → LabelTblChokkei, the guest table's sides LabelFrmTblW
                // and LabelFrmTblH, as the window names them.
                const bool guestSide = name == u"TextBoxFrmTblW" || name == u"TextBoxFrmTblH";
                label->setObjectName(u"Label"_s + name.mid(guestSide ? 7 : 10));
                boxLabels_.emplace_back(edit, label);
                grid->addWidget(label, r, 0);
                grid->addWidget(edit, r, 1);
                ++r;
            }
            return grid;
        };

    // The table frame in two groups: the head table's size, the guest tables' shape and size.
    QGroupBox* table = guideFrame(u"FrameTable"_s, u"テーブルの設定"_s, this);
    auto* tableGroups = new QVBoxLayout(table);
    QGroupBox* headTable = guideFrame(u"FrameTakasagoTable"_s, u"高砂ﾃｰﾌﾞﾙ"_s, table);
    QGridLayout* headGrid =
        rows(headTable, {
                            {u"横幅"_s, u"TextBoxFrmTakasagoW"_s, 5, &HeadForm::headWidth},
                            {u"奥行き"_s, u"TextBoxFrmTakasagoH"_s, 5, &HeadForm::headDepth},
                        });
    headGrid->addWidget(guidePicture(headTable, u"Image10"_s, GuideSketch::HeadTable), 0, 2,
                        headGrid->rowCount(), 1);
    tableGroups->addWidget(headTable);
    QGroupBox* guestTable = guideFrame(u"FrameGuestTable"_s, u"招待者用ﾃｰﾌﾞﾙ"_s, table);
    QGridLayout* tableGrid =
        rows(guestTable, {
                             {u"直径"_s, u"TextBoxFrmTblChokkei"_s, 5, &HeadForm::diameter},
                             {u"横幅"_s, u"TextBoxFrmTblW"_s, 5, &HeadForm::width},
                             {u"奥行き"_s, u"TextBoxFrmTblH"_s, 5, &HeadForm::depth},
                             {u"回転角"_s, u"TextBoxFrmTblR"_s, 5, &HeadForm::angle},
                         });
    tableGroups->addWidget(guestTable);
    auto* shapeGroup = new QButtonGroup(this);
    const QStringList shapeCaptions = {u"1.円形ﾃｰﾌﾞﾙ"_s, u"2.矩形ﾃｰﾌﾞﾙ"_s};
    for (int k = 0; k < 2; ++k) {
        auto* option = new QRadioButton(shapeCaptions[k], guestTable);
        option->setObjectName(u"OptionTbl%1"_s.arg(k + 1));
        shapeGroup->addButton(option, k);
        shapes_.push_back(option);
        tableGrid->addWidget(option, 4 + k, 0, 1, 2);
        // Its picture beside it, at the option's height.
        QLabel* picture = guidePicture(guestTable, k == 0 ? u"ImageTbl1"_s : u"ImageTbl2"_s,
                                       k == 0 ? GuideSketch::RoundTable : GuideSketch::RectTable);
        picture->setPixmap(picture->pixmap().scaledToHeight(option->sizeHint().height(),
                                                            Qt::SmoothTransformation));
        tableGrid->addWidget(picture, 4 + k, 2);
        connect(option, &QRadioButton::clicked, this, [this, k] {
            read();
            model_.chooseShape(form_, k);
            showForm();
        });
    }
    layout->addWidget(table, 0, 0);

    QGroupBox* copies = guideFrame(u"FrameCopies"_s, u"複写方法の設定"_s, this);
    QGridLayout* copyGrid =
        rows(copies, {
                         {u"中央X"_s, u"TextBoxFrmTakasagoXorg"_s, 6, &HeadForm::centreX},
                         {u"中央Y"_s, u"TextBoxFrmTakasagoYorg"_s, 6, &HeadForm::centreY},
                         {u"高砂との距離"_s, u"TextBoxFrmTakasagoSpY"_s, 6, &HeadForm::gap},
                         {u"縦方向（行）"_s, u"TextBoxFrmCopyYcnt"_s, 3, &HeadForm::rows},
                         {u"間隔Y"_s, u"TextBoxFrmCopyYsp"_s, 5, &HeadForm::spaceY},
                         {u"横方向（列）"_s, u"TextBoxFrmCopyXcnt"_s, 3, &HeadForm::columns},
                         {u"間隔X"_s, u"TextBoxFrmCopyXsp"_s, 5, &HeadForm::spaceX},
                     });
    copyGrid->addWidget(guidePicture(copies, u"Image7"_s, GuideSketch::SeatingChart), 0, 2,
                        copyGrid->rowCount(), 1);
    layout->addWidget(copies, 0, 1);

    QGroupBox* chairs = guideFrame(u"FrameChairShape"_s, u"椅子の形状"_s, this);
    QGridLayout* chairGrid =
        rows(chairs, {
                         {u"横幅"_s, u"TextBoxFrmChairW"_s, 5, &HeadForm::chairWidth},
                         {u"奥行き"_s, u"TextBoxFrmChairH"_s, 5, &HeadForm::chairDepth},
                     });
    chairGrid->addWidget(guidePicture(chairs, u"Image4"_s, GuideSketch::Chair), 0, 2,
                         chairGrid->rowCount(), 1);
    layout->addWidget(chairs, 1, 0);

    QGroupBox* counts = guideFrame(u"FrameChairCounts"_s, u"椅子の配置数"_s, this);
    QGridLayout* countGrid =
        rows(counts, {
                         {u"上"_s, u"TextBoxFrmRectTop"_s, 3, &HeadForm::top},
                         {u"下"_s, u"TextBoxFrmRectDown"_s, 3, &HeadForm::down},
                         {u"総数"_s, u"TextBoxFrmTblMen"_s, 3, &HeadForm::total},
                     });
    // The round or the rectangular table, as the shape is.
    imageCircle_ = guidePicture(counts, u"ImageCircle"_s, GuideSketch::RoundTable);
    imageRect_ = guidePicture(counts, u"ImageRect"_s, GuideSketch::RectTable);
    for (QLabel* picture : {imageCircle_, imageRect_})
        countGrid->addWidget(picture, 0, 2, countGrid->rowCount(), 1);
    layout->addWidget(counts, 1, 1);

    const int chairCount = panels.text(PanelField::TblMenA).toInt();
    const int chairOrder = panels.variables().chairArrA;
    const auto orderFrame = [&, this](const QString& name, const QStringList& captions,
                                      const QString& prefix, std::vector<QRadioButton*>& options,
                                      bool rectangular) {
        QGroupBox* f = guideFrame(name, u"椅子の並べ方"_s, this);
        auto* column = new QVBoxLayout(f);
        // The chair orders: the table drawn with its chairs in the present order, or without the
        // drawing a sketch of the order.
        const QString pictureName = rectangular ? u"Image6"_s : u"Image11"_s;
        QLabel* picture = guidePicture(
            f, pictureName, rectangular ? GuideSketch::RectTable : GuideSketch::ChairOrder);
        if (drawTable)
            picture->setPixmap(
                QPixmap::fromImage(drawTable(rectangular ? 1 : 0, chairOrder, chairCount)));
        column->addWidget(picture, 0, Qt::AlignCenter);
        auto* group = new QButtonGroup(f);
        for (int k = 0; k < captions.size(); ++k) {
            auto* option = new QRadioButton(captions[k], f);
            option->setObjectName(prefix + QString::number(k + 1));
            group->addButton(option, k);
            options.push_back(option);
            column->addWidget(option);
            connect(option, &QRadioButton::clicked, this, [this, k, rectangular] {
                read();
                if (rectangular)
                    model_.chooseOrder(form_, k);
                else
                    form_.order = k;
                showForm();
            });
        }
        return f;
    };
    frameCircle_ = orderFrame(u"FrameCircleTbl"_s, roundChairOrders(), u"OptionCircleArr"_s,
                              roundOrders_, false);
    frameRect_ = orderFrame(u"FrameRectTbl"_s, rectangularChairOrders(), u"OptionChairArr"_s,
                            rectOrders_, true);
    layout->addWidget(frameCircle_, 2, 0);
    layout->addWidget(frameRect_, 2, 0);

    auto* buttons = new QVBoxLayout;
    auto* ok = new QPushButton(u"決定"_s, this);
    ok->setObjectName(u"FrmTblSettingOk"_s);
    auto* cancel = new QPushButton(u"キャンセル"_s, this);
    cancel->setObjectName(u"FrmTblSettingCancel"_s);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &FrmTblGuideTaka::settingOkClicked);
    setDefaultButton(ok);
    connect(cancel, &QPushButton::clicked, this, &FrmTblGuideTaka::settingCancelClicked);

    // The count rules run as the user types.
    const std::pair<QString HeadForm::*, void (HeadTableGuide::*)(HeadForm&, const QString&)>
        rules[] = {{&HeadForm::top, &HeadTableGuide::setTop},
                   {&HeadForm::down, &HeadTableGuide::setDown}};
    for (const auto& [field, rule] : rules)
        connect(boxes_.of(field), &QLineEdit::textEdited, this,
                [this, f = field, rl = rule](const QString& text) {
                    read();
                    (model_.*rl)(form_, text);
                    showForm();
                });
}

void FrmTblGuideTaka::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    form_ = model_.activate();
    showForm();
}

void FrmTblGuideTaka::showForm() {
    boxes_.show(form_);
    shapes_[std::size_t(form_.shape)]->setChecked(true);
    const bool round = form_.shape == 0;
    for (const auto& [name, shown] :
         {std::pair{u"TextBoxFrmTblChokkei"_s, round}, std::pair{u"TextBoxFrmTblW"_s, !round},
          std::pair{u"TextBoxFrmTblH"_s, !round}})
        if (auto* edit = findChild<QLineEdit*>(name))
            edit->setVisible(shown);
    frameCircle_->setVisible(round);
    frameRect_->setVisible(!round);
    imageCircle_->setVisible(round);
    imageRect_->setVisible(!round);
    std::vector<QRadioButton*>& orders = round ? roundOrders_ : rectOrders_;
    if (form_.order >= 0 && form_.order < int(orders.size()))
        orders[std::size_t(form_.order)]->setChecked(true);
    const HeadGuideLooks& looks = model_.looks();
    const std::pair<QString HeadForm::*, bool> locks[] = {{&HeadForm::top, looks.topLocked},
                                                          {&HeadForm::down, looks.downLocked},
                                                          {&HeadForm::total, looks.totalLocked}};
    for (const auto& [field, locked] : locks) {
        setGuideBoxLocked(*boxes_.of(field), locked);
    }
    boxes_.of(&HeadForm::top)->setVisible(looks.sidesShown);
    boxes_.of(&HeadForm::down)->setVisible(looks.sidesShown);
    // A label goes with its box.
    for (const auto& [box, label] : boxLabels_)
        label->setVisible(!box->isHidden());
}

// The boxes as the user left them.
void FrmTblGuideTaka::read() {
    boxes_.read(form_);
}

void FrmTblGuideTaka::settingOkClicked() {
    read();
    if (model_.decide(form_))
        unload();
}

void FrmTblGuideTaka::settingCancelClicked() {
    unload();
}

} // namespace drawingsettings
