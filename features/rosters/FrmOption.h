#pragma once

#include "features/rosters/Rosters.h"
#include "ui/kit/Form.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace rosters {

// "名簿・帳票の作成": the rosters and reports window. Every click goes to the controller; the
// window shows its labels and button states.
class FrmOption : public ui::Form, public RostersView {
    Q_OBJECT
public:
    // `makeController` builds the controller on this window as its view.
    explicit FrmOption(const std::function<std::unique_ptr<Rosters>(RostersView&)>& makeController);
    ~FrmOption() override;

    Rosters& controller() { return *controller_; }
    // The preview of a sheet the window makes, by its name: with it a row of buttons
    // "印刷プレビュー" opens the preview of each roster, the running order and the place cards.
    void setPreview(std::function<void(const QString& sheetName)> preview);

    void setCommands(const CommandStates& states) override;
    void showTitle(const QString& text) override;
    void showProgress(const QString& text) override;
    void setSortAdjustVisible(bool visible) override;
    bool sortAdjust() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Rosters> controller_;
    bool loaded_ = false;
    QCheckBox* checkSortAdj_ = nullptr;
    QPushButton* commandEnd_ = nullptr;
    QPushButton* uketsukeListCmd_ = nullptr;
    QPushButton* shinzokuListCmd_ = nullptr;
    QPushButton* syukuhakuListCmd_ = nullptr;
    QPushButton* allListCmd_ = nullptr;
    QPushButton* tyouhyouCmd21_ = nullptr;
    QPushButton* tyouhyouCmd22_ = nullptr;
    QPushButton* tyouhyouCmd23_ = nullptr;
    QPushButton* tyouhyouCmd24_ = nullptr;
    std::vector<QWidget*> previews_; // the row's label and buttons
    std::function<void(const QString&)> preview_;
    QLabel* labelMess1_ = nullptr;
    QLabel* labelMess2_ = nullptr;
};

} // namespace rosters
