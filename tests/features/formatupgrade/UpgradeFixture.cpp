#include "UpgradeFixture.h"

#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace formatupgrade::testing {

xl::Application* UpgradeFixture::engine = nullptr;
QTemporaryDir* UpgradeFixture::folder = nullptr;
std::map<QString, QString>* UpgradeFixture::written = nullptr;
std::shared_ptr<xl::Workbook> UpgradeFixture::masters[2];
int UpgradeFixture::optionGroupRuns = 0;

void UpgradeFixture::SetUpTestSuite() {
    if (!engine) {
        engine = xl::io::makeApplication().release();
        folder = new QTemporaryDir;
        written = new std::map<QString, QString>;
    }
}

void UpgradeFixture::TearDownTestSuite() {}

std::shared_ptr<xl::Workbook> UpgradeFixture::oldBook(const OldBook& spec) {
    const QString key = u"%1-%2-%3"_s.arg(int(spec.format)).arg(spec.banquet).arg(spec.variant);
    auto it = written->find(key);
    if (it == written->end()) {
        const QString path = folder->filePath(u"old-"_s + key + u".xlsx"_s);
        writeOldBook(*engine, spec, path);
        it = written->emplace(key, path).first;
    }
    static int copies = 0;
    const QString copy = folder->filePath(u"copy%1.xlsx"_s.arg(++copies));
    QFile::copy(it->second, copy);
    return openBound(*engine, copy, spec.banquet);
}

xl::Workbook& UpgradeFixture::master(bool banquet) {
    std::shared_ptr<xl::Workbook>& m = masters[banquet ? 1 : 0];
    if (!m) {
        const QString copy = folder->filePath(banquet ? u"master-b.xlsx"_s : u"master-w.xlsx"_s);
        QFile::copy(installedMaster(banquet), copy);
        m = engine->open(copy);
    }
    return *m;
}

UpgradeSettings UpgradeFixture::settingsFor(const OldBook& spec) const {
    UpgradeSettings settings;
    settings.passwords = &sheetPasswords();
    settings.banquetMode = spec.banquet;
    // The start-up default of the installation: the old workbook's own columns must win, a mend
    // (decisions.md: "The format upgrade reads the guest list's own layout").
    settings.fieldConfigCode = u"51"_s;
    settings.masterPath = masterFile(spec.banquet);
    settings.formKanriCode = u"200"_s;
    settings.payeeOption = true;
    settings.tableNameColumn = true;
    // The option groups belong to their own subsystem: the chain's call is counted here.
    settings.optionGroups = [](xl::Workbook&) {
        ++optionGroupRuns;
        return false;
    };
    return settings;
}

OpeningUpgrade UpgradeFixture::upgrade(xl::Workbook& book, const UpgradeSettings& settings) const {
    return upgradeOnOpening(book, settings, kVersion, kSuffix);
}

QString UpgradeFixture::masterFile(bool banquet) {
    const QString path = folder->filePath(banquet ? u"org-b.xlsx"_s : u"org-w.xlsx"_s);
    if (!QFile::exists(path))
        QFile::copy(installedMaster(banquet), path);
    return path;
}

xl::Worksheet& UpgradeFixture::sheet(xl::Workbook& book, QStringView name) {
    return *book.sheet(name.toString());
}

} // namespace formatupgrade::testing
