#include "features/maintenance/EnvironmentSettings.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/EnvironmentFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// A hide row's value as the 16-bit number it is kept as; a value that is none fails.
qint16 hideRowValue(const xl::Value& value) {
    double number = 0;
    bool ok = value.isNumber();
    if (ok)
        number = value.number();
    else if (value.isText())
        number = value.text().trimmed().toDouble(&ok);
    else if (value.isEmpty())
        ok = true;
    if (!ok || !std::isfinite(number) || std::abs(number) > 32767)
        xl::fail(xl::ErrorNumber::TypeMismatch, u"A sheet-hide row holds no number."_s);
    return qint16(std::lround(number));
}

QString saveFormatCode(int option) {
    return QString::number(option);
}

} // namespace

EnvironmentChanges environmentChanges(const EnvironmentForm& form, const EnvironmentValues& current,
                                      const std::array<qint16, 12>& loadedHide,
                                      const PasswordForms& passwords) {
    EnvironmentChanges changes;
    changes.startModeCode = current.startModeCode;
    changes.saveFormatCode = current.saveFormatCode;
    changes.newPassword =
        !form.password.isEmpty() && !(!current.mastPassword.isEmpty() &&
                                      passwords.matches(current.mastPassword, form.password));
    changes.changed = form.iniFolder != current.iniBookFolder ||
                      u'/' + form.orgName != current.orgFileName ||
                      form.editFolder != current.editFolder || changes.newPassword;
    const QString startMode = form.banquetStart ? u"1"_s : u"0"_s;
    if (startMode != current.startModeCode) {
        changes.changed = true;
        changes.startModeCode = startMode;
    }
    if (form.saveFormat && saveFormatCode(*form.saveFormat) != current.saveFormatCode) {
        changes.changed = true;
        changes.saveFormatCode = saveFormatCode(*form.saveFormat);
    }
    for (std::size_t i = 0; i < form.hide.size(); ++i)
        if (qint16(form.hide[i] ? 1 : 0) != loadedHide[i])
            changes.changed = true;
    return changes;
}

bool isUsableMasterName(const QString& name, const QString& prefix) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." &&
           name != u".." && name.contains(u".xls") && name.contains(prefix);
}

bool isUsableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

EnvironmentSettings::EnvironmentSettings(binding::Bindings& bindings,
                                         const EnvironmentPlaces& places, EnvironmentValues& values,
                                         const PasswordForms& passwords, MaintenanceFlags& flags,
                                         ui::Prompt& prompt)
    : bindings_(bindings)
    , places_(places)
    , values_(values)
    , passwords_(passwords)
    , flags_(flags)
    , prompt_(prompt) {}

void EnvironmentSettings::warn(const QString& text) {
    prompt_.message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
}

bool EnvironmentSettings::load() {
    try {
        const binding::EnvironmentFileScope environment(bindings_);
        xl::Worksheet& sheet = environment.settings();
        for (std::size_t i = 0; i < kHideRows.size(); ++i) {
            const xl::Value value = sheet.cells(kHideRows[i].row, 4).value();
            loadedHide_[i] = hideRowValue(value);
            form_.hide[i] = value.isNumber() ? value.number() == 1 : loadedHide_[i] == 1;
        }
        values_.mastPassword = sheet.range(u"D8").text();
    } catch (const xl::Error&) {
        if (xl::Application* engine = bindings_.mainInstance)
            engine->setScreenUpdating(true);
        warn(ui::joinLines({texts::kEnvironmentClosed.toString(), QString(),
                            texts::kEnvironmentRestart.toString()}));
        return false;
    }
    form_.iniFolder = values_.iniBookFolder;
    form_.iniName = values_.iniBookOpenName;
    form_.iniNameServed = values_.iniBookFolder != places_.sysFolder;
    form_.banquetStart = values_.startModeCode != u"0";
    if (values_.saveFormatCode == u"0" || values_.saveFormatCode == u"1" ||
        values_.saveFormatCode == u"2")
        form_.saveFormat = values_.saveFormatCode.toInt();
    form_.orgName = values_.orgFileName.mid(1);
    form_.editFolder = values_.editFolder;
    if (xl::Application* engine = bindings_.mainInstance)
        engine->setScreenUpdating(true);
    return true;
}

void EnvironmentSettings::followIniFolder() {
    const bool local =
        form_.iniFolder == places_.sysFolder || form_.iniFolder == places_.installSysFolder;
    form_.iniName = local ? places_.iniBookName : places_.iniBookNameSV;
    form_.iniNameServed = !local;
}

PickerStart EnvironmentSettings::pickerStart(PickerMode mode) const {
    switch (mode) {
    case PickerMode::IniFolder:
        return {texts::kPickerIniFolder.toString(),
                values_.iniBookFolder,
                texts::kPickerPathName.toString(),
                texts::kPickerFolderMessage.toString(),
                {}};
    case PickerMode::MasterName:
        // The masters lie in the environment folder.
        return {texts::kPickerMaster.toString(),
                values_.iniBookFolder,
                texts::kPickerFileName.toString(),
                texts::kPickerMasterMessage.toString(),
                {u"*.xls"_s, u"*.xlsx"_s}};
    case PickerMode::EditFolder:
        return {texts::kPickerEditFolder.toString(),
                values_.editFolder,
                texts::kPickerPathName.toString(),
                texts::kPickerFolderMessage.toString(),
                {}};
    }
    return {};
}

bool EnvironmentSettings::adoptPicked(PickerMode mode, const QString& picked) {
    if (mode == PickerMode::MasterName) {
        if (!picked.contains(u".xls")) {
            prompt_.message(
                {texts::kPickExcelFile.toString(), ui::Buttons::Ok, ui::Icon::Information});
            return false;
        }
        if (!isUsableMasterName(picked, places_.masterPrefix)) {
            prompt_.message({texts::kPickMaster1.toString() + places_.masterMask +
                                 texts::kPickMaster2.toString(),
                             ui::Buttons::Ok, ui::Icon::Information});
            return false;
        }
        form_.orgName = picked;
        return true;
    }
    // A folder the end of work cannot copy into is refused here rather than at the copy.
    if (!isUsableFolder(picked)) {
        warn(texts::kFolderUnusable.toString());
        return false;
    }
    if (mode == PickerMode::IniFolder) {
        form_.iniFolder = picked;
        followIniFolder();
    } else {
        form_.editFolder = picked;
    }
    return true;
}

void EnvironmentSettings::restoreDefaults() {
    form_.iniFolder = places_.sysFolder;
    form_.iniName = places_.iniBookName;
    form_.iniNameServed = false;
    form_.orgName = values_.orgFileName.mid(1);
    form_.editFolder = places_.dataFolder;
}

bool EnvironmentSettings::writeEnvironmentSheet(const QString& storedPassword) {
    try {
        binding::EnvironmentFileScope environment(bindings_);
        xl::Worksheet& sheet = environment.settings();
        for (std::size_t i = 0; i < kHideRows.size(); ++i)
            sheet.cells(kHideRows[i].row, 4).setValue(form_.hide[i] ? 1.0 : 0.0);
        sheet.range(u"D8").setLiteral(storedPassword);
        xl::Workbook& book = bindings_.environment.workbook();
        environment.release();
        book.save();
    } catch (const xl::Error&) {
        warn(ui::joinLines(
            {texts::kMasterClosed.toString(), QString(), texts::kStartAgain.toString()}));
        return false;
    }
    if (xl::Application* engine = bindings_.mainInstance)
        engine->setScreenUpdating(true);
    return true;
}

bool EnvironmentSettings::save() {
    if (prompt_.message(
            {ui::joinLines({texts::kSaveQuestion1.toString(), texts::kSaveQuestion2.toString()}),
             ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return true;
    // What the end of work would copy must be a workbook name and folders it can write.
    const bool folderChanged = form_.iniFolder != values_.iniBookFolder;
    const bool editChanged = form_.editFolder != values_.editFolder;
    if ((folderChanged && !isUsableFolder(form_.iniFolder)) ||
        (editChanged && !isUsableFolder(form_.editFolder))) {
        warn(texts::kFolderUnusable.toString());
        return false;
    }
    if (u'/' + form_.orgName != values_.orgFileName &&
        !isUsableMasterName(form_.orgName, places_.masterPrefix)) {
        warn(texts::kMasterNameUnusable.toString());
        return false;
    }
    const EnvironmentChanges changes = environmentChanges(form_, values_, loadedHide_, passwords_);
    const QString storedPassword = changes.newPassword
                                       ? passwords_.newVerifier(form_.password)
                                       : passwords_.storedForm(values_.mastPassword);
    if (!writeEnvironmentSheet(storedPassword))
        return true; // nothing was taken over: the settings stay as they were
    // Saved: everything the sheet and the end of work hold is taken over at once.
    for (std::size_t i = 0; i < kHideRows.size(); ++i)
        values_.hide[i] = form_.hide[i] ? 1 : 0;
    values_.mastPassword = storedPassword;
    values_.startModeCode = changes.startModeCode;
    values_.saveFormatCode = changes.saveFormatCode;
    if (changes.changed) {
        flags_.newIniBookFolder = form_.iniFolder;
        flags_.newOrgFolder = form_.iniFolder;
        flags_.newOrgFileName = u'/' + form_.orgName;
        flags_.newEditFolder = form_.editFolder;
        prompt_.message({ui::joinLines({texts::kEnvChanged1.toString(), QString(),
                                        texts::kEnvChanged2.toString() + places_.iniBookName +
                                            texts::kEnvChanged3.toString() + values_.orgFileName +
                                            texts::kEnvChanged4.toString(),
                                        texts::kEnvChanged5.toString(), QString(),
                                        texts::kEnvChanged6.toString() + places_.iniBookNameSV +
                                            texts::kEnvChanged7.toString(),
                                        QString(), texts::kEnvChanged8.toString()}),
                         ui::Buttons::Ok, ui::Icon::Information});
        flags_.mustRestart = true;
    }
    return true;
}

} // namespace maintenance
