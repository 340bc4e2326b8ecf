#include "features/formatupgrade/UpgradeBook.h"

#include "features/formatupgrade/StepUnit.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/binding/ProtectionShapes.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace formatupgrade {

namespace {

constexpr int kGuestListSearchRow = 10000;
constexpr int kGuestListTemplateEnd = 1003;

} // namespace

UpgradeBook::UpgradeBook(xl::Workbook& book, const UpgradeSettings& settings, QString openingStamp)
    : book_(book)
    , settings_(settings)
    , openingStamp_(std::move(openingStamp)) {
    readLayout();
}

void UpgradeBook::readLayout() {
    layout_ = readGuestLayout(find(binding::Sheet::Syoutai), find(binding::Sheet::Shikijo),
                              settings_.fieldConfigCode);
}

xl::Worksheet* UpgradeBook::find(binding::Sheet role) const {
    return book_.findSheet(binding::sheetName(role, settings_.banquetMode)).get();
}

xl::Worksheet& UpgradeBook::sheet(binding::Sheet role) const {
    if (xl::Worksheet* found = find(role))
        return *found;
    throw xl::Error(binding::kObjectVariableNotSet,
                    u"The workbook has no sheet "_s +
                        binding::sheetName(role, settings_.banquetMode));
}

QString UpgradeBook::sheet1Name() const {
    return binding::sheet1Name(settings_.banquetMode);
}

bool UpgradeBook::hasName(QStringView name) const {
    return book_.names().find(name.toString()) != nullptr;
}

void UpgradeBook::defineName(QStringView name, binding::Sheet role, QStringView cells) const {
    const QString sheetName = sheet(role).name();
    QString reference = cells.toString();
    reference.replace(QRegularExpression(u"([A-Z]+)([0-9]+)"_s), u"$\\1$\\2"_s);
    book_.names().add(name.toString(), u"='"_s + sheetName + u"'!"_s + reference);
}

void UpgradeBook::protectAsBound(xl::Worksheet& sheet, binding::Sheet role) const {
    const std::optional<installation::SheetRole> passwordRole = binding::passwordRole(role);
    const QString password = passwordRole && settings_.passwords
                                 ? settings_.passwords->password(*passwordRole)
                                 : QString();
    sheet.protect(binding::bindProtection(password, settings_.excelVersion));
}

void UpgradeBook::unprotect(xl::Worksheet& sheet, binding::Sheet role) const {
    const std::optional<installation::SheetRole> passwordRole = binding::passwordRole(role);
    sheet.unprotect(passwordRole && settings_.passwords
                        ? settings_.passwords->password(*passwordRole)
                        : QString());
}

void UpgradeBook::whileUnprotected(xl::Worksheet& sheet, binding::Sheet role,
                                   const std::function<void()>& edit) const {
    unprotect(sheet, role);
    edit();
    protectAsBound(sheet, role);
}

int UpgradeBook::guestListEnd(xl::Worksheet& guestList) const {
    return std::max(kGuestListTemplateEnd,
                    guestList.cells(kGuestListSearchRow, 1).end(xl::Direction::Up).row());
}

void UpgradeBook::onRollBack(std::function<void()> undo) const {
    if (unit_)
        unit_->onRollBack(std::move(undo));
}

void UpgradeBook::point(QStringView step, int number) const {
    if (settings_.fault)
        settings_.fault(step, number);
}

} // namespace formatupgrade
