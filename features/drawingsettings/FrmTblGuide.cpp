#include "features/drawingsettings/FrmTblGuide.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/GuideBoxes.h"
#include "features/drawingsettings/GuideSketches.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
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

constexpr long kWarningColor = 0x000000FF; // red captions of the orders that go round

using GuideForm = ShapeGuideForm;

} // namespace

FrmTblGuide::FrmTblGuide(DrawingPanels& panels, int shape, const TablePicture& drawTable)
    : model_(panels, shape) {
    setObjectName(u"FrmTblGuide%1"_s.arg(shape));
    setWindowTitle(model_.caption());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    const bool round = model_.roundFamily();

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    QGroupBox* table = guideFrame(u"FrameTable"_s, u"③テーブルの設定"_s, this);
    auto* tableGrid = new QGridLayout(table);
    const auto row = [](QGridLayout* grid, int r, const QString& caption, QWidget* w) {
        grid->addWidget(new QLabel(caption, w->parentWidget()), r, 0);
        grid->addWidget(w, r, 1);
    };
    row(tableGrid, 0, round ? u"直径"_s : u"横幅"_s,
        boxes_.add(this, u"TextBoxFrmTblW"_s, 5, &GuideForm::width));
    if (!round)
        row(tableGrid, 1, u"奥行き"_s, boxes_.add(this, u"TextBoxFrmTblH"_s, 5, &GuideForm::depth));
    row(tableGrid, 2, u"回転角"_s, boxes_.add(this, u"TextBoxFrmTblR"_s, 5, &GuideForm::angle));
    for (const auto& [field, edit] : boxes_.all())
        edit->setParent(table);
    // The table of this window's shape with its chairs, beside its boxes.
    if (drawTable) {
        const int chairCount = panels.text(PanelField::TblMenB).toInt();
        auto* tablePicture = new QLabel(table);
        tablePicture->setObjectName(u"Image1"_s);
        tablePicture->setPixmap(
            QPixmap::fromImage(drawTable(shape, panels.variables().chairArrB, chairCount)));
        tableGrid->addWidget(tablePicture, 0, 2, 3, 1, Qt::AlignCenter);
    }
    left->addWidget(table);

    QGroupBox* copies = guideFrame(u"FrameCopies"_s, u"④複写方法の設定"_s, this);
    auto* copyGrid = new QGridLayout(copies);
    const std::tuple<QString, QString, int, QString GuideForm::*> copyBoxes[] = {
        {u"開始X"_s, u"TextBoxFrmCopyXorg"_s, 6, &GuideForm::startX},
        {u"開始Y"_s, u"TextBoxFrmCopyYorg"_s, 6, &GuideForm::startY},
        {u"横方向（列）"_s, u"TextBoxFrmCopyXcnt"_s, 3, &GuideForm::columns},
        {u"縦方向（行）"_s, u"TextBoxFrmCopyYcnt"_s, 3, &GuideForm::rows},
        {u"間隔X"_s, u"TextBoxFrmCopyXsp"_s, 5, &GuideForm::spaceX},
        {u"間隔Y"_s, u"TextBoxFrmCopyYsp"_s, 5, &GuideForm::spaceY},
        {u"傾斜⊿"_s, u"TextBoxFrmDeltaY"_s, 5, &GuideForm::slope},
    };
    int r = 0;
    for (const auto& [caption, name, maxLength, field] : copyBoxes) {
        QLineEdit* edit = boxes_.add(this, name, maxLength, field);
        edit->setParent(copies);
        row(copyGrid, r++, caption, edit);
    }
    copyGrid->addWidget(guidePicture(copies, u"Image2"_s, GuideSketch::CopiedTables), 0, 2, r, 1);
    left->addWidget(copies);
    layout->addLayout(left);

    QGroupBox* chairs = guideFrame(u"FrameChairs"_s, u"⑤椅子の設定"_s, this);
    auto* chairLayout = new QVBoxLayout(chairs);
    QGroupBox* shapeFrame = guideFrame(u"FrameChairShape"_s, u"椅子の形状"_s, chairs);
    auto* shapeGrid = new QGridLayout(shapeFrame);
    auto* shapeGroup = new QButtonGroup(this);
    const QStringList shapeCaptions = {u"1.台形"_s, u"2.円・楕円"_s, u"3.角丸矩形"_s, u"4.八角形"_s,
                                       u"5.五角形"_s};
    for (int k = 0; k < 5; ++k) {
        auto* option = new QRadioButton(shapeCaptions[k], shapeFrame);
        option->setObjectName(u"OptionChairTyp%1"_s.arg(k + 1));
        shapeGroup->addButton(option, k);
        chairShapes_.push_back(option);
        shapeGrid->addWidget(option, k / 3, k % 3);
    }
    QLineEdit* chairWidth = boxes_.add(this, u"TextBoxFrmChairW"_s, 5, &GuideForm::chairWidth);
    QLineEdit* chairDepth = boxes_.add(this, u"TextBoxFrmChairH"_s, 5, &GuideForm::chairDepth);
    chairWidth->setParent(shapeFrame);
    chairDepth->setParent(shapeFrame);
    row(shapeGrid, 2, u"横幅"_s, chairWidth);
    row(shapeGrid, 3, u"奥行き"_s, chairDepth);
    shapeGrid->addWidget(guidePicture(shapeFrame, u"Image4"_s, GuideSketch::Chair), 2, 2, 2, 1);
    chairLayout->addWidget(shapeFrame);

    QGroupBox* counts = guideFrame(u"FrameChairCounts"_s, u"椅子の配置数"_s, chairs);
    auto* countGrid = new QGridLayout(counts);
    if (!round) {
        const std::tuple<QString, QString GuideForm::*, int, int> sides[] = {
            {u"TextBoxFrmRectTop"_s, &GuideForm::top, 0, 1},
            {u"TextBoxFrmRectLeft"_s, &GuideForm::left, 1, 0},
            {u"TextBoxFrmRectRight"_s, &GuideForm::right, 1, 2},
            {u"TextBoxFrmRectDown"_s, &GuideForm::down, 2, 1},
        };
        for (const auto& [name, field, gridRow, gridColumn] : sides) {
            QLineEdit* edit = boxes_.add(this, name, 3, field);
            edit->setParent(counts);
            countGrid->addWidget(edit, gridRow, gridColumn);
        }
        auto* picture = new QLabel(u"▭"_s, counts);
        picture->setObjectName(u"Image5"_s);
        countGrid->addWidget(picture, 1, 1, Qt::AlignCenter);
    }
    QLineEdit* total = boxes_.add(this, u"TextBoxFrmTblMen"_s, 3, &GuideForm::total);
    total->setParent(counts);
    countGrid->addWidget(new QLabel(u"総数"_s, counts), 3, 0);
    countGrid->addWidget(total, 3, 1);
    if (round)
        countGrid->addWidget(guidePicture(counts, u"Image7"_s, GuideSketch::RoundTable), 3, 2);
    chairLayout->addWidget(counts);

    QGroupBox* orders = guideFrame(u"FrameChairOrder"_s, u"椅子の並べ方"_s, chairs);
    auto* orderRow = new QHBoxLayout(orders);
    auto* orderLayout = new QVBoxLayout;
    orderRow->addLayout(orderLayout);
    orderRow->addWidget(guidePicture(orders, u"Image6"_s, GuideSketch::ChairOrder), 0,
                        Qt::AlignTop);
    auto* orderGroup = new QButtonGroup(this);
    const QStringList orderCaptions = round ? roundChairOrders() : rectangularChairOrders();
    for (int k = 0; k < orderCaptions.size(); ++k) {
        auto* option = new QRadioButton(orderCaptions[k], orders);
        option->setObjectName(u"OptionChairArr%1"_s.arg(k + 1));
        orderGroup->addButton(option, k);
        chairOrders_.push_back(option);
        orderLayout->addWidget(option);
        if (!round)
            connect(option, &QRadioButton::clicked, this, [this, k] {
                read();
                model_.chooseOrder(form_, k);
                showForm(form_);
            });
    }
    chairLayout->addWidget(orders);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(u"キャンセル"_s, chairs);
    cancel->setObjectName(u"FrmTblSettingCancel"_s);
    auto* ok = new QPushButton(u"決定"_s, chairs);
    ok->setObjectName(u"FrmTblSettingOk"_s);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    chairLayout->addLayout(buttons);
    layout->addWidget(chairs);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &FrmTblGuide::settingOkClicked);
    setDefaultButton(ok);
    connect(cancel, &QPushButton::clicked, this, &FrmTblGuide::settingCancelClicked);

    if (!round) {
        // The per-side rules run as the user types.
        const std::pair<QString GuideForm::*, void (ShapeGuide::*)(GuideForm&, const QString&)>
            rules[] = {
                {&GuideForm::top, &ShapeGuide::setTop},
                {&GuideForm::right, &ShapeGuide::setRight},
                {&GuideForm::down, &ShapeGuide::setDown},
            };
        for (const auto& [field, rule] : rules)
            connect(boxes_.of(field), &QLineEdit::textEdited, this,
                    [this, f = field, rl = rule](const QString& text) {
                        // The rule runs on the change from the text the box had.
                        const QString previous = form_.*f;
                        read();
                        form_.*f = previous;
                        (model_.*rl)(form_, text);
                        showForm(form_);
                    });
    }
}

void FrmTblGuide::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    form_ = model_.activate();
    showForm(form_);
}

void FrmTblGuide::showForm(const ShapeGuideForm& form) {
    boxes_.show(form);
    for (int k = 0; k < int(chairShapes_.size()); ++k)
        if (k == form.chairShape)
            chairShapes_[std::size_t(k)]->setChecked(true);
    for (int k = 0; k < int(chairOrders_.size()); ++k)
        if (k == form.chairOrder)
            chairOrders_[std::size_t(k)]->setChecked(true);
    if (!model_.roundFamily()) {
        const SideLooks& looks = model_.sideLooks();
        const std::pair<QString GuideForm::*, bool> locks[] = {
            {&GuideForm::top, looks.topLocked},
            {&GuideForm::right, looks.rightLocked},
            {&GuideForm::down, looks.downLocked},
            {&GuideForm::left, true},
            {&GuideForm::total, true}};
        for (const auto& [field, locked] : locks) {
            setGuideBoxLocked(*boxes_.of(field), locked);
        }
        for (int k : {1, 2}) {
            QPalette palette = chairOrders_[std::size_t(k)]->palette();
            palette.setColor(QPalette::WindowText, form.ordersWarned
                                                       ? ui::colorFromNumber(kWarningColor)
                                                       : QPalette().color(QPalette::WindowText));
            chairOrders_[std::size_t(k)]->setPalette(palette);
        }
    }
}

// The boxes as the user left them.
void FrmTblGuide::read() {
    boxes_.read(form_);
    form_.chairShape = -1;
    for (int k = 0; k < int(chairShapes_.size()); ++k)
        if (chairShapes_[std::size_t(k)]->isChecked())
            form_.chairShape = k;
    form_.chairOrder = -1;
    for (int k = 0; k < int(chairOrders_.size()); ++k)
        if (chairOrders_[std::size_t(k)]->isChecked())
            form_.chairOrder = k;
}

void FrmTblGuide::settingOkClicked() {
    read();
    const bool committed = model_.decide(form_);
    showForm(form_);
    if (committed)
        unload();
}

void FrmTblGuide::settingCancelClicked() {
    unload();
}

} // namespace drawingsettings
