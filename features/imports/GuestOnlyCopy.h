#pragma once

#include "xl/model/Application.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace imports {

// The guest-import-only copy of a seating-plan workbook: sheet 1 and the guest list with what
// else the workbook has beyond the seating plan, the settings and summary sheets hidden, saved in
// the folder of edited files. It is made from the chosen file as it is on disk, opened in an
// instance of its own, so that neither the chosen file nor any workbook open in the program is
// ever reduced or saved.
class GuestOnlyCopy {
public:
    // `instance` is a private engine instance with a file handler; `chosenPath` the chosen file,
    // read with `open` (its password to open, as the user gave it when choosing the file).
    // `sheet1Password` opens a protected sheet 1 to empty its password cell.
    GuestOnlyCopy(xl::Application& instance, const QString& chosenPath, const QString& editFolder,
                  bool banquetMode, const xl::OpenOptions& open = {},
                  const QString& sheet1Password = {});
    ~GuestOnlyCopy();
    GuestOnlyCopy(const GuestOnlyCopy&) = delete;
    GuestOnlyCopy& operator=(const GuestOnlyCopy&) = delete;

    // The copy's full path: the chosen file's base name (without its extension) and
    // "-招待者専用.xlsx" in the folder of edited files.
    QString copyPath() const;

    // "作成実行": after the confirmation, deletes the seating-plan sheets from the copy in memory.
    // A second run in the same showing only warns. A sheet that cannot be deleted is reported.
    void create();
    // "終了": hides the settings and summary sheets and, after the confirmation (and, when a file
    // of the copy's name exists, the question whether to replace it), saves the copy. The copy is
    // saved encrypted with the chosen file's password to open; without one, sheet 1's password
    // cell is emptied. Returns true when a copy was saved.
    bool end();

    bool created() const { return created_; }

private:
    xl::Application& instance_;
    QString chosenPath_;
    QString editFolder_;
    bool banquetMode_;
    xl::OpenOptions open_;
    QString sheet1Password_;
    std::shared_ptr<xl::Workbook> book_;
    bool created_ = false;
};

// The sheets the copy leaves out, in the order they are deleted.
QStringList guestOnlyDeletedSheets();

// The chosen workbook as the guest-import-only dialog opens on it: "4.席札" to "12.宿泊名簿"
// made visible in their order, then its sheet 1 activated; a step that fails is passed over.
void showGuestOnlySource(xl::Workbook& chosen);

} // namespace imports
