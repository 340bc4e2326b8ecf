#include "features/datesettings/FrmMastRirekiClear.h"

#include "features/datesettings/DateSettingsTexts.h"
#include "ui/kit/WindowTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

QPushButton* historyButton(QWidget* parent, const QString& name, QStringView caption) {
    auto* b = new QPushButton(caption.toString(), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QGroupBox* historyFrame(QWidget* parent, QStringView first, QStringView second) {
    auto* frame = new QGroupBox(parent);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(first.toString(), frame), 0, 0);
    if (!second.isEmpty())
        grid->addWidget(new QLabel(second.toString(), frame), 1, 0);
    return frame;
}

} // namespace

FrmMastRirekiClear::FrmMastRirekiClear(const binding::BoundBook& edited)
    : model_(edited) {
    setObjectName(u"FrmMastRirekiClear"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kHistoryCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    model_.setView(this);
    auto* layout = new QVBoxLayout(this);
    const auto addCommand = [&](QStringView first, QStringView second, const QString& name,
                                QStringView caption, auto command) {
        QGroupBox* frame = historyFrame(this, first, second);
        QPushButton* button = historyButton(frame, name, caption);
        static_cast<QGridLayout*>(frame->layout())->addWidget(button, 0, 1, 2, 1);
        connect(button, &QPushButton::clicked, this, command);
        layout->addWidget(frame);
        return frame;
    };
    addCommand(texts::kClearFrame1, texts::kClearFrame2, u"CommandClearGo"_s, texts::kClearGo,
               [this] { model_.clear(); });
    addCommand(texts::kUnlockFrame1, texts::kUnlockFrame2, u"CommandUnProtectGo"_s,
               texts::kUnlockGo, [this] { model_.unlock(); });
    addCommand(texts::kLockFrame1, texts::kLockFrame2, u"CommandProtectGo"_s, texts::kLockGo,
               [this] { model_.lock(); });
    QGroupBox* show = addCommand(texts::kShowFrame, {}, u"CommandDispGo"_s, texts::kShowGo,
                                 [this] { model_.show(); });
    QPushButton* hide = historyButton(show, u"CommandNotDisp"_s, texts::kHideGo);
    static_cast<QGridLayout*>(show->layout())->addWidget(hide, 0, 2, 2, 1);
    connect(hide, &QPushButton::clicked, this, [this] { model_.hide(); });

    auto* current = new QHBoxLayout;
    current->addWidget(new QLabel(texts::kCurrentNoLabel.toString(), this));
    textCurrentNo_ = new QLineEdit(u"No."_s, this);
    textCurrentNo_->setObjectName(u"TextCurrentNo"_s);
    current->addWidget(textCurrentNo_);
    QPushButton* end = historyButton(this, u"CommandEnd"_s, u"終了");
    connect(end, &QPushButton::clicked, this, [this] { model_.end(); });
    current->addWidget(end);
    layout->addLayout(current);
}

void FrmMastRirekiClear::refresh() {
    textCurrentNo_->setText(QString::number(model_.lastRow()));
}

void FrmMastRirekiClear::fileClosed() {
    fileClosedErrMsg();
}

void FrmMastRirekiClear::closeWindow() {
    unload();
}

} // namespace datesettings
