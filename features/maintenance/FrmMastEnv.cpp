#include "features/maintenance/FrmMastEnv.h"

#include "features/maintenance/FrmMastEnvFile.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/NamedControls.h"
#include "ui/kit/TextSelectAll.h"
#include "ui/kit/WindowRegistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

const QString kReadOnlyStyle = u"background: rgb(192, 255, 192);"_s;
const QString kTypingStyle = u"background: rgb(255, 255, 128);"_s;

// The check boxes in the order of kHideRows: their names and captions.
struct HideCheck {
    QStringView name;
    QStringView caption;
};
constexpr std::array<HideCheck, 12> kHideChecks{{
    {u"CheckSht4", u"「4.席札」シートを非表示"},
    {u"CheckSht5", u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートを非表示"},
    {u"CheckSht6", u"「6.式場・料理他」シートを非表示"},
    {u"CheckSht8", u"「8.ﾃｰﾌﾞﾙ属性」シートを非表示"},
    {u"CheckSht9", u"「9.椅子属性」シートを非表示"},
    {u"CheckSht13", u"「13.」予備シートを非表示"},
    {u"CheckSht14", u"「14.」予備シートを非表示"},
    {u"CheckSht15", u"「15.」予備シートを非表示"},
    {u"CheckSht7", u"「7.集計表」シートを非表示"},
    {u"CheckSht10", u"「10.ご親族リスト」を非表示"},
    {u"CheckSht11", u"「11.受付名簿」を非表示"},
    {u"CheckSht12", u"「12.宿泊名簿」を非表示"},
}};

QLineEdit* envBox(const QString& name, bool readOnly, QStringView tip, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    box->setStyleSheet(readOnly ? kReadOnlyStyle : kTypingStyle);
    box->setToolTip(tip.toString());
    return box;
}

} // namespace

FrmMastEnv::FrmMastEnv(EnvironmentSettings& settings)
    : settings_(settings) {
    setObjectName(u"FrmMastEnv"_s);
    setNoDefaultButton();
    setWindowTitle(texts::kEnvCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    auto* layout = new QVBoxLayout(this);

    auto* frame3 = new QGroupBox(texts::kFolderFrame.toString(), this);
    frame3->setObjectName(u"Frame3"_s);
    auto* folders = new QGridLayout(frame3);
    folders->addWidget(namedLabel(texts::kIniFolderCaption, u"Label4"_s, frame3), 0, 0, 1, 3);
    folders->addWidget(namedLabel(texts::kPathCaption, u"Label3"_s, frame3), 1, 0);
    textIniPass_ = envBox(u"TextIniPass"_s, true, texts::kFolderTip, frame3);
    folders->addWidget(textIniPass_, 1, 1);
    QPushButton* iniBrowse = namedButton(texts::kBrowse, u"CmdIniPassChange"_s, frame3);
    folders->addWidget(iniBrowse, 1, 2);
    folders->addWidget(namedLabel(texts::kNameCaption, u"Label7"_s, frame3), 2, 0);
    textIniName_ = envBox(u"TextIniName"_s, true, texts::kFolderTip, frame3);
    folders->addWidget(textIniName_, 2, 1);
    folders->addWidget(namedLabel(texts::kMasterNameCaption, u"Label2"_s, frame3), 3, 0, 1, 2);
    labelMastFile_ = namedLabel(u"", u"LabelMastFile"_s, frame3);
    folders->addWidget(labelMastFile_, 3, 2);
    folders->addWidget(namedLabel(texts::kNameCaption, u"Label1"_s, frame3), 4, 0);
    textOrgName_ = envBox(u"TextOrgName"_s, false, texts::kNameTip, frame3);
    ui::selectAllOnFocus(*textOrgName_);
    folders->addWidget(textOrgName_, 4, 1);
    QPushButton* orgBrowse = namedButton(texts::kBrowse, u"CmdOrgNameChange"_s, frame3);
    folders->addWidget(orgBrowse, 4, 2);
    folders->addWidget(namedLabel(texts::kEditFolderCaption, u"Label5"_s, frame3), 5, 0, 1, 3);
    folders->addWidget(namedLabel(texts::kPathCaption, u"Label6"_s, frame3), 6, 0);
    textBridalFilePass_ = envBox(u"TextBridalFilePass"_s, true, texts::kFolderTip, frame3);
    folders->addWidget(textBridalFilePass_, 6, 1);
    QPushButton* editBrowse = namedButton(texts::kBrowse, u"CmdBridalFilePassChange"_s, frame3);
    folders->addWidget(editBrowse, 6, 2);
    QPushButton* defaults = namedButton(texts::kDefaults, u"CmdDefaultPassChange"_s, frame3);
    defaults->setToolTip(texts::kDefaultsTip.toString());
    folders->addWidget(defaults, 7, 2);
    layout->addWidget(frame3);

    auto* frame2 = new QGroupBox(texts::kHideFrame.toString(), this);
    frame2->setObjectName(u"Frame2"_s);
    auto* hide = new QGridLayout(frame2);
    for (std::size_t i = 0; i < kHideChecks.size(); ++i) {
        checks_[i] = new QCheckBox(kHideChecks[i].caption.toString(), frame2);
        checks_[i]->setObjectName(kHideChecks[i].name.toString());
        hide->addWidget(checks_[i], int(i % 6), int(i / 6));
    }
    layout->addWidget(frame2);

    auto* frame4 = new QGroupBox(texts::kPasswordFrame.toString(), this);
    frame4->setObjectName(u"Frame4"_s);
    auto* password = new QHBoxLayout(frame4);
    textPassWord_ = envBox(u"TextPassWord"_s, false, u"", frame4);
    textPassWord_->setEchoMode(QLineEdit::Password);
    cmdPassWordChange_ = namedButton(texts::kShow, u"CmdPassWordChange"_s, frame4);
    password->addWidget(textPassWord_);
    password->addWidget(cmdPassWordChange_);
    layout->addWidget(frame4);

    auto* options = new QHBoxLayout;
    auto* frame1 = new QGroupBox(texts::kStartModeFrame.toString(), this);
    frame1->setObjectName(u"Frame1"_s);
    auto* modes = new QVBoxLayout(frame1);
    optionBanquet_ = new QRadioButton(texts::kBanquetMode.toString(), frame1);
    optionBanquet_->setObjectName(u"OptionBanquet"_s);
    optionKonrei_ = new QRadioButton(texts::kWeddingMode.toString(), frame1);
    optionKonrei_->setObjectName(u"OptionKonrei"_s);
    modes->addWidget(optionBanquet_);
    modes->addWidget(optionKonrei_);
    options->addWidget(frame1);
    auto* frame5 = new QGroupBox(texts::kSaveFormatFrame.toString(), this);
    frame5->setObjectName(u"Frame5"_s);
    auto* formats = new QVBoxLayout(frame5);
    // Exclusive by hand: the window may open with no format selected.
    auto* formatGroup = new QButtonGroup(this);
    formatGroup->setExclusive(false);
    const std::array<std::pair<QStringView, QString>, 3> formatOptions{
        {{texts::kFormatDefault, u"OptionDefault"_s},
         {texts::kFormat2003, u"Option2003"_s},
         {texts::kFormatXlsx, u"OptionXlsx"_s}}};
    for (std::size_t i = 0; i < formatOptions.size(); ++i) {
        optionFormats_[i] = new QRadioButton(formatOptions[i].first.toString(), frame5);
        optionFormats_[i]->setObjectName(formatOptions[i].second);
        optionFormats_[i]->setAutoExclusive(false);
        formatGroup->addButton(optionFormats_[i]);
        formats->addWidget(optionFormats_[i]);
        connect(optionFormats_[i], &QRadioButton::clicked, this, [this, i] {
            for (std::size_t j = 0; j < optionFormats_.size(); ++j)
                optionFormats_[j]->setChecked(j == i);
        });
    }
    options->addWidget(frame5);
    layout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    QPushButton* end = namedButton(texts::kSaveEnd, u"CommandEnd"_s, this);
    QPushButton* cancel = namedButton(texts::kCancel, u"CommandCancel"_s, this);
    buttons->addStretch();
    buttons->addWidget(end);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setCancelButton(cancel);

    const auto browse = [this](PickerMode mode) {
        takeForm();
        auto& picker = ui::windows().load<FrmMastEnvFile>(settings_, mode);
        picker.showModal();
        showForm();
    };
    connect(iniBrowse, &QPushButton::clicked, this, [browse] { browse(PickerMode::IniFolder); });
    connect(orgBrowse, &QPushButton::clicked, this, [browse] { browse(PickerMode::MasterName); });
    connect(editBrowse, &QPushButton::clicked, this, [browse] { browse(PickerMode::EditFolder); });
    connect(defaults, &QPushButton::clicked, this, [this] {
        takeForm();
        settings_.restoreDefaults();
        showForm();
    });
    connect(cmdPassWordChange_, &QPushButton::clicked, this, [this] {
        const bool show = cmdPassWordChange_->text() == texts::kShow;
        cmdPassWordChange_->setText((show ? texts::kMask : texts::kShow).toString());
        textPassWord_->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(end, &QPushButton::clicked, this, [this] {
        takeForm();
        if (settings_.save())
            unload();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { unload(); });
}

bool FrmMastEnv::run() {
    if (!settings_.load()) {
        unload();
        return false;
    }
    labelMastFile_->setText(settings_.form().orgName);
    showForm();
    showModal();
    return true;
}

void FrmMastEnv::showForm() {
    const EnvironmentForm& form = settings_.form();
    textIniPass_->setText(form.iniFolder);
    textIniName_->setText(form.iniName);
    textIniName_->setStyleSheet(kReadOnlyStyle +
                                (form.iniNameServed ? u" color: red;"_s : QString()));
    textOrgName_->setText(form.orgName);
    textBridalFilePass_->setText(form.editFolder);
    textPassWord_->setText(form.password);
    (form.banquetStart ? optionBanquet_ : optionKonrei_)->setChecked(true);
    for (std::size_t i = 0; i < optionFormats_.size(); ++i)
        optionFormats_[i]->setChecked(form.saveFormat && std::size_t(*form.saveFormat) == i);
    for (std::size_t i = 0; i < checks_.size(); ++i)
        checks_[i]->setChecked(form.hide[i]);
}

void FrmMastEnv::takeForm() {
    EnvironmentForm& form = settings_.form();
    form.orgName = textOrgName_->text();
    form.password = textPassWord_->text();
    form.banquetStart = optionBanquet_->isChecked();
    form.saveFormat.reset();
    for (std::size_t i = 0; i < optionFormats_.size(); ++i)
        if (optionFormats_[i]->isChecked())
            form.saveFormat = int(i);
    for (std::size_t i = 0; i < checks_.size(); ++i)
        form.hide[i] = checks_[i]->isChecked();
}

} // namespace maintenance
