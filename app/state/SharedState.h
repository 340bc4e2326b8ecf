#pragma once

#include "app/access/MaintenanceCodes.h"
#include "app/state/CheckLog.h"
#include "app/state/PathFile.h"
#include "app/state/Settings.h"
#include "ui/print/Printers.h"
#include "workbook/binding/Bindings.h"
#include "workbook/installation/SheetPasswords.h"

#include <QString>
#include <memory>

namespace xl {
class Application;
}
namespace ui {
class XlEngineSettings;
}

namespace app {

// Where the program's folders lie, fixed once by the start-up.
struct Folders {
    QString programFolder;        // the binary's folder, which holds the installation's files
    QString basePath;             // BasePath: the folder under which the program's folders lie
    QString sysFolder;            // SysFolder: environment workbook, masters, settings, check log
    QString dataFolder;           // DataFolder: demo files, the default folder of edited files
    bool isAdminRun = false;      // IsAdminRun: the shared folders are in use, not the user's own
    bool useComputerName = false; // per-user folders are named after the computer
    QString computerName;         // ComputerNameText
    QString loginUserName;        // LoginUserName, asked for on the per-user road only
    QString basicInfoUserFile;    // BasicInfoUserFile, with its leading "/"
    QString basicInfoSampleUserFile;

    // The installation's shared system folder, whichever folders are in use.
    QString sharedSysFolder() const;
    // The name that per-user folders and the per-user basic-information workbook carry: the
    // computer's or the login user's, with only the characters a file name can safely hold.
    QString perUserTag() const;
};

// Which environment workbook the engine opens from the system folder: the installation's own, or
// the local copy of one kept in a configured folder ("-SV").
enum class EnvironmentWorkbook { Local, ServedCopy };
QString openFile(EnvironmentWorkbook workbook); // IniBookOpenFile, with its leading "/"
QString openName(EnvironmentWorkbook workbook); // IniBookOpenName

// The files of a linked start, named on the command line with the workbook.
struct LinkedStart {
    QString guestFile;              // LinkGuestTsv
    bool importGuests = false;      // flgLinkGuestTsv
    QString infoFile;               // LinkInfoTsv
    bool importInfo = false;        // flgLinkInfoTsv
    bool noLayout = false;          // flgLinkNoLayout: the workbook has no table layout
    bool guestImportFailed = false; // flgLinkGuestTsvError
};

// The rights that the maintenance password dialog grants; levels 2 and 3 last until the end.
struct MaintenanceRights {
    bool passwordOk = false; // MastPwOk: maintenance allowed; cleared by each caller first
    bool extended = false;   // MastRight2
    bool full = false;       // MastRight3
};

// The program's workbook engine: the main instance kept from the start to the end of work.
struct Engine {
    std::unique_ptr<xl::Application> application;   // XlApp
    std::unique_ptr<ui::XlEngineSettings> settings; // what the windows switch around their work
    int version = 0;                                // XlVersion
    QString versionName;                            // XlVersionName

    Engine();
    ~Engine();
    // Closes every workbook without saving and ends the instance (Quit): `application` is empty
    // afterwards. The ended instance itself lives on until release(), since windows that showed
    // its workbooks may still refer to it until they are unloaded.
    void quit();
    // Destroys the ended instance: at the program's end, once its windows are gone.
    void release();

private:
    std::unique_ptr<xl::Application> ended_;
};

// The banquet classifications of the edited file, as the banquet settings dialog keeps them.
struct Classifications {
    bool use = false; // BunruiUse
    QString useText;  // BunruiUseText: "利用する" or "利用しない"
    QString name1;    // BunruiName1
    QString name2;    // BunruiName2
};

// The seating simulation's shared values.
struct SimulationShared {
    // SimMode: on while the simulation runs (the wizard's load and step ③, the ranking window's
    // load; their ends clear it). The table settings (③) then open the simulation's design
    // dialog, whose layout import starts in the folder of layout-information workbooks.
    bool mode = false;
    int chairsBase = 0;  // SimChairsBase: the base chairs per table of step ②
    int groomTables = 0; // SimTblTotalM, SimTblTotalF: the tables per side step ② stored
    int brideTables = 0;
};

// The program-wide state that the start-up fixes and every part of the program reads: folders,
// the environment path file with its options, the settings of the environment workbook, the
// engine, the installation's passwords, the check log and the workbook bindings.
struct ProgramState {
    ProgramState();
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    bool debugMode = false; // DebugMode: the numbered start-up and end-of-work messages
    Folders folders;
    QString iniTextPath; // IniTextPath: the environment path file in use
    PathFileValues pathFile;
    OptionFlags options;
    EnvironmentWorkbook environmentWorkbook = EnvironmentWorkbook::Local;
    Settings settings;
    LinkedStart linked;
    MaintenanceRights rights;
    Classifications classifications;
    Engine engine;
    installation::SheetPasswords sheetPasswords;
    MaintenanceCodes maintenanceCodes;
    CheckLog checkLog;
    // The handle sets and their keys; its banquetMode is the program's mode (BanquetMode).
    binding::Bindings bindings{sheetPasswords, checkLog};

    QString orgFileName;      // OrgFileName: the master in use, with its leading "/"
    QString sheet1Name;       // Sheet1Name: the first sheet's name in the mode
    QString selBookMode;      // SelBookMode
    QString winVerName;       // WinVerName: the running system's name
    int winPlatform = 0;      // WinPlatform: its major version
    QString msgText;          // MsgText: the status window's text
    QString statusText;       // StatusText: the title FrmStatus shows while a command runs
    int errProcCode = 0;      // ErrProcCode: the process code of the last failure reported
    qint16 tableCount = 0;    // TblCount(1): tables of the edited file's layout
    qint16 seatsPerTable = 0; // SeatsPerTbl(1)
    SimulationShared simulation;
    // The system's printers as the page setup meets them; tests stand in for them.
    ui::PrinterCheck printers = ui::printerReadiness;

    // The mode of the program (BanquetMode), kept where the binders read it.
    bool banquetMode() const { return bindings.banquetMode; }
    // Switches the mode with its names: sheet 1 and the master in use.
    void setMode(bool banquet);
};

// The program's one state.
ProgramState& state();

} // namespace app
