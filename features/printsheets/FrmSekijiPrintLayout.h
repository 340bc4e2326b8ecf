#pragma once

#include "features/printsheets/PrintSheets.h"
#include "ui/kit/Form.h"

#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace printsheets {

// "席次/配膳表作成（印刷用）　設定画面": the three build buttons with their status labels, the four
// print fonts, the copy guard and the two options. Every click goes to the controller.
class FrmSekijiPrintLayout : public ui::Form, public PrintSheetsView {
    Q_OBJECT
public:
    explicit FrmSekijiPrintLayout(PrintSheets& controller);

    // The preview of a made sheet, by its name: with it each command gets a button
    // "印刷プレビュー" beside it, enabled while its sheet exists.
    void setPreview(std::function<void(const QString& sheetName)> preview);

    void showState() override;
    void setCommandsEnabled(bool on) override;
    void showBuilding(PrintSheet sheet) override;

    void commandGoClicked(PrintSheet sheet);  // CommandGo1 to CommandGo3
    void commandFontClicked(FontGroup group); // CommandFont01 to CommandFont04
    void checkCopyGuardClicked();
    void commandEndClicked();

private:
    void readBoxes();

    PrintSheets& controller_;
    std::array<QPushButton*, 3> commandGo_{};
    std::array<QLabel*, 3> labelMake_{};
    std::array<QPushButton*, 3> commandPreview_{};
    std::function<void(const QString&)> preview_;
    std::array<QPushButton*, kFontGroups> commandFont_{};
    std::array<std::array<QLineEdit*, 3>, kFontGroups> fontBoxes_{};
    QCheckBox* checkTableNotDraw_ = nullptr;
    QCheckBox* checkNameAdd_ = nullptr;
    QCheckBox* checkCopyGuard_ = nullptr;
    QPushButton* commandEnd_ = nullptr;
};

} // namespace printsheets
