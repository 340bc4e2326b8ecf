#pragma once

#include "features/guestlist/GuestRows.h"
#include "ui/kit/Form.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace guestlist {

// " 「2.招待者一覧」の行の追加と削除": the rows of the guest list of the edited file, or of the
// master from maintenance (FrmMastGuestRowAdd), by whole rows at its end.
class FrmGuestRowAdd : public ui::Form, private GuestRowsView {
    Q_OBJECT
public:
    FrmGuestRowAdd(GuestRowsTarget& target, const guestcheck::GuestColumns& columns);

    // Form_Load: false when the workbook could not be read (the window has closed).
    bool loadList() { return rows_.load(); }
    GuestRows& rows() { return rows_; }

private:
    void showLastNumber(const QString& text) override;
    void markCount(RowCountKind kind, bool accepted) override;
    void setCommandsEnabled(bool on) override;
    void closeWindow() override;

    GuestRows rows_;
    QLineEdit* textCurrentNo_ = nullptr;
    QLineEdit* textAddCnt_ = nullptr;
    QLineEdit* textDeleteCnt_ = nullptr;
};

} // namespace guestlist
