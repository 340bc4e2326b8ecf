#include "features/imports/SourceSummaryPanel.h"

#include "ui/kit/ControlNames.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace imports {

SourceSummaryPanel::SourceSummaryPanel(QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(label(u"Label10"_s, u"選択された外部席次表ファイル名　→"_s), row, 0, 1, 2);
    grid->addWidget(box(u"TextFileName"_s), row++, 2, 1, 6);
    grid->addWidget(label(u"Label6"_s, 3, u"管理ID"_s), row, 0);
    grid->addWidget(box(u"TextKID"_s), row, 1, 1, 2);
    grid->addWidget(label(u"LabelEnkaiName"_s, u"宴会名"_s), row, 3);
    grid->addWidget(box(u"TextEnkaiName"_s), row++, 4, 1, 4);
    for (int i = 0; i < 4; ++i) {
        const int column = (i % 2) * 4;
        const int top = row + (i / 2) * 2;
        grid->addWidget(label(principalLabelName(i), QString()), top + 1, column);
        grid->addWidget(label(u"Label2"_s, i, u"ﾌﾘｶﾞﾅ"_s), top, column);
        grid->addWidget(box(u"TextSeiFuri"_s, i), top, column + 1);
        grid->addWidget(box(u"TextMeiFuri"_s, i), top, column + 2);
        grid->addWidget(box(u"TextSei"_s, i), top + 1, column + 1);
        grid->addWidget(box(u"TextMei"_s, i), top + 1, column + 2);
    }
    row += 4;
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(label(i == 0 ? u"LabelShiki"_s : u"LabelEnkai"_s, QString()), row, 0);
        grid->addWidget(label(u"Label3"_s, i, u"年月日"_s), row, 1);
        grid->addWidget(box(u"TextYMD"_s, i), row, 2);
        grid->addWidget(label(u"Label5"_s, i, u"（曜日）六輝"_s), row, 3);
        grid->addWidget(box(u"TextROKI"_s, i), row++, 4, 1, 2);
        grid->addWidget(label(u"Label6"_s, i, u"開始時間"_s), row, 1);
        auto* time = new QHBoxLayout;
        time->addWidget(box(u"TextTime"_s, i));
        time->addWidget(label(u"Label11"_s, i, u"時"_s));
        time->addWidget(box(u"TextMinu"_s, i));
        time->addWidget(label(u"Label12"_s, i, u"分　～"_s));
        grid->addLayout(time, row, 2);
        grid->addWidget(label(u"Label7"_s, i, i == 0 ? u"式場名"_s : u"会場名"_s), row, 3);
        grid->addWidget(box(u"TextKaijo"_s, i), row++, 4, 1, 4);
    }
    grid->addWidget(label(u"Label8"_s, u"パスワード"_s), row, 0);
    grid->addWidget(box(u"TextPW"_s), row, 1, 1, 2);
    grid->addWidget(label(u"Label9"_s, u"担当者"_s), row, 3);
    grid->addWidget(box(u"TextTantousya"_s), row, 4, 1, 4);
    fill(SourceSummary{}, false);
}

QString SourceSummaryPanel::principalLabelName(int principal) {
    return u"LabelName"_s + QString::number(principal + 1);
}

QLineEdit* SourceSummaryPanel::box(const QString& name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

QLineEdit* SourceSummaryPanel::box(const QString& arrayName, int index) {
    QLineEdit* edit = box(QString());
    ui::setIndexedName(*edit, arrayName, index);
    return edit;
}

QLabel* SourceSummaryPanel::label(const QString& name, const QString& caption) {
    auto* text = new QLabel(caption, this);
    text->setObjectName(name);
    return text;
}

QLabel* SourceSummaryPanel::label(const QString& arrayName, int index, const QString& caption) {
    QLabel* text = label(QString(), caption);
    ui::setIndexedName(*text, arrayName, index);
    return text;
}

void SourceSummaryPanel::fill(const SourceSummary& summary, bool banquetMode) {
    const auto set = [this](const QString& name, const QString& text) {
        findChild<QLineEdit*>(name)->setText(text);
    };
    const auto setAt = [this](const QString& array, int index, const QString& text) {
        ui::findIndexed<QLineEdit>(*this, array, index)->setText(text);
    };
    set(u"TextFileName"_s, summary.fileName);
    set(u"TextKID"_s, summary.managementId);
    for (int i = 0; i < 4; ++i) {
        const SourceSummary::Principal& p = summary.principals[size_t(i)];
        setAt(u"TextSei"_s, i, p.surname);
        setAt(u"TextMei"_s, i, p.givenName);
        setAt(u"TextSeiFuri"_s, i, p.surnameReading);
        setAt(u"TextMeiFuri"_s, i, p.givenNameReading);
    }
    for (int i = 0; i < 2; ++i) {
        const SourceSummary::Occasion& o = summary.occasions[size_t(i)];
        setAt(u"TextYMD"_s, i, o.date);
        setAt(u"TextROKI"_s, i, o.weekday);
        setAt(u"TextTime"_s, i, o.hour);
        setAt(u"TextMinu"_s, i, o.minute);
        setAt(u"TextKaijo"_s, i, o.hall);
    }
    set(u"TextPW"_s, summary.maskedPassword);
    set(u"TextTantousya"_s, summary.personInCharge);

    const SummaryCaptions captions = summaryCaptions(banquetMode);
    for (int i = 0; i < 4; ++i)
        findChild<QLabel*>(principalLabelName(i))->setText(captions.principals[size_t(i)]);
    findChild<QLabel*>(u"LabelShiki"_s)->setText(captions.ceremony);
    findChild<QLabel*>(u"LabelEnkai"_s)->setText(captions.reception);
    findChild<QLabel*>(u"LabelEnkaiName"_s)->setVisible(captions.showsEventName);
    findChild<QLineEdit*>(u"TextEnkaiName"_s)->setVisible(captions.showsEventName);
    set(u"TextEnkaiName"_s, captions.showsEventName ? summary.eventName : QString());
}

} // namespace imports
