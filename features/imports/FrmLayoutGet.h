#pragma once

#include "features/imports/LayoutImportDialog.h"
#include "features/imports/SourceSummary.h"
#include "ui/kit/Form.h"

namespace imports {

// The layout import dialog, "レイアウト情報　インポート": the source's summary and 取込実行 / 終了.
class FrmLayoutGet : public ui::Form, public LayoutImportView {
    Q_OBJECT
public:
    FrmLayoutGet(const SourceSummary& summary, bool banquetMode, LayoutImportBooks& books,
                 LayoutImportSettings settings, bool& imported, QWidget* parent = nullptr);

    void fileClosed() override;
    void closeDialog() override;

private:
    LayoutImportBooks& books_;
    LayoutImportDialog commands_;
};

} // namespace imports
