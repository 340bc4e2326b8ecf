#pragma once

#include "features/maintenance/Comparison.h"
#include "ui/kit/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace maintenance {

// The comparison window of both items, by the comparison's kind: FrmMastOldVerSet (1-5, the older
// master beside the current one) and FrmMastKigouSet (2-2, the master beside the edited file).
// The left boxes show the source, the right ones take the edits, which go straight into the
// comparison; every button hands its click to the comparison and shows the result.
class FrmMastCompare : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMastCompare(Comparison& comparison);

    // Form_Load: the comparison loads, the window fills itself and shows modally. False when the
    // load failed and the window closed without showing.
    bool run();

private:
    struct Group {
        std::array<QLineEdit*, 10> left{};
        std::array<QLineEdit*, 10> right{};
        std::array<QLabel*, 10> leftLabels{};
        std::array<QLabel*, 10> rightLabels{};
        QPlainTextEdit* leftGuide = nullptr;
        QPlainTextEdit* rightGuide = nullptr;
    };
    QGroupBox* symbolGroup(ComparisonGroup group, Group& boxes);
    QGroupBox* venueGroup();
    void fill();
    void fillVenues();
    void after(AfterCommand next);
    void showRedrawWarning();

    Comparison& comparison_;
    Group dishes_, gifts_, venues_;
    QLabel* labelPage_ = nullptr;
    QGroupBox* frameKeikoku_ = nullptr;
    std::vector<QPushButton*> locked_; // disabled while the redraw warning shows
    bool filling_ = false;
};

} // namespace maintenance
