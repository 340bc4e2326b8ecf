#pragma once

#include "features/imports/GuestOnlyCopy.h"
#include "features/imports/SourceSummary.h"
#include "ui/kit/Form.h"

namespace imports {

// The guest-import-only copy dialog, "招待者取込み専用ファイルの作成": the chosen workbook's
// summary, 作成実行 (the sheets deleted) and 終了 (the copy saved on confirmation).
class FrmGuestListOnly : public ui::Form {
    Q_OBJECT
public:
    FrmGuestListOnly(const SourceSummary& summary, bool banquetMode, GuestOnlyCopy& copy,
                     QWidget* parent = nullptr);

private:
    // Runs a command; false after a failure, which the window has reported and closed on.
    bool run(void (*command)(GuestOnlyCopy&));
    GuestOnlyCopy& copy_;
};

} // namespace imports
