#include "features/maintenance/FrmMastSymbols.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/NamedControls.h"
#include "ui/kit/TextSelectAll.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

const QString kAfterBoxStyle = u"background: rgb(255, 255, 128);"_s;

QString symbolWindowName(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::Venue:
        return u"FrmMastShikijo"_s;
    case SymbolKind::Dish:
        return u"FrmMastRyouri"_s;
    case SymbolKind::Gift:
        break;
    }
    return u"FrmMastHikidemono"_s;
}

} // namespace

FrmMastSymbols::FrmMastSymbols(SymbolEditor& editor)
    : editor_(editor) {
    const SymbolKind kind = editor.kind();
    setObjectName(symbolWindowName(kind));
    setNoDefaultButton();
    setWindowTitle((kind == SymbolKind::Venue  ? texts::kVenueCaption
                    : kind == SymbolKind::Dish ? texts::kDishCaption
                                               : texts::kGiftCaption)
                       .toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    // The symbols and, beside them, the guidance: the window stays low enough for any screen.
    auto* tables = new QHBoxLayout;
    layout->addLayout(tables);

    auto* frame1 = new QGroupBox((kind == SymbolKind::Venue  ? texts::kVenueFrame
                                  : kind == SymbolKind::Dish ? texts::kDishFrame
                                                             : texts::kGiftFrame)
                                     .toString(),
                                 this);
    frame1->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame1);
    grid->addWidget(namedLabel(texts::kBefore, u"Label2"_s, frame1), 0, 1);
    grid->addWidget(namedLabel(texts::kArrow, u"Label4"_s, frame1), 0, 2);
    grid->addWidget(namedLabel(texts::kAfter, u"Label3"_s, frame1), 0, 4);
    if (kind == SymbolKind::Gift)
        grid->addWidget(namedLabel(texts::kNameHeading, u"LabelNameHeading"_s, frame1), 0, 5);
    for (int k = 1; k <= 10; ++k) {
        const auto i = std::size_t(k - 1);
        // The dish editor's row labels are the control array Label1(0 to 19).
        const QString before =
            kind == SymbolKind::Dish ? u"Label1_%1"_s.arg(k - 1) : u"LabelBefore%1"_s.arg(k);
        const QString after =
            kind == SymbolKind::Dish ? u"Label1_%1"_s.arg(k + 9) : u"LabelAfter%1"_s.arg(k);
        labelBefore_[i] = namedLabel(QString::number(k), before, frame1);
        labelAfter_[i] = namedLabel(QString::number(k), after, frame1);
        textBefore_[i] = new QLineEdit(frame1);
        textBefore_[i]->setObjectName(u"TextBeforeKigou%1"_s.arg(k));
        textBefore_[i]->setReadOnly(true);
        textBefore_[i]->setFocusPolicy(Qt::NoFocus);
        textAfter_[i] = new QLineEdit(frame1);
        textAfter_[i]->setObjectName(u"TextAfterKigou%1"_s.arg(k));
        textAfter_[i]->setStyleSheet(kAfterBoxStyle);
        ui::selectAllOnFocus(*textAfter_[i]);
        grid->addWidget(labelBefore_[i], k, 0);
        grid->addWidget(textBefore_[i], k, 1);
        grid->addWidget(labelAfter_[i], k, 3);
        grid->addWidget(textAfter_[i], k, 4);
        switch (kind) {
        case SymbolKind::Venue:
            textAfter_[i]->setMaxLength(20);
            break;
        case SymbolKind::Dish:
            textBefore_[i]->setAlignment(Qt::AlignCenter);
            textAfter_[i]->setAlignment(Qt::AlignCenter);
            if (k == 1)
                textAfter_[i]->setMaxLength(2);
            if (k == 10) // the tenth symbol is kept and written back, never shown
                for (QWidget* hidden : std::initializer_list<QWidget*>{
                         labelBefore_[i], labelAfter_[i], textBefore_[i], textAfter_[i]})
                    hidden->hide();
            break;
        case SymbolKind::Gift:
            textBefore_[i]->setAlignment(Qt::AlignCenter);
            textAfter_[i]->setAlignment(Qt::AlignCenter);
            textAfter_[i]->setMaxLength(4);
            textName_[i] = new QLineEdit(frame1);
            textName_[i]->setObjectName(u"TextKigouName%1"_s.arg(k));
            textName_[i]->setStyleSheet(kAfterBoxStyle);
            textName_[i]->setAlignment(Qt::AlignCenter);
            textName_[i]->setMaxLength(8);
            grid->addWidget(textName_[i], k, 5);
            break;
        }
    }
    if (kind != SymbolKind::Dish) {
        auto* paging = new QHBoxLayout;
        paging->addWidget(namedLabel(texts::kPaging, u"Label1"_s, frame1));
        cmdPrev_ = namedButton(u"<", u"CmdPrev"_s, frame1);
        cmdNext_ = namedButton(u">", u"CmdNext"_s, frame1);
        labelPage_ = namedLabel(pageLabel(1), u"LabelPage"_s, frame1);
        paging->addWidget(cmdPrev_);
        paging->addWidget(cmdNext_);
        paging->addWidget(labelPage_);
        grid->addLayout(paging, 11, 0, 1, 6);
        connect(cmdPrev_, &QPushButton::clicked, this, [this] {
            editor_.previousPage(pageEdits());
            fillPage();
        });
        connect(cmdNext_, &QPushButton::clicked, this, [this] {
            editor_.nextPage(pageEdits());
            fillPage();
        });
    }
    tables->addWidget(frame1);

    if (kind != SymbolKind::Venue) {
        auto* frame2 = new QGroupBox(texts::kGuideFrame.toString(), this);
        frame2->setObjectName(u"Frame2"_s);
        auto* guide = new QVBoxLayout(frame2);
        guide->addWidget(namedLabel(texts::kBefore, u"Label5"_s, frame2));
        textBeforeGuide_ = new QPlainTextEdit(frame2);
        textBeforeGuide_->setObjectName(u"TextBeforeGuide"_s);
        textBeforeGuide_->setReadOnly(true);
        textBeforeGuide_->setFocusPolicy(Qt::NoFocus);
        guide->addWidget(textBeforeGuide_);
        guide->addWidget(namedLabel(texts::kDownArrow, u"Label7"_s, frame2));
        guide->addWidget(namedLabel(texts::kAfter, u"Label6"_s, frame2));
        textAfterGuide_ = new QPlainTextEdit(frame2);
        textAfterGuide_->setObjectName(u"TextAfterGuide"_s);
        textAfterGuide_->setStyleSheet(kAfterBoxStyle);
        guide->addWidget(textAfterGuide_);
        if (kind == SymbolKind::Gift) {
            auto* frame3 = new QGroupBox(texts::kAutoGuideFrame.toString(), frame2);
            frame3->setObjectName(u"Frame3"_s);
            auto* options = new QHBoxLayout(frame3);
            autoGuideOff_ = new QRadioButton(texts::kNotUsed.toString(), frame3);
            autoGuideOff_->setObjectName(u"OptionAutoGuide0"_s);
            autoGuideOn_ = new QRadioButton(texts::kUsed.toString(), frame3);
            autoGuideOn_->setObjectName(u"OptionAutoGuide1"_s);
            options->addWidget(autoGuideOff_);
            options->addWidget(autoGuideOn_);
            guide->addWidget(frame3);
        }
        tables->addWidget(frame2);
    }

    auto* label8 = namedLabel((kind == SymbolKind::Venue  ? texts::kVenueNote
                               : kind == SymbolKind::Dish ? texts::kDishNote
                                                          : texts::kGiftNote),
                              u"Label8"_s, this);
    label8->setWordWrap(true);
    auto* label9 = namedLabel(kind == SymbolKind::Gift ? texts::kGiftExistingFilesNote
                                                       : texts::kExistingFilesNote,
                              u"Label9"_s, this);
    label9->setWordWrap(true);
    // The venue editor has no guidance: its notes stand where the guidance would, so that the
    // window stays low enough for any screen.
    QBoxLayout* notes = layout;
    if (kind == SymbolKind::Venue) {
        notes = new QVBoxLayout;
        tables->addLayout(notes);
        label8->setMinimumWidth(fontMetrics().horizontalAdvance(u'あ') * 12);
    }
    notes->addWidget(label8);
    notes->addWidget(label9);
    if (kind == SymbolKind::Venue)
        notes->addStretch();
    auto* buttons = new QHBoxLayout;
    QPushButton* change = namedButton(texts::kChange, u"CmdChange"_s, this);
    QPushButton* end = namedButton(texts::kSaveEnd, u"CommandEnd"_s, this);
    QPushButton* cancel = namedButton(texts::kCancel, u"CommandCancel"_s, this);
    buttons->addWidget(change);
    buttons->addStretch();
    buttons->addWidget(end);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setCancelButton(cancel);

    connect(change, &QPushButton::clicked, this, [this] {
        GuideEdits guide;
        if (textAfterGuide_)
            guide.guidance = textAfterGuide_->toPlainText().replace(u'\n', u"\r\n"_s);
        guide.autoGuide = autoGuideOn_ && autoGuideOn_->isChecked();
        closeIf(editor_.change(pageEdits(), guide));
    });
    connect(end, &QPushButton::clicked, this, [this] { closeIf(editor_.end()); });
    connect(cancel, &QPushButton::clicked, this, [this] { closeIf(editor_.cancel()); });
}

bool FrmMastSymbols::run() {
    if (!editor_.load()) {
        unload();
        return false;
    }
    if (textBeforeGuide_) {
        QString shown = editor_.beforeGuidance();
        shown.replace(u"\r\n"_s, u"\n"_s);
        textBeforeGuide_->setPlainText(shown);
        textAfterGuide_->setPlainText(shown);
    }
    if (autoGuideOn_) {
        (editor_.autoGuide() ? autoGuideOn_ : autoGuideOff_)->setChecked(true);
    }
    if (cmdPrev_) {
        cmdPrev_->setEnabled(editor_.pagingEnabled());
        cmdNext_->setEnabled(editor_.pagingEnabled());
    }
    fillPage();
    showModal();
    return true;
}

void FrmMastSymbols::fillPage() {
    for (int k = 1; k <= 10; ++k) {
        const auto i = std::size_t(k - 1);
        const int n = editor_.entryOfRow(k);
        const SymbolEntry& entry = editor_.entry(n);
        textBefore_[i]->setText(entry.before);
        textAfter_[i]->setText(entry.after);
        if (textName_[i])
            textName_[i]->setText(entry.name);
        labelBefore_[i]->setText(signedNumberText(n));
        labelAfter_[i]->setText(signedNumberText(n));
    }
    if (labelPage_)
        labelPage_->setText(pageLabel(editor_.page()));
}

PageEdits FrmMastSymbols::pageEdits() const {
    PageEdits edits;
    for (std::size_t i = 0; i < 10; ++i) {
        edits.symbols[i] = textAfter_[i]->text();
        if (textName_[i])
            edits.names[i] = textName_[i]->text();
    }
    return edits;
}

void FrmMastSymbols::closeIf(bool close) {
    if (close)
        unload();
}

} // namespace maintenance
