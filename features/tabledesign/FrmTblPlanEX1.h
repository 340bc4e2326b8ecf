#pragma once

#include "features/tabledesign/PerTableSettings.h"
#include "features/tabledesign/TablePictures.h"
#include "ui/kit/Form.h"

#include <QHash>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tabledesign {

// "テーブル形状の個別設定": every table's shape, size, angle, seats, arrangement and colours, 15
// tables a page, the head table and the spacing. 決定 commits, ｷｬﾝｾﾙ discards.
class FrmTblPlanEX1 : public ui::Form, public PerTableView {
    Q_OBJECT
public:
    // `drawTable`, when given, draws the attribute copy's pictures of the shapes.
    FrmTblPlanEX1(PerTableSheets sheets, tables::SharedArrangement& shared, PerTableContext context,
                  TablePicture drawTable = {});

    // Form_Load; false when it failed (the warning shown): the window is not to be shown.
    bool loadSettings();
    PerTableSettings& model() { return model_; }
    // Whether the last close was a commit.
    bool committed() const { return committed_; }

    void refresh() override;
    void beep(bool hand) override;

    void prevClicked();     // CmdPrev
    void nextClicked();     // CmdNext
    void takeOverClicked(); // CommandGetSekijiChair
    void copyClicked();     // CommandAllCommon
    void endClicked();      // CommandEnd
    void cancelClicked();   // CommandCancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLineEdit* number = nullptr;
        QLineEdit* name = nullptr;
        QComboBox* shape = nullptr;
        QLineEdit* width = nullptr;
        QLineEdit* depth = nullptr;
        QLineEdit* angle = nullptr;
        QLineEdit* chairs = nullptr;
        QLineEdit* sideChairs = nullptr;
        QComboBox* arrangement = nullptr;
        QLineEdit* tableColor = nullptr;
        QLineEdit* chairColor = nullptr;
    };
    // The boxes' texts into the model, before the model acts.
    void pull();
    void focusIn(BoxId box, Qt::FocusReason reason);
    void focusOut(BoxId box);
    void watch(QWidget* widget, int control, int row);

    PerTableSettings model_;
    std::array<Row, PerTableSettings::kRowsPerPage> rows_{};
    QLineEdit* takasagoName_ = nullptr;
    QLineEdit* takasago_ = nullptr;
    QLineEdit* takasagoGap_ = nullptr;
    QLineEdit* spacingX_ = nullptr;
    QLineEdit* spacingY_ = nullptr;
    QLineEdit* takasagoTableColor_ = nullptr;
    QLineEdit* takasagoChairColor_ = nullptr;
    QLineEdit* tableCount_ = nullptr;
    QLabel* labelPage_ = nullptr;
    QLabel* labelUnit_ = nullptr;
    QLabel* labelErrorMsg_ = nullptr;
    QHash<QObject*, BoxId> boxes_;
    bool pushing_ = false;
    bool committed_ = false;
    TablePicture drawTable_;
};

} // namespace tabledesign
