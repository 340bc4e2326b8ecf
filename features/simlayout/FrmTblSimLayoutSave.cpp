#include "features/simlayout/FrmTblSimLayoutSave.h"

#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace simlayout {

namespace {

constexpr long kDarkBlue = 12582912;

void paintSaveButton(QPushButton& button, long color) {
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, ui::colorFromNumber(color));
    button.setPalette(palette);
    button.setAutoFillBackground(true);
}

} // namespace

FrmTblSimLayoutSave::FrmTblSimLayoutSave() {
    setObjectName(u"FrmTblSimLayoutSave"_s);
    setWindowTitle(texts::kSaveChoiceCaption.toString());
    // Laid out by Qt's layouts, so that the captions show whole at any font size.
    auto* windowLayout = new QVBoxLayout(this);
    const struct {
        const char16_t* name;
        QStringView text;
    } labels[] = {{u"Label1", texts::kSaveChoiceLine1},
                  {u"Label2", texts::kSaveChoiceLine2},
                  {u"Label3", texts::kSaveChoiceLine3}};
    for (const auto& l : labels) {
        auto* label = new QLabel(l.text.toString(), this);
        label->setObjectName(QString::fromUtf16(l.name));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ui::colorFromNumber(kDarkBlue));
        label->setPalette(palette);
        windowLayout->addWidget(label, 0, Qt::AlignHCenter);
    }
    // Shown left to right; the tab order runs 作成しないで終了, 作成して終了, キャンセル・戻る.
    const struct {
        const char16_t* name;
        const char16_t* caption;
        const char16_t* tip;
        long color;
        SaveChoice choice;
    } buttons[] = {
        {u"CommandCancel", u"キャンセル・戻る", u"レイアウト設定画面に戻ります。", -1,
         SaveChoice::Back},
        {u"CommandCreateSave", u"作成して終了", u"レイアウト情報ファイルを作成して終了します。",
         8454016, SaveChoice::CreateAndEnd},
        {u"CommandNoSave", u"作成しないで終了", u"レイアウト情報ファイルを作成しないで終了します。",
         16777152, SaveChoice::EndWithoutFile},
    };
    auto* row = new QHBoxLayout;
    std::vector<QPushButton*> made;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), this);
        button->setObjectName(QString::fromUtf16(b.name));
        button->setToolTip(QString::fromUtf16(b.tip));
        button->setMinimumWidth(ui::twipsToPixels(1725));
        if (b.color >= 0)
            paintSaveButton(*button, b.color);
        const SaveChoice choice = b.choice;
        connect(button, &QPushButton::clicked, this, [this, choice] { answer(choice); });
        row->addWidget(button);
        made.push_back(button);
    }
    windowLayout->addLayout(row);
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);
    setCancelButton(made[0]);
    QWidget::setTabOrder(made[2], made[1]);
    QWidget::setTabOrder(made[1], made[0]);
    setDefaultButton(made[2]);
    made[2]->setFocus();
}

void FrmTblSimLayoutSave::answer(SaveChoice choice) {
    choice_ = choice;
    setCancelled(choice == SaveChoice::Back);
    unload();
}

void FrmTblSimLayoutSave::closeBoxClicked() {
    // Closed by its title bar, the choice goes back to the ranking window, never on to the end.
    answer(SaveChoice::Back);
}

} // namespace simlayout
