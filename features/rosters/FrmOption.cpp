/*
 * Shows the window of roster and report commands and passes each click on to a Rosters controller,
 * which is given the form as its RostersView. The constructor builds the widgets, then the
 * controller, then the connections that need it. A command click clears both message labels and
 * calls one controller method; the form's setters change the buttons, labels and check box in
 * turn. The controller's load() waits for the first showing, and previews bypass the controller
 * through a callback that setPreview() supplies.
 */
#include "features/rosters/FrmOption.h"

#include "features/rosters/RosterTexts.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rosters {

FrmOption::FrmOption(const std::function<std::unique_ptr<Rosters>(RostersView&)>& makeController) {
    setObjectName(u"FrmOption"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);
    // Each button is a child of the form, which deletes it, so the pointers kept in members and in
    // `previews_` own nothing.
    const auto button = [this](const QString& name, QStringView caption) {
        auto* b = new QPushButton(caption.toString(), this);
        b->setObjectName(name);
        return b;
    };
    auto* label1 = new QLabel(texts::kRostersHeading.toString(), this);
    label1->setObjectName(u"Label1"_s);
    layout->addWidget(label1);
    shinzokuListCmd_ = button(u"ShinzokuListCmd"_s, texts::kRelativesButton);
    uketsukeListCmd_ = button(u"UketsukeListCmd"_s, texts::kReceptionButton);
    syukuhakuListCmd_ = button(u"SyukuhakuListCmd"_s, texts::kLodgingButton);
    allListCmd_ = button(u"AllListCmd"_s, texts::kAllRostersButton);
    for (QPushButton* b : {shinzokuListCmd_, uketsukeListCmd_, syukuhakuListCmd_, allListCmd_})
        layout->addWidget(b);
    checkSortAdj_ = new QCheckBox(texts::kSortAdjust.toString(), this);
    checkSortAdj_->setObjectName(u"CheckSortAdj"_s);
    layout->addWidget(checkSortAdj_);
    auto* label2 = new QLabel(texts::kReportsHeading.toString(), this);
    label2->setObjectName(u"Label2"_s);
    layout->addWidget(label2);
    tyouhyouCmd21_ = button(u"TyouhyouCmd21"_s, texts::kRunningOrderButton);
    tyouhyouCmd22_ = button(u"TyouhyouCmd22"_s, texts::kPlaceCardButton);
    tyouhyouCmd23_ = button(u"TyouhyouCmd23"_s, texts::kReportFilesButton);
    tyouhyouCmd24_ = button(u"TyouhyouCmd24"_s, {});
    for (QPushButton* b : {tyouhyouCmd21_, tyouhyouCmd22_, tyouhyouCmd23_, tyouhyouCmd24_})
        layout->addWidget(b);
    // The previews of what the commands make, shown once a preview is given.
    auto* previews = new QHBoxLayout;
    auto* previewLabel = new QLabel(u"印刷プレビュー："_s, this);
    previewLabel->setObjectName(u"PreviewLabel"_s);
    // Hidden explicitly, because Qt would otherwise show a child together with its window; it then
    // stays hidden until setPreview() is given a callback.
    previewLabel->hide();
    previews->addWidget(previewLabel);
    // The label stands in the same list as the preview buttons, so that setPreview() shows or
    // hides the whole row in one loop.
    previews_.push_back(previewLabel);
    namespace n = binding::names;
    const std::pair<QStringView, QStringView> previewed[] = {{n::kShinzoku, u"ShinzokuPreview"},
                                                             {n::kUketsuke, u"UketsukePreview"},
                                                             {n::kSyukuhaku, u"SyukuhakuPreview"},
                                                             {n::kShinkou, u"ShinkouPreview"},
                                                             {n::kSekifudaOut, u"SekifudaPreview"}};
    // The sheet name is both the button's caption and the argument its click hands to the preview.
    for (const auto& [sheetName, objectName] : previewed) {
        QPushButton* b = button(objectName.toString(), sheetName);
        b->hide();
        previews->addWidget(b);
        previews_.push_back(b);
        // The lambda holds its own QString of the name, as the loop's variables are gone by the
        // time of a click. `preview_` is looked up at the click, so a callback set after
        // construction is the one called.
        connect(b, &QPushButton::clicked, this, [this, name = sheetName.toString()] {
            if (preview_)
                preview_(name);
        });
    }
    layout->addLayout(previews);
    labelMess1_ = new QLabel(this);
    labelMess1_->setObjectName(u"LabelMess1"_s);
    labelMess2_ = new QLabel(this);
    labelMess2_->setObjectName(u"LabelMess2"_s);
    layout->addWidget(labelMess1_);
    layout->addWidget(labelMess2_);
    commandEnd_ = button(u"CommandEnd"_s, texts::kEndButton);
    layout->addWidget(commandEnd_);
    tyouhyouCmd24_->setEnabled(false);

    // Made after all the widgets, so that a controller calling the view from its own construction
    // finds labels and buttons in place, and before the command connections, whose clicks
    // dereference it.
    controller_ = makeController(*this);
    // Each command starts with empty labels: what an earlier one finished (「完了！！」) never
    // stands beside the work of a later one.
    const auto command = [this](QPushButton* clicked, void (Rosters::*run)()) {
        // The labels are cleared before the method runs, so that the texts it sets itself remain
        // once it returns.
        connect(clicked, &QPushButton::clicked, this, [this, run] {
            labelMess1_->clear();
            labelMess2_->clear();
            (controller_.get()->*run)();
        });
    };
    command(shinzokuListCmd_, &Rosters::relativesRoster);
    command(uketsukeListCmd_, &Rosters::receptionRoster);
    command(syukuhakuListCmd_, &Rosters::lodgingRoster);
    command(allListCmd_, &Rosters::allRosters);
    command(tyouhyouCmd21_, &Rosters::runningOrder);
    command(tyouhyouCmd22_, &Rosters::placeCardOutput);
    command(tyouhyouCmd23_, &Rosters::reportFiles);
    // Ending goes straight to the form's unload(), without a call to the controller here.
    connect(commandEnd_, &QPushButton::clicked, this, [this] { unload(); });
}

FrmOption::~FrmOption() = default;

// An empty function is allowed: it hides the preview row again, since the visibility follows
// whether `preview_` holds a callable.
void FrmOption::setPreview(std::function<void(const QString& sheetName)> preview) {
    preview_ = std::move(preview);
    for (QWidget* w : previews_)
        w->setVisible(bool(preview_));
}

void FrmOption::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // Qt sends a show event at every showing, so the flag limits loading to the first. It is set
    // before load(), so that a further show event arriving while load() runs doesn't start it
    // again.
    if (!loaded_) {
        loaded_ = true;
        controller_->load();
    }
}

// The end button follows the `rosters` flag with the four roster buttons: with `rosters` false and
// `reports` true, the place card and report file buttons work while the end button is off.
void FrmOption::setCommands(const CommandStates& states) {
    for (QPushButton* b :
         {commandEnd_, uketsukeListCmd_, shinzokuListCmd_, syukuhakuListCmd_, allListCmd_})
        b->setEnabled(states.rosters);
    tyouhyouCmd21_->setEnabled(states.runningOrder);
    tyouhyouCmd22_->setEnabled(states.reports);
    tyouhyouCmd23_->setEnabled(states.reports);
    tyouhyouCmd24_->setEnabled(false);
}

void FrmOption::showTitle(const QString& text) {
    labelMess1_->setText(text);
}

void FrmOption::showProgress(const QString& text) {
    labelMess2_->setText(text);
}

// Hiding the box leaves its tick as it was, and sortAdjust() goes on reporting that tick while the
// box can't be seen.
void FrmOption::setSortAdjustVisible(bool visible) {
    checkSortAdj_->setVisible(visible);
}

bool FrmOption::sortAdjust() const {
    return checkSortAdj_->isChecked();
}

} // namespace rosters
