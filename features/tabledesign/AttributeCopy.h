#pragma once

#include "features/tabledesign/FieldCheck.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <map>

namespace tabledesign {

class PerTableSettings;

// The boxes of the attribute copy window; the field checks number their steps in this order.
enum CopyControl : int {
    CopyTextX = 1,
    CopyTextY,
    CopyTextAngle,
    CopyTextChairTopCnt,
    CopyTextChairRightCnt,
    CopyTextChairCnt,
    CopyTextStartNo,
    CopyTextEndNo,
    CopyTextTableCol,
    CopyTextChairCol,
};

// What the window's boxes and options hold.
struct CopyForm {
    QString sourceNumber; // TextCopyMotoNo
    QString sourceName;   // TextTableName
    int shape = 1;        // OptionTable(1..5)
    QString width = QStringLiteral("0");
    QString depth = QStringLiteral("0");
    QString angle = QStringLiteral("0");
    QString total = QStringLiteral("10"); // TextChairCnt
    QString top = QStringLiteral("0");    // TextChairTopCnt: derived, never stored
    QString side = QStringLiteral("0");   // TextChairRightCnt
    int arrangement = 1;                  // OptionChair(1..6)
    QString tableColor;                   // MotoTblColorHex
    QString chairColor;                   // MotoChairColorHex
    QString start = QStringLiteral("1");
    QString end = QStringLiteral("1");
};

// The attribute copy (FrmTblPlanEXsub) without its window: one table's attributes, edited,
// given to a range of tables in the per-table settings' working lists and shown rows. It reads
// and writes no workbook.
class AttributeCopy {
public:
    explicit AttributeCopy(PerTableSettings& owner);

    // Load: the source table's attributes. False when the arrangement has no table to copy from.
    bool open();

    CopyForm& form() { return form_; }
    const CopyForm& form() const { return form_; }
    int tableTotal() const { return tableTotal_; } // SubTblTotal
    bool roundFamily() const;
    QString sizeLabel() const;               // "直径" or "Ｘｻｲｽﾞ"
    QStringList arrangementCaptions() const; // the family's list: three or six options shown
    QString shapeName() const;               // SelShapeName
    QString arrangementName() const;         // SelChairArrangeName
    QColor boxColor(CopyControl control) const;
    bool errorFlag() const { return errorFlag_; } // SubErrFlg

    void chooseShape(int shape);             // OptionTable(k)
    void chooseArrangement(int arrangement); // OptionChair(k)
    void fieldCheck(CopyControl box);        // a box loses the focus
    void chooseColor(CopyControl box);       // TextTableCol, TextChairCol get the focus
    // 実行: asks, checks every step, copies the range; false when refused or cancelled.
    bool copy();

private:
    CheckRun run(bool counting);
    void step(CheckRun& run, CopyControl box, bool counting);
    void deriveTopSeats();
    void showInOwner(int table);

    PerTableSettings& owner_;
    CopyForm form_;
    int tableTotal_ = 0;
    bool errorFlag_ = false;
    std::map<int, QColor> colors_;
};

} // namespace tabledesign
