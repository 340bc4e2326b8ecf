#include "features/maintenance/FrmMastEnvFile.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/NamedControls.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// The volume that holds `path`: the longest mount point it lies under.
QString volumeOf(const QString& path) {
    return QStorageInfo(path).rootPath();
}

} // namespace

FrmMastEnvFile::FrmMastEnvFile(EnvironmentSettings& settings, PickerMode mode)
    : settings_(settings)
    , mode_(mode) {
    setObjectName(u"FrmMastEnvFile"_s);
    setWindowTitle(texts::kPickerCaption.toString());
    setCloseBoxMessage(ui::kCloseBoxRefused);
    const PickerStart start = settings_.pickerStart(mode);
    auto* grid = new QGridLayout(this);
    grid->addWidget(namedLabel(start.title, u"LabelTitle"_s, this), 0, 0, 1, 2);
    grid->addWidget(namedLabel(texts::kPickerDrive.toString(), u"Label1"_s, this), 1, 0, 1, 2);
    drive1_ = new QComboBox(this);
    drive1_->setObjectName(u"Drive1"_s);
    grid->addWidget(drive1_, 2, 0, 1, 2);
    grid->addWidget(namedLabel(texts::kPickerFolders.toString(), u"Label2"_s, this), 3, 0);
    grid->addWidget(namedLabel(texts::kPickerFiles.toString(), u"Label3"_s, this), 3, 1);
    dir1_ = new QListWidget(this);
    dir1_->setObjectName(u"Dir1"_s);
    dir1_->setToolTip(texts::kPickerFoldersTip.toString());
    grid->addWidget(dir1_, 4, 0);
    file1_ = new QListWidget(this);
    file1_->setObjectName(u"File1"_s);
    grid->addWidget(file1_, 4, 1);
    grid->addWidget(namedLabel(start.pathCaption, u"LabelPassName"_s, this), 5, 0, 1, 2);
    textDirPass_ = new QLineEdit(this);
    textDirPass_->setObjectName(u"TextDirPass"_s);
    textDirPass_->setStyleSheet(u"background: rgb(255, 255, 128);"_s);
    grid->addWidget(textDirPass_, 6, 0, 1, 2);
    grid->addWidget(namedLabel(start.message, u"LabelMsg"_s, this), 7, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    QPushButton* networkButton = namedButton(texts::kPickerNetwork, u"CommandNetwork"_s, this);
    networkButton->setToolTip(texts::kPickerNetworkTip.toString());
    QPushButton* end = namedButton(texts::kPickerAdopt, u"CommandEnd"_s, this);
    QPushButton* cancel = namedButton(texts::kCancel, u"CommandCancel"_s, this);
    buttons->addWidget(networkButton);
    buttons->addStretch();
    buttons->addWidget(end);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 8, 0, 1, 2);
    setCancelButton(cancel);
    setDefaultButton(end);

    file1_->setProperty("patterns", start.filePatterns);
    connect(drive1_, &QComboBox::activated, this, &FrmMastEnvFile::driveChosen);
    connect(dir1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { folderActivated(item->text()); });
    connect(file1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fileClicked(item->text()); });
    connect(networkButton, &QPushButton::clicked, this, &FrmMastEnvFile::network);
    connect(end, &QPushButton::clicked, this, &FrmMastEnvFile::adopt);
    connect(cancel, &QPushButton::clicked, this, [this] {
        setCancelled(true);
        unload();
    });
    fillDrives();
    openFolder(start.startFolder.isEmpty() ? QDir::homePath() : start.startFolder);
}

void FrmMastEnvFile::fillDrives() {
    const QSignalBlocker quiet(drive1_);
    drive1_->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            drive1_->addItem(volume.rootPath(), volume.rootPath());
}

void FrmMastEnvFile::openFolder(const QString& path) {
    const QDir chosen(path);
    if (!chosen.exists())
        return; // a folder that cannot be shown leaves the lists as they were
    folder_ = QDir(chosen.canonicalPath());
    {
        const QSignalBlocker quiet(drive1_);
        int at = drive1_->findData(volumeOf(folder_.path()));
        if (at < 0) {
            drive1_->addItem(volumeOf(folder_.path()), volumeOf(folder_.path()));
            at = drive1_->count() - 1;
        }
        drive1_->setCurrentIndex(at);
    }
    dir1_->clear();
    if (!folder_.isRoot())
        dir1_->addItem(u".."_s);
    dir1_->addItems(folder_.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    file1_->clear();
    const QStringList patterns = file1_->property("patterns").toStringList();
    file1_->addItems(folder_.entryList(patterns, QDir::Files, QDir::Name));
    textDirPass_->setText(folder_.path());
}

void FrmMastEnvFile::driveChosen(int index) {
    openFolder(drive1_->itemData(index).toString());
}

void FrmMastEnvFile::folderActivated(const QString& name) {
    openFolder(folder_.filePath(name));
}

void FrmMastEnvFile::fileClicked(const QString& name) {
    if (mode_ == PickerMode::MasterName)
        textDirPass_->setText(name);
}

void FrmMastEnvFile::network() {
    const std::optional<QString> chosen =
        ui::prompt().chooseFolder({texts::kPickerCaption.toString(), folder_.path(), {}});
    if (!chosen)
        return;
    fillDrives();
    openFolder(*chosen);
}

void FrmMastEnvFile::adopt() {
    if (!settings_.adoptPicked(mode_, textDirPass_->text()))
        return; // refused with its message: the window stays open as it was
    setCancelled(false);
    unload();
}

} // namespace maintenance
