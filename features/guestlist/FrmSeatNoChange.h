#pragma once

#include "features/guestlist/TableDestinations.h"
#include "ui/kit/Form.h"

#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;

namespace guestlist {

// "席次Ｎｏの取込処理": the destinations of the tables (移動先No.), fifty a page over as many pages
// as the layout has tables, checked for duplicates; 取込開始 ends it committed once no destination
// is given twice and the user agreed.
class FrmSeatNoChange : public ui::Form {
    Q_OBJECT
public:
    static constexpr int kEntries = TableDestinations::kTablesPerPage;

    // `tableNames`: the names of tables 1 to the count ("8.ﾃｰﾌﾞﾙ属性" L of their rows).
    // `guestsImported`: the window follows a guest import, and tells the user to start it.
    FrmSeatNoChange(int tableCount, QStringList tableNames, bool guestsImported = false);

    const TableDestinations& destinations() const { return destinations_; }
    int page() const { return page_; }

    void nextClicked();   // CmdNext
    void prevClicked();   // CmdPrev
    bool changeClicked(); // CmdChange: true when a duplicate was found
    void goClicked();     // CmdGo
    void cancelClicked(); // CommandCancel

private:
    void takeOverPage();
    void showPage();
    void boxEdited(int entry);

    TableDestinations destinations_;
    QStringList tableNames_;
    int page_ = 1;
    QLabel* labelPage_ = nullptr;
    std::array<QLabel*, kEntries> nameLabels_{};
    std::array<QLabel*, kEntries> numberLabels_{};
    std::array<QLineEdit*, kEntries> boxes_{};
};

} // namespace guestlist
