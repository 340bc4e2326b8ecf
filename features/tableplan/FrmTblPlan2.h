#pragma once

#include "features/tableplan/FormalDinner.h"
#include "ui/kit/Form.h"
#include "ui/kit/GridBox.h"

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tableplan {

// "【正餐型レイアウト用】　テーブルの配置設定": the formal-dinner arrangement. It draws the
// FormalDinner's staggered grid Text1(1..135), its counters and sizes, and hands every click to it.
class FrmTblPlan2 : public ui::Form, public FormalDinnerView {
    Q_OBJECT
public:
    FrmTblPlan2(binding::Bindings& bindings, tables::SharedArrangement& shared,
                FormalDinnerCollaborators collaborators);
    ~FrmTblPlan2() override;

    FormalDinner& formalDinner() { return *formal_; }
    // The loading; on failure the window unloads itself and false is returned.
    bool loadArrangement();

    // FormalDinnerView.
    void refresh() override;
    void setCommandsEnabled(bool on) override;
    void closeWindow() override;

private:
    QPushButton* button(const QString& name, const QString& caption, int left, int top, int width,
                        int height, QWidget* parent = nullptr);
    void place(QWidget& widget, double left, double top, double width, double height) const;
    void buildGrid();
    void buildCommands();
    void buildAdjustment();

    std::unique_ptr<FormalDinner> formal_;
    PlanParameters plan_;
    std::vector<ui::GridBox*> cells_; // Text1(1..135); index 0 unused
    QLineEdit* textTblCnt_ = nullptr;
    QLineEdit* textChairCnt_ = nullptr;
    QLabel* labelTblChair_ = nullptr;
    QLineEdit* textColumnWide_ = nullptr;
    QLineEdit* textRowHight_ = nullptr;
    QRadioButton* optionDelta1_ = nullptr;
    QRadioButton* optionDelta2_ = nullptr;
    const double scale_;
};

} // namespace tableplan
