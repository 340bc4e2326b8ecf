#pragma once

#include "features/basicinfo/EventInfo.h"
#include "ui/kit/Form.h"

#include <QDateTime>
#include <memory>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace basicinfo {

// The edited file bound for one command of the bride-and-groom list entry.
struct MembersPutEvent {
    xl::Worksheet& sheet1;
    QString bookName; // the edited workbook's name (AE)
    QString userName;
    QDateTime now;
};
class MembersPutBooks {
public:
    virtual ~MembersPutBooks() = default;
    virtual MembersPutEvent bindEdited() = 0;
    virtual void releaseEdited() = 0;
};

// "新郎新婦一覧表への追加登録" ("基本情報一覧表への追加登録" in banquet mode): shows the edited
// event and adds it as a row of the bride-and-groom list (the management workbook's sheet
// kMembersPutSheet), saves and closes the list, or closes it unsaved. No step of the program
// shows it: the assistant's button for it stays hidden.
class FrmMembersPut : public ui::Form {
    Q_OBJECT
public:
    FrmMembersPut(std::shared_ptr<xl::Workbook> members, const EventInfo& shown, bool banquetMode,
                  MembersPutBooks& books);

    bool rowWritten() const { return putDone_; }

private:
    void go();
    void end();
    void cancel();
    void failed();
    bool refusedReadOnly(QStringView secondLine);

    std::shared_ptr<xl::Workbook> members_;
    bool banquetMode_;
    MembersPutBooks& books_;
    bool putDone_ = false;
};

} // namespace basicinfo
