#pragma once

#include "ui/kit/Form.h"
#include "workbook/tables/SharedArrangement.h"

class QRadioButton;

namespace tableplan {

// "テーブルの削除　or　移動": asks whether the clicked table is to be moved or deleted, confirms
// the choice and answers through the shared move flags. Every arrangement dialog opens it.
class FrmTblPlanMove : public ui::Form {
    Q_OBJECT
public:
    explicit FrmTblPlanMove(tables::MoveFlags& flags);

    void commandGoClicked();
    void commandCancelClicked();

protected:
    // The close box counts as キャンセル.
    void closeBoxClicked() override;

private:
    tables::MoveFlags& flags_;
    QRadioButton* optionMove_;
    QRadioButton* optionDelete_;
};

} // namespace tableplan
