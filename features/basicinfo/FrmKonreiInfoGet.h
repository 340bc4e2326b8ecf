#pragma once

#include "features/basicinfo/RecordBrowser.h"
#include "ui/kit/Form.h"

class QLabel;
class QLineEdit;

namespace basicinfo {

class BasicInfoBooks;
class EventInfoPanel;

// "基本情報の取り込み　＆　一覧表示": pages through the events of a basic-information workbook and
// writes the one on show onto sheet 1 of the edited file.
class FrmKonreiInfoGet : public ui::Form {
    Q_OBJECT
public:
    FrmKonreiInfoGet(std::shared_ptr<xl::Worksheet> records, const QString& fileName,
                     bool banquetMode, BasicInfoBooks& books);

    // Shows the first record; false when the workbook failed (the warning was shown).
    bool loadFirst();
    const RecordBrowser& browser() const { return browser_; }

private:
    void showRecord(bool setNumberBox);
    void navigate(void (RecordBrowser::*step)());
    void decide();
    void importRecord();
    void back();
    void failed();

    RecordBrowser browser_;
    QString fileName_;
    bool banquetMode_;
    BasicInfoBooks& books_;
    EventInfoPanel* panel_ = nullptr;
    QLineEdit* serialNo_ = nullptr;
    QLineEdit* noInput_ = nullptr;
    QLabel* addDate_ = nullptr;
    QLabel* updateDate_ = nullptr;
    QLabel* eventKind_ = nullptr;
};

} // namespace basicinfo
