#pragma once

#include "features/maintenance/EnvironmentSettings.h"
#include "ui/kit/Form.h"

#include <QDir>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace maintenance {

// "フォルダーの参照": the folder and file picker of the environment settings, for one mode (the
// environment workbook's folder, the master's file name, the folder of edited workbooks). The
// drive list holds the machine's mounted volumes, the folder list the folders of the current one
// (a double click opens a folder), the file list its files by the mode's patterns; the path box
// holds the folder, or in the master's mode the clicked file's name, and may be typed into.
// "採用" hands the path box to the settings and stays open when they refuse it. The network
// button opens the platform's folder chooser, which reaches the network places the machine
// knows, in place of the original network-connection dialog.
class FrmMastEnvFile : public ui::Form {
    Q_OBJECT
public:
    FrmMastEnvFile(EnvironmentSettings& settings, PickerMode mode);

    // The folder the lists show.
    QString folder() const { return folder_.path(); }
    // Shows `path` in the lists (a folder list change) and in the path box.
    void openFolder(const QString& path);

private:
    void fillDrives();
    void driveChosen(int index);
    void folderActivated(const QString& name);
    void fileClicked(const QString& name);
    void network();
    void adopt();

    EnvironmentSettings& settings_;
    PickerMode mode_;
    QDir folder_;
    QComboBox* drive1_ = nullptr;
    QListWidget* dir1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLineEdit* textDirPass_ = nullptr;
};

} // namespace maintenance
