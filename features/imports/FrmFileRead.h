#pragma once

#include "features/imports/WorkbookOpening.h"
#include "ui/kit/Form.h"

namespace imports {

// The small window that stands while a workbook is chosen and opened, so that the user sees what
// the program waits for: "席次表ファイル読み込み中..." with where a forgotten password is recorded
// (the basic-information management workbook), or "CSVファイル読み込み中..." for that workbook
// itself. The window of the original procedure also asked the user to click the blinking
// spreadsheet program for its password prompt; here the program asks for the password in a box
// of its own, so that line is left out.
class FrmFileRead : public ui::Form {
    Q_OBJECT
public:
    // `basicInfoPath`: the basic-information management workbook's full path.
    FrmFileRead(OpenWindow window, const QString& basicInfoPath);
};

} // namespace imports
