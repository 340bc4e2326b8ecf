#include "BindingFixture.h"

#include "workbook/binding/SheetNames.h"
#include "xl/crypto/ProtectionHash.h"

#include <map>

using namespace Qt::StringLiterals;
using namespace binding;

namespace testing_binding {

namespace {

std::optional<installation::SheetRole> roleOfName(const QString& name) {
    for (int s = 0; s < kSheetCount; ++s)
        for (bool banquet : {false, true})
            if (sheetName(Sheet(s), banquet) == name)
                return passwordRole(Sheet(s));
    return std::nullopt;
}

// One salted record per role, as the installation shares them: making one is the costly part.
const xl::ProtectionPassword& recordOf(installation::SheetRole role) {
    static std::map<installation::SheetRole, xl::ProtectionPassword> records;
    auto it = records.find(role);
    if (it == records.end())
        it = records
                 .emplace(role,
                          xl::crypto::makeProtectionPassword(defaultPasswords().password(role)))
                 .first;
    return it->second;
}

} // namespace

const installation::SheetPasswords& defaultPasswords() {
    static const installation::SheetPasswords passwords = installation::SheetPasswords::readFile(
        QStringLiteral(FESTERIA_SOURCE_DIR "/install/defaults/SheetPasswords.conf"));
    return passwords;
}

QStringList weddingSheets() {
    QStringList sheets;
    for (QStringView name :
         {names::kKihonWedding, names::kGuide, names::kSample, names::kSyoutai, names::kSekiji,
          names::kSekijiP2, names::kSekijiP3, names::kSekifuda, names::kLayout, names::kShikijo,
          names::kSyukei, names::kTblZokusei, names::kIsuZokusei, names::kShinzoku,
          names::kUketsuke, names::kSyukuhaku})
        sheets << name.toString();
    return sheets;
}

QStringList environmentSheets() {
    return {names::kKankyou.toString(), names::kKanri.toString(), names::kKiyaku.toString(),
            names::kHajimeni.toString()};
}

QString BindingTest::passwordOf(const QString& name) {
    const auto role = roleOfName(name);
    return role ? defaultPasswords().password(*role) : QString();
}

std::shared_ptr<xl::Workbook> BindingTest::makeBook(const QString& name,
                                                    const QStringList& sheets) {
    auto book = app.addWorkbook();
    book->setFile(u"/events/"_s + name, false);
    std::shared_ptr<xl::Worksheet> last = book->sheet(1);
    last->setName(sheets.value(0));
    for (qsizetype i = 1; i < sheets.size(); ++i)
        last = book->addSheet(nullptr, last.get(), sheets[i]);
    for (const auto& sheet : book->sheets()) {
        xl::SheetProtection& protection = sheet->protectionRecord();
        protection.contents = protection.drawingObjects = protection.scenarios = true;
        if (const auto role = roleOfName(sheet->name()))
            protection.password = recordOf(*role);
    }
    return book;
}

} // namespace testing_binding
