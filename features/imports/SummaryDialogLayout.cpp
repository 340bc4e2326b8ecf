#include "features/imports/SummaryDialogLayout.h"

#include "features/imports/SourceSummaryPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace imports {

SummaryDialogButtons buildSummaryDialog(QWidget& dialog, const SourceSummary& summary,
                                        bool banquetMode, const QString& label13,
                                        const QString& goCaption) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* panel = new SourceSummaryPanel(&dialog);
    panel->fill(summary, banquetMode);
    layout->addWidget(panel);
    auto* mess1 = new QLabel(banquetMode ? u"基本情報を確認してください。"_s
                                         : u"新郎新婦様情報を確認してください。"_s,
                             &dialog);
    mess1->setObjectName(u"LabelMess1"_s);
    layout->addWidget(mess1);
    auto* hint = new QLabel(label13, &dialog);
    hint->setObjectName(u"Label13"_s);
    layout->addWidget(hint);
    SummaryDialogButtons buttons{new QPushButton(goCaption, &dialog),
                                 new QPushButton(u"終了"_s, &dialog)};
    buttons.go->setObjectName(u"CommandGo"_s);
    buttons.end->setObjectName(u"CommandEnd"_s);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.go);
    row->addWidget(buttons.end);
    layout->addLayout(row);
    return buttons;
}

} // namespace imports
