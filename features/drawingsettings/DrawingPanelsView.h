#pragma once

#include "features/drawingsettings/DrawingPanels.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace drawingsettings {

// The widgets of the main window's two drawing panels over their parameter model: the frames of
// the simple set and its auxiliary frame, and the multi-page MultiPageKakutyou with the
// general-purpose page and its re-apply page. Every box, list and button keeps its control name;
// a typed text or a chosen entry goes to the model, whose rules run, and the widgets then show
// the model. A button runs the command given for its name: every build gives one for each button,
// and the view refuses to be built without one (std::invalid_argument).
class DrawingPanelsView : public QWidget {
    Q_OBJECT
public:
    using Commands = std::map<QString, std::function<void()>>;

    DrawingPanelsView(DrawingPanels& panels, Commands commands, QWidget* parent = nullptr);

    // MultiPageKakutyou, which the main window moves over its main page and back.
    QTabWidget& generalPages() const { return *multiPageKakutyou_; }
    // Whether the ON button of an option pair is selected (OptionTblNoOn, OptionChairNoOn, …).
    bool optionOn(const QString& onButton) const;

    // Shows the model in the widgets.
    void refresh();

private:
    QLineEdit* box(PanelField field, int maxLength, QWidget* parent);
    QComboBox* list(PanelList list, QWidget* parent);
    QWidget* button(const QString& name, const QString& caption, QWidget* parent);
    QRadioButton* optionPair(const QString& on, const QString& off, bool onChecked, QWidget* parent,
                             QGridLayout* grid, int row, const QString& caption);

    DrawingPanels& panels_;
    Commands commands_;
    QStringList commandless_; // the buttons built without a command
    std::map<PanelField, QLineEdit*> boxes_;
    std::map<PanelList, QComboBox*> lists_;
    std::map<QString, QLabel*> labels_;
    std::map<QString, QWidget*> pictures_;
    std::map<QString, QRadioButton*> options_;
    QTabWidget* multiPageKakutyou_ = nullptr;
    bool refreshing_ = false;
};

// Joins the main window's unit list ComboBoxUnit to the model's unit: a choice converts every
// length, and a unit the model takes (a workbook's defaults) shows in the list.
void bindUnitList(QComboBox& unitList, DrawingPanels& panels);

} // namespace drawingsettings
