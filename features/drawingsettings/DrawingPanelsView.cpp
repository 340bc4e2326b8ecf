#include "features/drawingsettings/DrawingPanelsView.h"

#include "ui/kit/InputMarks.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace drawingsettings {
namespace {

using F = PanelField;
using L = PanelList;

constexpr long kEntryColor = 0x0080FFFF;     // light yellow: typed
constexpr long kFollowingColor = 0x00FFC0C0; // light blue: follows another box
constexpr long kComputedColor = 0x00C8D0D4;  // the active-border grey: computed

QGroupBox* frame(const QString& name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

DrawingPanelsView::DrawingPanelsView(DrawingPanels& panels, Commands commands, QWidget* parent)
    : QWidget(parent)
    , panels_(panels)
    , commands_(std::move(commands)) {
    setObjectName(u"DrawingPanels"_s);
    auto* layout = new QHBoxLayout(this);

    // A row of a frame: caption, box, unit label.
    const auto row = [this](QGridLayout* grid, int r, const QString& caption, QWidget* w,
                            const QString& unitLabel = {}, const QString& captionName = {}) {
        auto* label = new QLabel(caption, w->parentWidget());
        if (!captionName.isEmpty()) {
            label->setObjectName(captionName);
            labels_[captionName] = label;
        }
        grid->addWidget(label, r, 0);
        grid->addWidget(w, r, 1);
        if (!unitLabel.isEmpty()) {
            auto* unit = new QLabel(u"mm"_s, w->parentWidget());
            unit->setObjectName(unitLabel);
            labels_[unitLabel] = unit;
            grid->addWidget(unit, r, 2);
        }
    };

    // Set A on a page of its own, which scrolls where the window is lower than its frames.
    auto* simplePage = new QWidget;
    simplePage->setObjectName(u"PageKonrei"_s);
    auto* simple = new QVBoxLayout(simplePage);

    // Set A: the head table.
    QGroupBox* head = frame(u"FrameTakasago"_s, u"②高砂テーブル作成"_s, simplePage);
    auto* headGrid = new QGridLayout(head);
    row(headGrid, 0, u"ﾃｰﾌﾞﾙ横幅"_s, box(F::TakasagoW, 5, head), u"LabelUnitA1"_s);
    row(headGrid, 1, u"奥行き"_s, box(F::TakasagoH, 5, head), u"LabelUnitA2"_s);
    row(headGrid, 2, u"中央Ｘ"_s, box(F::TakasagoXorg, 6, head), u"LabelUnitA5"_s);
    row(headGrid, 3, u"中央Ｙ"_s, box(F::TakasagoYorg, 6, head), u"LabelUnitA6"_s);
    headGrid->addWidget(button(u"FrmMainCmdTakasaGo"_s, u"②実行"_s, head), 4, 1);
    simple->addWidget(head);

    // Set A: the guest tables.
    QGroupBox* guests = frame(u"FrameSyoutai"_s, u"③招待者テーブルの作成"_s, simplePage);
    auto* guestGrid = new QGridLayout(guests);
    row(guestGrid, 0, u"高砂との距離"_s, box(F::TakasagoSpYA, 5, guests), u"LabelUnitA9"_s);
    row(guestGrid, 1, u"ﾃｰﾌﾞﾙ形状"_s, list(L::TblShpA, guests));
    auto* widthA = new QWidget(guests);
    auto* widthRow = new QHBoxLayout(widthA);
    widthRow->setContentsMargins(0, 0, 0, 0);
    widthRow->addWidget(box(F::TblWA, 5, widthA));
    widthRow->addWidget(box(F::TblChokkeiWA, 5, widthA));
    row(guestGrid, 2, u"直径"_s, widthA, u"LabelUnitA7"_s, u"LabelTblWA"_s);
    row(guestGrid, 3, u"　"_s, box(F::TblHA, 5, guests), u"LabelUnitA8"_s, u"LabelTblHA"_s);
    row(guestGrid, 4, u"回転角度"_s, box(F::TblRA, 5, guests));
    auto* arrangementA = new QWidget(guests);
    auto* arrangementRow = new QHBoxLayout(arrangementA);
    arrangementRow->setContentsMargins(0, 0, 0, 0);
    arrangementRow->addWidget(list(L::CopyArrA, arrangementA));
    arrangementRow->addWidget(button(u"FrmMainCmdTblArrA"_s, u"▼"_s, arrangementA));
    row(guestGrid, 5, u"ﾃｰﾌﾞﾙ配列"_s, arrangementA);
    row(guestGrid, 6, u"横方向（列）"_s, box(F::CopyXcntA, 3, guests));
    row(guestGrid, 7, u"縦方向（行）"_s, box(F::CopyYcntA, 3, guests));
    row(guestGrid, 8, u"複写数（卓）"_s, box(F::CopyTblcntA, 3, guests));
    row(guestGrid, 9, u"椅子の配列"_s, list(L::ChairArrA, guests));
    row(guestGrid, 10, u"椅子の総数（脚/卓）"_s, box(F::TblMenA, 3, guests));
    auto* guestButtons = new QHBoxLayout;
    guestButtons->addWidget(button(u"FrmMainCmdTakasagoDisp"_s, u"詳細設定"_s, guests));
    guestButtons->addWidget(button(u"FrmMainCmdSyoutaiGo"_s, u"④実行"_s, guests));
    guestGrid->addLayout(guestButtons, 11, 0, 1, 3);
    simple->addWidget(guests);

    // Set A's auxiliary values.
    QGroupBox* simpleAux = frame(u"FrameKonreiHojo"_s, u"婚礼簡易モード補助"_s, simplePage);
    auto* auxGrid = new QGridLayout(simpleAux);
    row(auxGrid, 0, u"椅子幅"_s, box(F::TakasagoChairW, 4, simpleAux), u"LabelUnitA3"_s);
    row(auxGrid, 1, u"奥行き"_s, box(F::TakasagoChairH, 4, simpleAux), u"LabelUnitA4"_s);
    row(auxGrid, 2, u"ﾃｰﾌﾞﾙ直径H"_s, box(F::TblChokkeiHA, 5, simpleAux));
    row(auxGrid, 3, u"間隔X"_s, box(F::CopyXspA, 5, simpleAux), u"LabelUnitA10"_s);
    row(auxGrid, 4, u"間隔Y"_s, box(F::CopyYspA, 5, simpleAux), u"LabelUnitA11"_s);
    row(auxGrid, 5, u"上"_s, box(F::RectTopA, 2, simpleAux));
    row(auxGrid, 6, u"右"_s, box(F::RectRightA, 2, simpleAux));
    row(auxGrid, 7, u"左"_s, box(F::RectLeftA, 2, simpleAux));
    row(auxGrid, 8, u"下"_s, box(F::RectDownA, 2, simpleAux));
    row(auxGrid, 9, u"開始Ｘ"_s, box(F::CopyXorgA, 6, simpleAux));
    auto* fixedMm = new QLabel(u"mm"_s, simpleAux);
    fixedMm->setObjectName(u"Label147"_s);
    auxGrid->addWidget(fixedMm, 9, 2);
    // A chair-shape list that nothing fills: the chairs take the general page's shape.
    auto* chairShapeA = new QComboBox(simpleAux);
    chairShapeA->setObjectName(u"ComboBoxChairShpA"_s);
    row(auxGrid, 10, u"椅子形状"_s, chairShapeA);
    simple->addWidget(simpleAux);

    // The simple page's re-apply.
    QGroupBox* reapply = frame(u"FrameSaisettei"_s, u"属性の再設定"_s, simplePage);
    auto* reapplyGrid = new QGridLayout(reapply);
    optionPair(u"OptionTblNoOn"_s, u"OptionTblNoOff"_s, true, reapply, reapplyGrid, 0,
               u"ﾃｰﾌﾞﾙ番号表示"_s);
    optionPair(u"OptionTblGroupOn"_s, u"OptionTblGroupOff"_s, false, reapply, reapplyGrid, 1,
               u"全ﾃｰﾌﾞﾙｸﾞﾙｰﾌﾟ化"_s);
    reapplyGrid->addWidget(button(u"SetTbltCmd"_s, u"実行"_s, reapply), 2, 1);
    optionPair(u"OptionChairNoOn"_s, u"OptionChairNoOff"_s, true, reapply, reapplyGrid, 3,
               u"椅子番号表示"_s);
    reapplyGrid->addWidget(button(u"SetSeetCmd"_s, u"実行"_s, reapply), 4, 1);
    simple->addWidget(reapply);
    simple->addStretch();

    // Set B: the general-purpose page and its re-apply page.
    multiPageKakutyou_ = new QTabWidget(this);
    multiPageKakutyou_->setObjectName(u"MultiPageKakutyou"_s);
    auto* general = new QWidget(multiPageKakutyou_);
    general->setObjectName(u"PageHanyou"_s);
    auto* generalLayout = new QGridLayout(general);

    QGroupBox* table = frame(u"FrameTblSettei"_s, u"②ﾃｰﾌﾞﾙの設定"_s, general);
    auto* tableGrid = new QGridLayout(table);
    row(tableGrid, 0, u"ﾃｰﾌﾞﾙ形状"_s, list(L::TblShpB, table));
    auto* colour = new QWidget(table);
    auto* colourRow = new QHBoxLayout(colour);
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->addWidget(box(F::TblColorNoB, 2, colour));
    colourRow->addWidget(button(u"FrmMainCmdTblColor"_s, u"▼"_s, colour));
    row(tableGrid, 1, u"色"_s, colour);
    auto* widthB = new QWidget(table);
    auto* widthBRow = new QHBoxLayout(widthB);
    widthBRow->setContentsMargins(0, 0, 0, 0);
    widthBRow->addWidget(box(F::TblWB, 5, widthB));
    widthBRow->addWidget(box(F::TblChokkeiWB, 5, widthB));
    row(tableGrid, 2, u"直径"_s, widthB, u"LabelUnit2"_s, u"LabelTblW"_s);
    row(tableGrid, 3, u"　"_s, box(F::TblHB, 5, table), u"LabelUnit1"_s, u"LabelTblH"_s);
    row(tableGrid, 4, u"回転角"_s, box(F::TblRB, 5, table));
    for (const QString& name : {u"ImageCircle"_s, u"ImageOct"_s, u"ImageRect"_s}) {
        auto* picture = new QLabel(name == u"ImageCircle" ? u"○"_s
                                   : name == u"ImageOct"  ? u"⯃"_s
                                                          : u"▭"_s,
                                   table);
        picture->setObjectName(name);
        pictures_[name] = picture;
        tableGrid->addWidget(picture, 5, 0);
    }
    generalLayout->addWidget(table, 0, 0);

    QGroupBox* copies = frame(u"FrameFukusya"_s, u"③複写方法の設定"_s, general);
    auto* copyGrid = new QGridLayout(copies);
    auto* arrangementB = new QWidget(copies);
    auto* arrangementBRow = new QHBoxLayout(arrangementB);
    arrangementBRow->setContentsMargins(0, 0, 0, 0);
    arrangementBRow->addWidget(list(L::CopyArrB, arrangementB));
    arrangementBRow->addWidget(button(u"FrmMainCmdTblArr"_s, u"▼"_s, arrangementB));
    row(copyGrid, 0, u"ﾃｰﾌﾞﾙ配列"_s, arrangementB);
    row(copyGrid, 1, u"横方向（列）"_s, box(F::CopyXcntB, 3, copies));
    row(copyGrid, 2, u"縦方向（行）"_s, box(F::CopyYcntB, 3, copies));
    row(copyGrid, 3, u"複写数（卓）"_s, box(F::CopyTblcntB, 0, copies));
    row(copyGrid, 4, u"開始Ｘ"_s, box(F::CopyXorgB, 6, copies), u"LabelUnit5"_s);
    row(copyGrid, 5, u"開始Ｙ"_s, box(F::CopyYorgB, 6, copies), u"LabelUnit6"_s);
    generalLayout->addWidget(copies, 1, 0);

    QGroupBox* chairs = frame(u"FrameIsu"_s, u"④椅子の設定"_s, general);
    auto* chairGrid = new QGridLayout(chairs);
    row(chairGrid, 0, u"椅子配列"_s, list(L::ChairArrB, chairs));
    auto* sides = new QWidget(chairs);
    auto* sideGrid = new QGridLayout(sides);
    sideGrid->setContentsMargins(0, 0, 0, 0);
    sideGrid->addWidget(box(F::RectTopB, 2, sides), 0, 1);
    sideGrid->addWidget(box(F::RectLeftB, 2, sides), 1, 0);
    sideGrid->addWidget(box(F::RectRightB, 2, sides), 1, 2);
    sideGrid->addWidget(box(F::RectDownB, 2, sides), 2, 1);
    chairGrid->addWidget(sides, 1, 1);
    auto* chairColour = new QWidget(chairs);
    auto* chairColourRow = new QHBoxLayout(chairColour);
    chairColourRow->setContentsMargins(0, 0, 0, 0);
    chairColourRow->addWidget(box(F::ChairColorNoB, 2, chairColour));
    chairColourRow->addWidget(button(u"FrmMainCmdChairColor"_s, u"▼"_s, chairColour));
    row(chairGrid, 2, u"色"_s, chairColour);
    row(chairGrid, 3, u"椅子の総数（脚/卓）"_s, box(F::TblMenB, 3, chairs));
    auto* chairButtons = new QHBoxLayout;
    chairButtons->addWidget(button(u"FrmMainCmdTblDisp"_s, u"詳細設定"_s, chairs));
    chairButtons->addWidget(button(u"FrmMainCmdGo"_s, u"⑥実行"_s, chairs));
    chairGrid->addLayout(chairButtons, 4, 0, 1, 3);
    generalLayout->addWidget(chairs, 0, 1, 2, 1);

    // The general-purpose auxiliary values.
    QGroupBox* generalAux = frame(u"FrameHanyouHojo"_s, u"汎用モード補助"_s, general);
    auto* generalAuxGrid = new QGridLayout(generalAux);
    row(generalAuxGrid, 0, u"汎用直径H"_s, box(F::TblChokkeiHB, 5, generalAux));
    auto* fixedMmB = new QLabel(u"mm"_s, generalAux);
    fixedMmB->setObjectName(u"Label127"_s);
    generalAuxGrid->addWidget(fixedMmB, 0, 2);
    // The width's caption and unit stand without a box of their own.
    generalAuxGrid->addWidget(new QLabel(u"汎用直径W"_s, generalAux), 7, 0);
    auto* fixedMmW = new QLabel(u"mm"_s, generalAux);
    fixedMmW->setObjectName(u"Label129"_s);
    generalAuxGrid->addWidget(fixedMmW, 7, 2);
    row(generalAuxGrid, 1, u"間隔X"_s, box(F::CopyXspB, 5, generalAux), u"LabelUnit7"_s);
    row(generalAuxGrid, 2, u"間隔Y"_s, box(F::CopyYspB, 5, generalAux), u"LabelUnit8"_s);
    row(generalAuxGrid, 3, u"傾斜⊿"_s, box(F::DeltaYB, 5, generalAux), u"LabelUnit9"_s);
    row(generalAuxGrid, 4, u"形状"_s, list(L::ChairShpB, generalAux));
    row(generalAuxGrid, 5, u"横幅"_s, box(F::ChairWB, 3, generalAux), u"LabelUnit3"_s);
    row(generalAuxGrid, 6, u"奥行き"_s, box(F::ChairHB, 3, generalAux), u"LabelUnit4"_s);
    generalLayout->addWidget(generalAux, 2, 0, 1, 2);
    // Set A's page comes first, the general-purpose page is the one shown on opening.
    auto* simpleScroll = new QScrollArea(multiPageKakutyou_);
    simpleScroll->setObjectName(u"ScrollKonrei"_s);
    simpleScroll->setWidgetResizable(true);
    simpleScroll->setWidget(simplePage);
    multiPageKakutyou_->addTab(simpleScroll, u"2.簡易ﾚｲｱｳﾄ"_s);
    multiPageKakutyou_->addTab(general, u"3.汎用ﾚｲｱｳﾄ"_s);
    multiPageKakutyou_->setCurrentWidget(general);

    auto* extension = new QWidget(multiPageKakutyou_);
    extension->setObjectName(u"PageKakutyou"_s);
    auto* extensionGrid = new QGridLayout(extension);
    optionPair(u"OptionTblNoOnHan"_s, u"OptionTblNoOffHan"_s, true, extension, extensionGrid, 0,
               u"ﾃｰﾌﾞﾙ番号表示"_s);
    optionPair(u"OptionTblGroupOnHan"_s, u"OptionTblGroupOffHan"_s, true, extension, extensionGrid,
               1, u"全ﾃｰﾌﾞﾙｸﾞﾙｰﾌﾟ化"_s);
    extensionGrid->addWidget(button(u"SetTbltCmdHanyou"_s, u"実行"_s, extension), 2, 1);
    optionPair(u"OptionChairNoOnHan"_s, u"OptionChairNoOffHan"_s, true, extension, extensionGrid, 3,
               u"椅子番号表示"_s);
    extensionGrid->addWidget(button(u"SetSeetCmdHanyou"_s, u"実行"_s, extension), 4, 1);
    extensionGrid->setRowStretch(5, 1);
    multiPageKakutyou_->addTab(extension, u"4.拡張"_s);
    layout->addWidget(multiPageKakutyou_);

    // The results of the drawing: the end position of the last batch.
    auto* results = new QGridLayout;
    row(results, 0, u"End X"_s, box(F::EndXorg, 0, this), u"LabelUnit10"_s);
    row(results, 1, u"End Y"_s, box(F::EndYorg, 0, this), u"LabelUnit11"_s);
    auto* resultsColumn = new QVBoxLayout;
    resultsColumn->addLayout(results);
    resultsColumn->addStretch();
    layout->addLayout(resultsColumn);
    // Refused once every widget has its parent, which deletes them with the view.
    if (!commandless_.isEmpty())
        throw std::invalid_argument("the drawing panels have no command for " +
                                    commandless_.join(u", "_s).toStdString());

    QPointer<DrawingPanelsView> self(this);
    panels_.onChanged([self] {
        if (self)
            self->refresh();
    });
    refresh();
}

QLineEdit* DrawingPanelsView::box(PanelField field, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(controlName(field));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    boxes_[field] = edit;
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { panels_.setText(field, text); });
    return edit;
}

QComboBox* DrawingPanelsView::list(PanelList l, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(controlName(l));
    lists_[l] = combo;
    connect(combo, &QComboBox::activated, this,
            [this, l](int index) { panels_.setListIndex(l, index); });
    return combo;
}

QWidget* DrawingPanelsView::button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    const auto command = commands_.find(name);
    if (command == commands_.end() || !command->second)
        commandless_ << name;
    else
        connect(b, &QPushButton::clicked, this, [run = command->second] { run(); });
    return b;
}

QRadioButton* DrawingPanelsView::optionPair(const QString& on, const QString& off, bool onChecked,
                                            QWidget* parent, QGridLayout* grid, int r,
                                            const QString& caption) {
    auto* group = new QButtonGroup(parent);
    auto* onButton = new QRadioButton(u"ON"_s, parent);
    onButton->setObjectName(on);
    auto* offButton = new QRadioButton(u"OFF"_s, parent);
    offButton->setObjectName(off);
    group->addButton(onButton);
    group->addButton(offButton);
    (onChecked ? onButton : offButton)->setChecked(true);
    options_[on] = onButton;
    grid->addWidget(new QLabel(caption, parent), r, 0);
    auto* pair = new QHBoxLayout;
    pair->addWidget(onButton);
    pair->addWidget(offButton);
    grid->addLayout(pair, r, 1);
    return onButton;
}

bool DrawingPanelsView::optionOn(const QString& onButton) const {
    const auto found = options_.find(onButton);
    return found != options_.end() && found->second->isChecked();
}

void DrawingPanelsView::refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    for (const auto& [field, edit] : boxes_) {
        const FieldState& state = panels_.field(field);
        if (edit->text() != state.text)
            edit->setText(state.text);
        edit->setVisible(state.visible);
        edit->setReadOnly(state.locked);
        edit->setFocusPolicy(state.look == FieldLook::Computed ? Qt::ClickFocus : Qt::StrongFocus);
        switch (state.look) {
        case FieldLook::Entry:
            ui::setBoxColor(*edit, ui::colorFromNumber(kEntryColor));
            break;
        case FieldLook::Following:
            ui::setBoxColor(*edit, ui::colorFromNumber(kFollowingColor));
            break;
        case FieldLook::Computed:
            ui::setBoxColor(*edit, ui::colorFromNumber(kComputedColor));
            break;
        case FieldLook::Plain:
            break;
        }
    }
    for (const auto& [l, combo] : lists_) {
        const ListState& state = panels_.list(l);
        QStringList shown;
        for (int k = 0; k < combo->count(); ++k)
            shown << combo->itemText(k);
        if (shown != state.entries) {
            combo->clear();
            combo->addItems(state.entries);
        }
        combo->setCurrentIndex(state.index);
    }
    for (const auto& [name, label] : labels_)
        if (const QString caption = panels_.caption(name); !caption.isEmpty())
            label->setText(caption);
    for (const auto& [name, picture] : pictures_)
        picture->setVisible(panels_.pictureShown(name));
    refreshing_ = false;
}

void bindUnitList(QComboBox& unitList, DrawingPanels& panels) {
    if (unitList.count() == 0)
        unitList.addItems(unitNames());
    QPointer<QComboBox> combo(&unitList);
    const auto show = [combo, &panels] {
        if (!combo)
            return;
        const QSignalBlocker quiet(combo.data());
        combo->setCurrentIndex(panels.listIndex(PanelList::Unit));
    };
    show();
    panels.onChanged(show);
    QObject::connect(&unitList, &QComboBox::currentIndexChanged, &unitList,
                     [&panels](int index) { panels.setListIndex(PanelList::Unit, index); });
}

} // namespace drawingsettings
