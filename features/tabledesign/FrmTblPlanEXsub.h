#pragma once

#include "features/tabledesign/AttributeCopy.h"
#include "features/tabledesign/TablePictures.h"
#include "ui/kit/Form.h"

#include <QHash>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tabledesign {

// "テーブル属性の複写": the source table's attributes, editable, copied to a range of tables.
// Its close box closes it as "戻る" does. The chosen shape's picture stands beside its size, and
// the seats beside a picture of a round or octagonal table, or the box TextRectIMG that pictures a
// rectangular one between its X-side and Y-side seats; `drawTable` draws the pictures.
class FrmTblPlanEXsub : public ui::Form {
    Q_OBJECT
public:
    explicit FrmTblPlanEXsub(AttributeCopy& copy, const TablePicture& drawTable = {});

    AttributeCopy& model() { return copy_; }
    void refresh();
    void shapeClicked(int shape);             // OptionTable(k)
    void arrangementClicked(int arrangement); // OptionChair(k)
    void goClicked();                         // CommandGo (実行)
    void backClicked();                       // CommandCancel (戻る)

protected:
    void closeBoxClicked() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pull();

    AttributeCopy& copy_;
    QLineEdit* sourceNumber_ = nullptr;
    QLineEdit* sourceName_ = nullptr;
    std::array<QRadioButton*, 5> shapes_{};
    std::array<QRadioButton*, 6> arrangements_{};
    QLabel* labelX_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* depth_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLineEdit* total_ = nullptr;
    QLineEdit* top_ = nullptr;
    QLineEdit* side_ = nullptr;
    QLineEdit* tableColor_ = nullptr;
    QLineEdit* chairColor_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* tableCount_ = nullptr;
    QList<QWidget*> rectangularOnly_;
    std::array<QLabel*, 5> shapePictures_{}; // ImageTable(1..5)
    QLabel* imageCircle_ = nullptr;
    QLabel* imageHakkaku_ = nullptr;
    QHash<QObject*, CopyControl> boxes_;
    bool pushing_ = false;
};

} // namespace tabledesign
