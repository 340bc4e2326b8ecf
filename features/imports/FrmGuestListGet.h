#pragma once

#include "features/imports/GuestListImport.h"
#include "features/imports/SourceSummaryPanel.h"
#include "ui/kit/Form.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QWidget;

namespace imports {

// The guest-list import dialog, "招待者リスト　のインポート": the source's summary (step 1), then
// the range of guest Nos. (step 2). Every click goes to GuestListImport.
class FrmGuestListGet : public ui::Form, public GuestListImportView {
    Q_OBJECT
public:
    FrmGuestListGet(const SourceSummary& summary, bool banquetMode, GuestListImportBooks& books,
                    GuestListImportSettings settings, bool& imported, QWidget* parent = nullptr);

    void showStep(int step) override;
    void setNos(const QString& start, const QString& end) override;
    void fileClosed() override;
    void closeDialog() override;

private:
    SourceSummaryPanel* panel_ = nullptr;
    QWidget* step2_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* go_ = nullptr;
    QLineEdit* textSerNoFrom_ = nullptr;
    QLineEdit* textSerNoTo_ = nullptr;
    GuestListImport commands_;
};

} // namespace imports
