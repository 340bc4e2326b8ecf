#pragma once

#include "features/tableplan/Arrangement.h"
#include "ui/kit/Form.h"
#include "ui/kit/GridBox.h"

#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tableplan {

using GridBox = ui::GridBox;

// "テーブルの配置設定": the arrangement dialog. It draws the Arrangement's model on its grid of
// boxes Text1(0..135), forwards every control's event to it and parks its panels beyond its
// right edge until a command shows them. The parameters make it any dialog of the family.
class FrmTblPlan1V4 : public ui::Form, public ArrangementView {
    Q_OBJECT
public:
    FrmTblPlan1V4(PlanParameters parameters, binding::Bindings& bindings,
                  tables::SharedArrangement& shared, Collaborators collaborators);
    ~FrmTblPlan1V4() override;

    Arrangement& arrangement() { return *arrangement_; }
    // The loading; on failure the window unloads itself and false is returned.
    bool loadArrangement();

    // Handlers named after their controls.
    void text1Clicked(int index);
    void commandEndClicked();    // End, or the simulation's "次へ"
    void commandCancelClicked(); // the simulation's "ｷｬﾝｾﾙ・戻る"
    void formActivated();        // Form_Activate
    void commandInsertClicked();
    void checkInsertClicked();
    void commandRenketsuMoveClicked();
    void optionRenketsuClicked(int index);
    void commandWidthClicked(); // CommandWidth: the wide and the narrow window
    // CommandPrePage / CommandNextPage of a grid of several pages (FrmTblPlan1V4Pages.cpp).
    void commandPrePageClicked();
    void commandNextPageClicked();
    int pageInView() const { return pageInView_; }

    // The screen height the window sizes itself to at its loading; 0: the primary screen's.
    void setScreenHeightPixels(int pixels) { screenHeightPixels_ = pixels; }

    // ArrangementView.
    void refresh() override;
    void setCommandsEnabled(bool on) override;
    void askMoveOrDelete() override;
    void showSavingMessage() override;
    void showLayoutMessage(bool shown) override;
    void showDrawingProgress(int tablesLeft) override;
    void setDialogEnabled(bool on) override { setEnabled(on); }
    int choosePageGap(int current) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* button(const QString& name, const QString& caption, int left, int top, int width,
                        int height, QWidget* parent = nullptr);
    QLineEdit* textBox(const QString& name, int left, int top, int width,
                       QWidget* parent = nullptr);
    // A frame with its title shown as a caption along its top edge; `height` and the places of
    // its controls are those of the area below the caption (kCaptionTwips).
    QFrame* frame(const QString& name, const QString& title, int left, int top, int width,
                  int height, QWidget* parent = nullptr);
    // Places in twips of the default font, enlarged by the font's scale (ui::fontScale) so that
    // a larger font finds its captions whole at the same places relative to each other.
    int pixels(double twips) const;
    void place(QWidget& widget, double left, double top, double width, double height) const;
    void moveTo(QWidget& widget, TwipsPlace place) const;
    void sizeTo(double width, double height);
    // A label of a box or group, placed like a control.
    QLabel* label(const QString& text, int left, int top, int width, QWidget* parent);
    // Moves the controls of every titled frame below its caption (after they are placed).
    void makeRoomForCaptions();
    void buildGrid();
    void buildCommands();
    void buildPanels();
    void buildAdjustPanel();
    void buildPages(); // the page label and buttons of a grid of several pages
    void showPage(int page);
    void placeBox(int box);
    void showPanel(QWidget& panel, TwipsPlace place);
    // The colour of a checked input box: light yellow when valid, magenta when refused.
    void markChecked(QLineEdit& box, bool valid);
    void parkPanel(QWidget& panel, TwipsPlace place);
    // The height from the screen, the short window hiding the lowest rows; the wide width.
    void sizeToScreen(int screenHeightPixels);
    static int primaryScreenHeight();

    std::unique_ptr<Arrangement> arrangement_;
    std::vector<GridBox*> boxes_;          // Text1(0..)
    std::vector<QPushButton*> rowButtons_; // CommandRight(1..)
    std::vector<QLineEdit*> rowFlags_;     // TextIndex(1..)
    QPushButton* commandSeisan_ = nullptr;
    QPushButton* commandInsert_ = nullptr;
    QPushButton* commandRenketsu_ = nullptr;
    QPushButton* commandRenketsuMove_ = nullptr;
    QLineEdit* textTblCnt_ = nullptr;
    QLineEdit* textChairCnt_ = nullptr;
    QLabel* labelTblChair_ = nullptr;
    QLabel* labelTakasagoDisp_ = nullptr;
    QCheckBox* checkTakasago_ = nullptr;
    QCheckBox* checkInsert_ = nullptr;
    QLineEdit* textInsertNo_ = nullptr;
    QLineEdit* textRenketsuCnt_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    std::vector<QRadioButton*> optionRenketsu_;
    QLineEdit* textColumnWide_ = nullptr;
    QLineEdit* textRowHight_ = nullptr;
    QLineEdit* textTakasagoRow_ = nullptr;
    QLineEdit* textHikiFontSize_ = nullptr;
    QLineEdit* textGuestRow_ = nullptr;
    QLineEdit* textGuestFrom_ = nullptr;
    QLineEdit* textGuestTo_ = nullptr;
    QLineEdit* textAdjustColumnWide_ = nullptr;
    QFrame* frameRenketsu_ = nullptr;
    QFrame* frameInsert_ = nullptr;
    QFrame* frameAdjust_ = nullptr;
    QFrame* frameMessage_ = nullptr;
    QFrame* frameLayoutMessage_ = nullptr;
    QFrame* frameCommand_ = nullptr;
    QPushButton* commandWidth_ = nullptr;
    const double scale_;
    int screenHeightPixels_ = 0;
    int lastShownRow_ = 1 << 16; // the short window hides the grid rows below it
    bool narrow_ = false;
    // The narrow window's left edge, kept from one opening to the next within a run.
    static int savedNarrowLeft_;
    bool refreshing_ = false;
    int pageInView_ = 1; // PageNo
    QLabel* labelPageNo_ = nullptr;
    std::vector<QLabel*> columnNumbers_; // LabelNo(1..3)
    QPushButton* commandPrePage_ = nullptr;
    QPushButton* commandNextPage_ = nullptr;
};

} // namespace tableplan
