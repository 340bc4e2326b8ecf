#include "features/tabledesign/FrmColorPalette.h"

#include "features/tabledesign/TableDesignTexts.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tabledesign {
namespace {

// A swatch label that reports its clicks.
class Swatch : public QLabel {
public:
    Swatch(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent)
        , clicked_(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLabel::mousePressEvent(event);
        clicked_();
    }

private:
    std::function<void()> clicked_;
};

} // namespace

FrmColorPalette::FrmColorPalette(ColorPalette palette)
    : palette_(std::move(palette)) {
    setObjectName(palette_.target() == PaletteTarget::Table ? u"FrmTblColor"_s
                                                            : u"FrmChairColor"_s);
    setWindowTitle(texts::kPaletteCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(palette_.title(), this);
    label1->setObjectName(u"Label1"_s);
    layout->addWidget(label1);
    auto* hint = new QHBoxLayout;
    auto* label2 = new QLabel(texts::kPaletteHint.toString(), this);
    label2->setObjectName(u"Label2"_s);
    number_ = new QLineEdit(palette_.number, this);
    number_->setObjectName(palette_.target() == PaletteTarget::Table ? u"TextBoxFrmTblColor"_s
                                                                     : u"TextBoxFrmChairColor"_s);
    ui::setBoxColor(*number_, kEntryColor);
    hint->addWidget(label2);
    hint->addWidget(number_);
    layout->addLayout(hint);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame1);
    for (int column = 0; column < 3; ++column) {
        grid->addWidget(new QLabel(u"No"_s, frame1), 0, column * 2);
        grid->addWidget(new QLabel(u"Color"_s, frame1), 0, column * 2 + 1);
    }
    for (int n = 1; n <= ColorPalette::kColors; ++n) {
        const int column = (n - 1) / 10;
        const int row = (n - 1) % 10 + 1;
        auto* numberLabel = new QLabel(QString::number(n), frame1);
        ui::setIndexedName(*numberLabel, u"LabelColNo"_s, n);
        auto* swatch = new Swatch(frame1, [this, n] { swatchClicked(n); });
        ui::setIndexedName(*swatch, u"LabelCol"_s, n);
        swatch->setMinimumSize(ui::twipsToPixels(600), ui::twipsToPixels(240));
        if (const auto color = palette_.swatch(n)) {
            swatch->setAutoFillBackground(true);
            ui::setBoxColor(*swatch, *color);
        } else {
            swatch->hide();
            numberLabel->hide();
        }
        grid->addWidget(numberLabel, row, column * 2);
        grid->addWidget(swatch, row, column * 2 + 1);
    }
    layout->addWidget(frame1);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    cancel->setObjectName(u"Command2"_s);
    auto* change = new QPushButton(u"変更"_s, this);
    change->setObjectName(u"Command1"_s);
    ui::setBoxColor(*change, ui::colorFromNumber(0xC0C0FF));
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(change);
    layout->addLayout(buttons);
    connect(change, &QPushButton::clicked, this, &FrmColorPalette::changeClicked);
    setDefaultButton(change);
    connect(cancel, &QPushButton::clicked, this, &FrmColorPalette::cancelClicked);
    setCancelButton(cancel);
}

void FrmColorPalette::swatchClicked(int n) {
    palette_.clickSwatch(n);
    number_->setText(palette_.number);
}

void FrmColorPalette::changeClicked() {
    palette_.number = number_->text();
    chosen_ = palette_.change();
    if (!chosen_)
        return;
    setCancelled(false);
    unload();
}

void FrmColorPalette::cancelClicked() {
    unload();
}

} // namespace tabledesign
