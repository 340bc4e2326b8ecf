#pragma once

#include "xl/core/ChangeMark.h"
#include "xl/model/KeptContent.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/StyleTable.h"
#include "xl/model/WorkbookFeatures.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace xl {

class Application;
class SavedPackage;
class Window;
class WorkbookCalculation;
class Worksheet;

// Options of Workbook.SaveAs.
struct SaveOptions {
    QString password;      // password to open; empty: none
    QString writePassword; // password to modify; empty: none
    bool readOnlyRecommended = false;
    int fileFormat = 51; // 51 .xlsx, 56 .xls (the application's numbers)
};

// A workbook: its sheets in order, names, style tables and protection.
class Workbook : public std::enable_shared_from_this<Workbook> {
public:
    explicit Workbook(Application& app);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Application& application() const;
    bool isAlive() const { return app_ != nullptr; }

    QString name() const; // the file name, or "Book1" before the first save
    QString fullName() const;
    QString path() const; // the folder
    bool readOnly() const { return readOnly_; }
    bool saved() const { return saved_; }
    void setSaved(bool s) { saved_ = s; }

    // Sheets.
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    std::shared_ptr<Worksheet> sheet(int index) const;               // 1-based; fails with 9
    std::shared_ptr<Worksheet> sheet(const QString& name) const;     // fails with 9
    std::shared_ptr<Worksheet> findSheet(const QString& name) const; // case-insensitive
    std::shared_ptr<Worksheet> sheetById(std::uint32_t id) const;
    // The same without a share of its ownership, for the engine's many look-ups per formula.
    Worksheet* sheetWithId(std::uint32_t id) const;
    const std::vector<std::shared_ptr<Worksheet>>& sheets() const { return sheets_; }
    // Adds a new sheet before or after another (at the front of the active sheet when neither).
    std::shared_ptr<Worksheet> addSheet(Worksheet* before = nullptr, Worksheet* after = nullptr,
                                        const QString& name = {});
    std::shared_ptr<Worksheet> activeSheet() const;
    void setActiveSheet(Worksheet& sheet);

    // The workbook's formulas and their calculation.
    WorkbookCalculation& calculation() const { return *calculation_; }
    // Brings every formula's value up to date (the application's Calculate).
    void calculate();

    Names& names() { return names_; }
    const Names& names() const { return names_; }
    StyleTable& styles() { return styles_; }
    const StyleTable& styles() const { return styles_; }

    // Protection of the structure (sheets cannot be added, deleted, moved, renamed, hidden) and
    // of the windows.
    bool protectStructure() const { return protection_.structure; }
    bool protectWindows() const { return protection_.windows; }
    void protect(const QString& password = {}, bool structure = true, bool windows = false);
    void unprotect(const QString& password = {});
    WorkbookProtection& protectionRecord() { return protection_; }
    const WorkbookProtection& protection() const { return protection_; }
    void checkStructureEdit() const;

    void save();
    void saveAs(const QString& path, const SaveOptions& options = {});
    // Closes the workbook; with `saveChanges` it is saved first. Handles fail afterwards.
    void close(bool saveChanges = false);

    // For the file formats: where the workbook came from, and what of its file is kept as read.
    void setFile(const QString& fullName, bool readOnly);
    // The options the workbook is saved with by save(): those of its file (a password to open
    // stays), kept in memory only.
    const SaveOptions& fileOptions() const { return fileOptions_; }
    void setFileOptions(const SaveOptions& options) { fileOptions_ = options; }
    KeptContent& kept() { return kept_; }
    const KeptContent& kept() const { return kept_; }
    // What the file formats keep of the package last read or written (see SavedPackage).
    const std::shared_ptr<SavedPackage>& savedPackage() const { return savedPackage_; }
    void setSavedPackage(std::shared_ptr<SavedPackage> package) {
        savedPackage_ = std::move(package);
    }
    // A number that changes whenever a sheet is renamed or deleted: formulas print the names of
    // the sheets they refer to, or #REF! for a deleted one (see ChangeMark).
    std::uint64_t sheetNamesRevision() const { return sheetNamesMark_.revision(); }
    QStringList& openWarnings() { return openWarnings_; }
    const QStringList& openWarnings() const { return openWarnings_; }
    int windowCount() const { return windowCount_; }
    void setWindowCount(int n) { windowCount_ = n; }

    // The workbook's windows (Workbook.Windows), by number from 1; the active one.
    std::vector<Window> windows();
    Window window(int index); // fails with 9
    Window activeWindow();
    // Window.NewWindow of the active window.
    Window newWindow();

    // The 1904 date system (Workbook.Date1904): serial 0 is 1904-01-01 instead of 1900-01-00.
    bool date1904() const { return date1904_; }
    void setDate1904(bool on) { date1904_ = on; }

    // What the sheets' features keep for the whole workbook (differential formats, windows).
    WorkbookFeatures& features() { return features_; }
    const WorkbookFeatures& features() const { return features_; }

    // Internal: the workbook's sheet list changes.
    void insertSheet(std::shared_ptr<Worksheet> sheet, int position); // 0-based
    void removeSheet(Worksheet& sheet);
    void moveSheet(Worksheet& sheet, int position);
    QString uniqueSheetName(const QString& base) const; // "Sheet4", "名前 (2)"
    // Worksheet.Copy; without `withCells`, for the layers above too: a copy without cells, the
    // frame of a sheet laid anew (see copyWorksheet).
    std::shared_ptr<Worksheet> copySheet(Worksheet& source, Worksheet* before, Worksheet* after,
                                         bool withCells = true);
    void renameSheet(Worksheet& sheet, const QString& name);
    void detach();

private:
    friend class Application;
    void checkAlive() const;
    // Runs `change` while keeping the names' references pointing at the same sheets.
    void keepNameReferences(const std::function<void()>& change,
                            const Worksheet* removed = nullptr);

    Application* app_;
    QString fullName_;
    QString untitledName_;
    bool readOnly_ = false;
    bool saved_ = true;
    std::vector<std::shared_ptr<Worksheet>> sheets_;
    std::uint32_t activeSheetId_ = 0;
    Names names_;
    StyleTable styles_;
    std::unique_ptr<WorkbookCalculation> calculation_;
    WorkbookProtection protection_;
    KeptContent kept_;
    std::shared_ptr<SavedPackage> savedPackage_;
    ChangeMark sheetNamesMark_;
    SaveOptions fileOptions_;
    QStringList openWarnings_;
    int windowCount_ = 1;
    bool date1904_ = false;
    WorkbookFeatures features_;
};

} // namespace xl
