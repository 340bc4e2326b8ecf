#pragma once

#include "features/imports/SourceSummary.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace imports {

// The summary panel of a chosen workbook that the guest-list import, the layout import and the
// guest-import-only copy open on: read-only boxes under the controls' original names, filled once.
class SourceSummaryPanel : public QWidget {
    Q_OBJECT
public:
    explicit SourceSummaryPanel(QWidget* parent = nullptr);

    void fill(const SourceSummary& summary, bool banquetMode);

private:
    static QString principalLabelName(int principal); // LabelName1 to LabelName4
    QLineEdit* box(const QString& name);
    QLineEdit* box(const QString& arrayName, int index);
    QLabel* label(const QString& name, const QString& caption);
    QLabel* label(const QString& arrayName, int index, const QString& caption);
};

} // namespace imports
