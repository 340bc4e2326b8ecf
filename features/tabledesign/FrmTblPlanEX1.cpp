#include "features/tabledesign/FrmTblPlanEX1.h"

#include "features/tabledesign/FrmTblPlanEXsub.h"
#include "features/tabledesign/TableDesignTexts.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace tabledesign {
namespace {

QLineEdit* arrayBox(QWidget* parent, const QString& array, int row, int width) {
    auto* box = new QLineEdit(parent);
    ui::setIndexedName(*box, array, row);
    box->setFixedWidth(ui::twipsToPixels(width));
    return box;
}

QComboBox* arrayCombo(QWidget* parent, const QString& array, int row, int width) {
    auto* box = new QComboBox(parent);
    ui::setIndexedName(*box, array, row);
    box->setEditable(true);
    box->setFixedWidth(ui::twipsToPixels(width));
    return box;
}

void setCombo(QComboBox* box, const QStringList& items, int index, const QString& text) {
    const QSignalBlocker block(box);
    QStringList current;
    for (int i = 0; i < box->count(); ++i)
        current << box->itemText(i);
    if (current != items) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(index);
    box->setEditText(text);
}

} // namespace

FrmTblPlanEX1::FrmTblPlanEX1(PerTableSheets sheets, tables::SharedArrangement& shared,
                             PerTableContext context, TablePicture drawTable)
    : model_(std::move(sheets), shared, std::move(context))
    , drawTable_(std::move(drawTable)) {
    setObjectName(u"FrmTblPlanEX1"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kPerTableCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    model_.setView(this);
    auto* layout = new QGridLayout(this);

    QGroupBox* frame2 = new QGroupBox(u"メインテーブルの設定"_s, this);
    frame2->setObjectName(u"Frame2"_s);
    auto* head = new QGridLayout(frame2);
    takasagoName_ = ui::namedControl<QLineEdit>(frame2, u"TextTakasagoName"_s);
    takasago_ = ui::namedControl<QLineEdit>(frame2, u"TextTakasago"_s);
    takasago_->setMaxLength(2);
    takasagoTableColor_ = ui::namedControl<QLineEdit>(frame2, u"TextTakasagoTableCoror"_s);
    takasagoChairColor_ = ui::namedControl<QLineEdit>(frame2, u"TextTakasagoChairCoror"_s);
    takasagoGap_ = ui::namedControl<QLineEdit>(frame2, u"TextBoxTakasagoSpYA"_s);
    head->addWidget(new QLabel(u"名称"_s, frame2), 0, 0);
    head->addWidget(takasagoName_, 0, 1);
    head->addWidget(new QLabel(u"椅子の数"_s, frame2), 0, 2);
    head->addWidget(takasago_, 0, 3);
    head->addWidget(new QLabel(u"色：ﾃｰﾌﾞﾙ/椅子"_s, frame2), 0, 4);
    head->addWidget(takasagoTableColor_, 0, 5);
    head->addWidget(takasagoChairColor_, 0, 6);
    head->addWidget(new QLabel(u"間隔(ｹﾞｽﾄ)"_s, frame2), 0, 7);
    head->addWidget(takasagoGap_, 0, 8);
    for (QLineEdit* swatch : {takasagoTableColor_, takasagoChairColor_}) {
        swatch->setReadOnly(true);
        swatch->setFixedWidth(ui::twipsToPixels(400));
    }
    layout->addWidget(frame2, 0, 0, 1, 3);
    watch(takasago_, TextTakasago, 0);
    watch(takasagoGap_, TextBoxTakasagoSpYA, 0);
    watch(takasagoTableColor_, TextTakasagoTableCoror, 0);
    watch(takasagoChairColor_, TextTakasagoChairCoror, 0);

    QGroupBox* frame1 = new QGroupBox(u"招待者テーブルの設定"_s, this);
    frame1->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame1);
    // The column headings, the size, seat and colour columns under a group heading each.
    const struct Heading {
        QString name;
        QString caption;
        int row, column, span;
    } headings[] = {
        {u"LabelSizeHeading"_s, u"（ﾃｰﾌﾞﾙｻｲｽﾞ）"_s, 0, 3, 2},
        {u"LabelChairHeading"_s, u"（椅子の数）"_s, 0, 6, 2},
        {u"LabelColorHeading"_s, u"（色）"_s, 0, 9, 2},
        {u"LabelNoHeading"_s, u"No."_s, 1, 0, 1},
        {u"LabelNameHeading"_s, u"テーブル名"_s, 1, 1, 1},
        {u"LabelShapeHeading"_s, u"テーブルの形状"_s, 1, 2, 1},
        {u"LabelXHeading"_s, u"Ｘ"_s, 1, 3, 1},
        {u"LabelYHeading"_s, u"Ｙ"_s, 1, 4, 1},
        {u"LabelAngleHeading"_s, u"回転角"_s, 1, 5, 1},
        {u"LabelTotalHeading"_s, u"総数"_s, 1, 6, 1},
        {u"LabelSideHeading"_s, u"Ｙ側"_s, 1, 7, 1},
        {u"LabelArrangementHeading"_s, u"椅子の配置"_s, 1, 8, 1},
        {u"LabelColorsHeading"_s, u"ﾃｰﾌﾞﾙ/椅子"_s, 1, 9, 2},
    };
    for (const Heading& h : headings)
        grid->addWidget(ui::namedControl<QLabel>(frame1, h.name, h.caption), h.row, h.column, 1,
                        h.span, h.span > 1 ? Qt::AlignHCenter : Qt::Alignment());
    constexpr int kFirstRow = 2; // the grid row of the page's first table
    for (int r = 1; r <= PerTableSettings::kRowsPerPage; ++r) {
        Row& row = rows_[std::size_t(r - 1)];
        row.number = arrayBox(frame1, u"TextNo"_s, r, 450);
        row.number->setReadOnly(true);
        row.number->setFocusPolicy(Qt::NoFocus);
        row.number->setAlignment(Qt::AlignRight);
        row.name = arrayBox(frame1, u"TextTableName"_s, r, 1500);
        row.name->setReadOnly(true);
        row.shape = arrayCombo(frame1, u"ComboTableType"_s, r, 1900);
        row.width = arrayBox(frame1, u"TextX"_s, r, 650);
        row.depth = arrayBox(frame1, u"TextY"_s, r, 650);
        row.angle = arrayBox(frame1, u"TextAngle"_s, r, 650);
        row.chairs = arrayBox(frame1, u"TextChairCnt"_s, r, 450);
        row.chairs->setMaxLength(2);
        row.sideChairs = arrayBox(frame1, u"TextChairRightCnt"_s, r, 450);
        row.arrangement = arrayCombo(frame1, u"ComboChairType"_s, r, 1400);
        row.tableColor = arrayBox(frame1, u"TextTableCol"_s, r, 400);
        row.chairColor = arrayBox(frame1, u"TextChairCol"_s, r, 400);
        for (QLineEdit* box : {row.width, row.depth, row.angle})
            box->setMaxLength(5);
        for (QLineEdit* box : {row.width, row.depth, row.angle, row.chairs, row.sideChairs})
            box->setAlignment(Qt::AlignRight);
        for (QLineEdit* swatch : {row.tableColor, row.chairColor})
            swatch->setReadOnly(true);
        const QList<QWidget*> cells{row.number,      row.name,       row.shape,     row.width,
                                    row.depth,       row.angle,      row.chairs,    row.sideChairs,
                                    row.arrangement, row.tableColor, row.chairColor};
        for (int c = 0; c < cells.size(); ++c)
            grid->addWidget(cells[c], kFirstRow + r - 1, c);
        watch(row.name, TextTableName, r);
        watch(row.shape, ComboTableType, r);
        watch(row.width, TextX, r);
        watch(row.depth, TextY, r);
        watch(row.angle, TextAngle, r);
        watch(row.chairs, TextChairCnt, r);
        watch(row.sideChairs, TextChairRightCnt, r);
        watch(row.arrangement, ComboChairType, r);
        watch(row.tableColor, TextTableCol, r);
        watch(row.chairColor, TextChairCol, r);
    }
    layout->addWidget(frame1, 1, 0, 1, 3);

    auto* bottom = new QGridLayout;
    tableCount_ = ui::namedControl<QLineEdit>(this, u"TextTblCnt"_s);
    tableCount_->setReadOnly(true);
    tableCount_->setFixedWidth(ui::twipsToPixels(600));
    auto* prev = ui::namedControl<QPushButton>(this, u"CmdPrev"_s, u"<"_s);
    auto* next = ui::namedControl<QPushButton>(this, u"CmdNext"_s, u">"_s);
    labelPage_ = ui::namedControl<QLabel>(this, u"LabelPage"_s);
    labelUnit_ = ui::namedControl<QLabel>(this, u"LabelUnit"_s);
    labelErrorMsg_ = ui::namedControl<QLabel>(this, u"LabelErrorMsg"_s);
    QGroupBox* frame3 = new QGroupBox(u"ﾃｰﾌﾞﾙ間隔(中心間距離)"_s, this);
    frame3->setObjectName(u"Frame3"_s);
    auto* spacing = new QGridLayout(frame3);
    spacingX_ = ui::namedControl<QLineEdit>(frame3, u"TextXsp"_s);
    spacingY_ = ui::namedControl<QLineEdit>(frame3, u"TextYsp"_s);
    spacing->addWidget(new QLabel(u"Ｘ方向："_s, frame3), 0, 0);
    spacing->addWidget(spacingX_, 0, 1);
    spacing->addWidget(new QLabel(u"Ｙ方向："_s, frame3), 0, 2);
    spacing->addWidget(spacingY_, 0, 3);
    for (QLineEdit* box : {spacingX_, spacingY_, takasago_, takasagoGap_}) {
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(ui::twipsToPixels(700));
    }
    spacingX_->setMaxLength(5);
    spacingY_->setMaxLength(5);
    watch(spacingX_, TextXsp, 0);
    watch(spacingY_, TextYsp, 0);
    bottom->addWidget(new QLabel(u"ﾃｰﾌﾞﾙ総数"_s, this), 0, 0);
    bottom->addWidget(tableCount_, 0, 1);
    bottom->addWidget(new QLabel(u"ページ切替"_s, this), 0, 2);
    bottom->addWidget(prev, 0, 3);
    bottom->addWidget(next, 0, 4);
    bottom->addWidget(labelPage_, 0, 5);
    bottom->addWidget(frame3, 0, 6);
    bottom->addWidget(labelUnit_, 0, 7);
    bottom->addWidget(labelErrorMsg_, 1, 0, 1, 8);
    layout->addLayout(bottom, 2, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    auto* takeOver = ui::namedControl<QPushButton>(this, u"CommandGetSekijiChair"_s,
                                                   u"席次表からの座席数の取込"_s);
    auto* copy = ui::namedControl<QPushButton>(this, u"CommandAllCommon"_s, u"ﾃｰﾌﾞﾙ属性の複写"_s);
    auto* cancel = ui::namedControl<QPushButton>(this, u"CommandCancel"_s, u"ｷｬﾝｾﾙ"_s);
    auto* end = ui::namedControl<QPushButton>(this, u"CommandEnd"_s, u"決定"_s);
    for (QPushButton* button : {takeOver, copy}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(end);
    layout->addLayout(buttons, 3, 0, 1, 3);
    connect(prev, &QPushButton::clicked, this, &FrmTblPlanEX1::prevClicked);
    connect(next, &QPushButton::clicked, this, &FrmTblPlanEX1::nextClicked);
    connect(takeOver, &QPushButton::clicked, this, &FrmTblPlanEX1::takeOverClicked);
    connect(copy, &QPushButton::clicked, this, &FrmTblPlanEX1::copyClicked);
    connect(end, &QPushButton::clicked, this, &FrmTblPlanEX1::endClicked);
    connect(cancel, &QPushButton::clicked, this, &FrmTblPlanEX1::cancelClicked);
    setCancelButton(cancel);
}

void FrmTblPlanEX1::watch(QWidget* widget, int controlId, int row) {
    boxes_.insert(widget, {controlId, row});
    widget->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->lineEdit()->installEventFilter(this);
        boxes_.insert(combo->lineEdit(), {controlId, row});
    }
}

bool FrmTblPlanEX1::loadSettings() {
    return model_.load();
}

void FrmTblPlanEX1::pull() {
    if (pushing_)
        return;
    for (int r = 1; r <= PerTableSettings::kRowsPerPage; ++r) {
        PerTableRow& row = model_.row(r);
        if (!row.holdsTable())
            continue;
        const Row& w = rows_[std::size_t(r - 1)];
        row.name = w.name->text();
        row.chairs = w.chairs->text();
        row.sideChairs = w.sideChairs->text();
        row.shape = w.shape->currentText();
        row.shapeIndex = shapeIndex(row.shape);
        row.width = w.width->text();
        row.depth = w.depth->text();
        row.angle = w.angle->text();
        row.arrangement = w.arrangement->currentText();
        row.arrangementIndex = int(row.arrangements.indexOf(row.arrangement));
    }
    HeadBoxes& head = model_.head();
    head.name = takasagoName_->text();
    head.seats = takasago_->text();
    head.gap = takasagoGap_->text();
    head.spacingX = spacingX_->text();
    head.spacingY = spacingY_->text();
}

void FrmTblPlanEX1::refresh() {
    pushing_ = true;
    for (int r = 1; r <= PerTableSettings::kRowsPerPage; ++r) {
        const PerTableRow& row = model_.row(r);
        Row& w = rows_[std::size_t(r - 1)];
        ui::setTextIfChanged(w.number, row.number);
        ui::setTextIfChanged(w.name, row.name);
        ui::setTextIfChanged(w.chairs, row.chairs);
        ui::setTextIfChanged(w.sideChairs, row.sideChairs);
        ui::setTextIfChanged(w.width, row.width);
        ui::setTextIfChanged(w.depth, row.depth);
        ui::setTextIfChanged(w.angle, row.angle);
        setCombo(w.shape, row.holdsTable() ? shapeList() : QStringList{}, row.shapeIndex,
                 row.shape);
        setCombo(w.arrangement, row.arrangements, row.arrangementIndex, row.arrangement);
        const std::pair<QWidget*, PerTableControl> colored[] = {{w.number, TextNo},
                                                                {w.name, TextTableName},
                                                                {w.shape, ComboTableType},
                                                                {w.width, TextX},
                                                                {w.depth, TextY},
                                                                {w.angle, TextAngle},
                                                                {w.chairs, TextChairCnt},
                                                                {w.sideChairs, TextChairRightCnt},
                                                                {w.arrangement, ComboChairType},
                                                                {w.tableColor, TextTableCol},
                                                                {w.chairColor, TextChairCol}};
        for (const auto& [widget, id] : colored) {
            ui::setBoxColor(*widget, model_.boxColor(id, r));
            if (id != TextNo)
                widget->setEnabled(row.enabled);
        }
    }
    const HeadBoxes& head = model_.head();
    ui::setTextIfChanged(takasagoName_, head.name);
    ui::setTextIfChanged(takasago_, head.seats);
    ui::setTextIfChanged(takasagoGap_, head.gap);
    ui::setTextIfChanged(spacingX_, head.spacingX);
    ui::setTextIfChanged(spacingY_, head.spacingY);
    const std::pair<QWidget*, PerTableControl> single[] = {
        {takasagoName_, TextTakasagoName},
        {takasago_, TextTakasago},
        {takasagoGap_, TextBoxTakasagoSpYA},
        {spacingX_, TextXsp},
        {spacingY_, TextYsp},
        {takasagoTableColor_, TextTakasagoTableCoror},
        {takasagoChairColor_, TextTakasagoChairCoror}};
    for (const auto& [widget, id] : single)
        ui::setBoxColor(*widget, model_.boxColor(id));
    ui::setBoxColor(*tableCount_, kNameBoxColor);
    ui::setTextIfChanged(tableCount_, model_.tableCountText());
    labelPage_->setText(model_.pageLabel());
    labelUnit_->setText(model_.unitLabel());
    labelErrorMsg_->setText(model_.hint());
    pushing_ = false;
}

void FrmTblPlanEX1::beep(bool) {
    QApplication::beep();
}

bool FrmTblPlanEX1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto found = boxes_.constFind(watched);
        if (found != boxes_.constEnd() && !pushing_) {
            auto* focus = static_cast<QFocusEvent*>(event);
            if (event->type() == QEvent::FocusIn)
                focusIn(*found, focus->reason());
            else if (focus->reason() != Qt::PopupFocusReason &&
                     focus->reason() != Qt::ActiveWindowFocusReason)
                focusOut(*found);
        }
    }
    return Form::eventFilter(watched, event);
}

void FrmTblPlanEX1::focusIn(BoxId box, Qt::FocusReason reason) {
    // A colour box opens the colour dialog when the user moves into it; the focus coming back
    // from a dialog or another window opens nothing.
    const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                        reason == Qt::BacktabFocusReason;
    pull();
    switch (box.control) {
    case TextTableCol:
    case TextChairCol:
    case TextTakasagoTableCoror:
    case TextTakasagoChairCoror:
        if (byUser)
            model_.chooseColor(PerTableControl(box.control), box.row);
        return;
    case ComboChairType:
        model_.markRow(box.row);
        model_.fieldCheck(box.row, FieldKind::Arrangement);
        return;
    default:
        if (box.row != 0)
            model_.markRow(box.row);
        if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()))
            edit->selectAll();
    }
}

void FrmTblPlanEX1::focusOut(BoxId box) {
    pull();
    switch (box.control) {
    case ComboTableType:
        model_.shapeLeft(box.row);
        return;
    case ComboChairType:
        model_.arrangementLeft(box.row);
        return;
    case TextTableName:
    case TextTableCol:
    case TextChairCol:
        model_.unmarkRow();
        return;
    case TextTakasagoTableCoror:
    case TextTakasagoChairCoror:
        return;
    default:
        break;
    }
    if (box.row != 0)
        model_.unmarkRow();
    const std::pair<int, FieldKind> kinds[] = {{TextChairCnt, FieldKind::Seats},
                                               {TextChairRightCnt, FieldKind::SideSeats},
                                               {TextX, FieldKind::Width},
                                               {TextY, FieldKind::Depth},
                                               {TextAngle, FieldKind::Angle},
                                               {TextTakasago, FieldKind::HeadSeats},
                                               {TextXsp, FieldKind::SpacingX},
                                               {TextYsp, FieldKind::SpacingY},
                                               {TextBoxTakasagoSpYA, FieldKind::HeadGap}};
    for (const auto& [id, kind] : kinds)
        if (id == box.control)
            model_.fieldCheck(box.row, kind);
}

void FrmTblPlanEX1::prevClicked() {
    pull();
    model_.previousPage();
}

void FrmTblPlanEX1::nextClicked() {
    pull();
    model_.nextPage();
}

void FrmTblPlanEX1::takeOverClicked() {
    pull();
    model_.takeOverSeats();
}

void FrmTblPlanEX1::copyClicked() {
    pull();
    model_.copyAttributes([this] {
        AttributeCopy copy(model_);
        if (!copy.open())
            return;
        FrmTblPlanEXsub& sub = ui::windows().load<FrmTblPlanEXsub>(copy, drawTable_);
        sub.move(pos() + QPoint(ui::twipsToPixels(2300), ui::twipsToPixels(2500)));
        sub.showModal();
        sub.unload();
    });
}

void FrmTblPlanEX1::endClicked() {
    pull();
    if (!model_.commit())
        return;
    committed_ = true;
    setCancelled(false);
    unload();
}

void FrmTblPlanEX1::cancelClicked() {
    if (model_.cancel())
        unload();
}

} // namespace tabledesign
