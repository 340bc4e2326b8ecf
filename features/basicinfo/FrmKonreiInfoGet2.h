#pragma once

#include "features/basicinfo/EventInfo.h"
#include "ui/kit/Form.h"

class QLabel;

namespace basicinfo {

class EventInfoPanel;
class RecreationBooks;

// "席次表ファイルの取り込み　＆　再作成": shows the basic information of another seating-plan
// workbook for review; 取込実行 writes it onto sheet 1 of the edited file and re-creates the
// edited file's guests and layout from it.
class FrmKonreiInfoGet2 : public ui::Form {
    Q_OBJECT
public:
    FrmKonreiInfoGet2(const EventInfo& source, const QString& fileName, bool banquetMode,
                      RecreationBooks& books);

    // The rows the last import pasted (7 when none), for the caller's report.
    int pastedLastRow() const { return pastedLastRow_; }

private:
    void importAndRecreate();
    void back();

    QString fileName_;
    bool banquetMode_;
    RecreationBooks& books_;
    EventInfoPanel* panel_ = nullptr;
    int pastedLastRow_ = 0;
};

} // namespace basicinfo
