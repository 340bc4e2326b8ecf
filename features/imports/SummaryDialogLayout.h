#pragma once

#include "features/imports/SourceSummary.h"

#include <QString>

class QPushButton;
class QWidget;

namespace imports {

// The layout that the layout import and the guest-import-only copy share: the summary panel,
// LabelMess1 by the mode, Label13 and the buttons CommandGo and CommandEnd.
struct SummaryDialogButtons {
    QPushButton* go = nullptr;
    QPushButton* end = nullptr;
};
SummaryDialogButtons buildSummaryDialog(QWidget& dialog, const SourceSummary& summary,
                                        bool banquetMode, const QString& label13,
                                        const QString& goCaption);

} // namespace imports
