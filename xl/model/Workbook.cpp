#include "xl/model/Workbook.h"

#include "xl/core/Error.h"
#include "xl/formula/Printer.h"
#include "xl/model/Application.h"
#include "xl/model/SheetCopy.h"
#include "xl/model/SheetNames.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace xl {

Workbook::Workbook(Application& app)
    : app_(&app)
    , names_(*this)
    , calculation_(std::make_unique<WorkbookCalculation>(*this)) {}

void Workbook::calculate() {
    checkAlive();
    calculation_->calculator().markVolatileDirty();
    calculation_->calculator().recalculateAll();
}

Workbook::~Workbook() = default;

void Workbook::checkAlive() const {
    if (!app_)
        fail(ErrorNumber::ObjectDisconnected, u"The workbook has been closed."_s);
}

Application& Workbook::application() const {
    checkAlive();
    return *app_;
}

QString Workbook::name() const {
    checkAlive();
    return fullName_.isEmpty() ? untitledName_ : QFileInfo(fullName_).fileName();
}

QString Workbook::fullName() const {
    checkAlive();
    return fullName_.isEmpty() ? untitledName_ : fullName_;
}

QString Workbook::path() const {
    checkAlive();
    return fullName_.isEmpty() ? QString() : QFileInfo(fullName_).absolutePath();
}

void Workbook::setFile(const QString& fullName, bool readOnly) {
    fullName_ = fullName;
    readOnly_ = readOnly;
}

std::shared_ptr<Worksheet> Workbook::sheet(int index) const {
    checkAlive();
    if (index < 1 || index > sheetCount())
        fail(ErrorNumber::SubscriptOutOfRange, u"There is no sheet number %1."_s.arg(index));
    return sheets_[std::size_t(index - 1)];
}

std::shared_ptr<Worksheet> Workbook::sheet(const QString& name) const {
    auto s = findSheet(name);
    if (!s)
        fail(ErrorNumber::SubscriptOutOfRange, u"There is no sheet \"%1\"."_s.arg(name));
    return s;
}

std::shared_ptr<Worksheet> Workbook::findSheet(const QString& name) const {
    checkAlive();
    for (const auto& s : sheets_)
        if (s->name_.compare(name, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

std::shared_ptr<Worksheet> Workbook::sheetById(std::uint32_t id) const {
    Worksheet* found = sheetWithId(id);
    return found ? found->shared_from_this() : nullptr;
}

Worksheet* Workbook::sheetWithId(std::uint32_t id) const {
    for (const auto& s : sheets_)
        if (s->id() == id)
            return s.get();
    return nullptr;
}

QString Workbook::uniqueSheetName(const QString& base) const {
    if (base.isEmpty()) {
        for (int n = sheetCount() + 1;; ++n) {
            const QString candidate = u"Sheet%1"_s.arg(n);
            if (!findSheet(candidate))
                return candidate;
        }
    }
    for (int n = 2;; ++n) {
        const QString suffix = u" (%1)"_s.arg(n);
        const QString candidate = base.left(31 - suffix.size()) + suffix;
        if (!findSheet(candidate))
            return candidate;
    }
}

std::shared_ptr<Worksheet> Workbook::addSheet(Worksheet* before, Worksheet* after,
                                              const QString& name) {
    checkAlive();
    checkStructureEdit();
    if (!name.isEmpty() && (!isValidSheetName(name) || findSheet(name)))
        fail(ErrorNumber::ApplicationDefined, u"The sheet name \"%1\" cannot be used."_s.arg(name));
    auto sheet = std::make_shared<Worksheet>(*this, name.isEmpty() ? uniqueSheetName({}) : name);
    int position = 0;
    if (before)
        position = before->index() - 1;
    else if (after)
        position = after->index();
    else if (auto active = activeSheet())
        position = active->index() - 1;
    insertSheet(sheet, position);
    setActiveSheet(*sheet);
    return sheet;
}

void Workbook::insertSheet(std::shared_ptr<Worksheet> sheet, int position) {
    calculation_->linkPending(); // formulas link to the sheets as they stand
    position = std::clamp(position, 0, sheetCount());
    sheets_.insert(sheets_.begin() + position, std::move(sheet));
    // References across sheets cover what lies between their ends now.
    calculation_->calculator().sheetOrderChanged();
    saved_ = false;
}

void Workbook::keepNameReferences(const std::function<void()>& change, const Worksheet* removed) {
    // Compiled definitions refer to sheets by id: printed again after the change they carry the
    // new sheet names, and #REF! where their sheet is gone.
    (void)removed;
    std::vector<std::pair<Name*, formula::FormulaPtr>> compiled;
    for (const auto& n : names_.all())
        compiled.emplace_back(n.get(), n->compiled());
    change();
    for (auto& [name, definition] : compiled)
        name->setDefinition(formula::printFormula(*definition, formula::Notation::A1, CellPos{1, 1},
                                                  calculation_.get())
                                .mid(1));
}

void Workbook::renameSheet(Worksheet& sheet, const QString& name) {
    calculation_->linkPending(); // formulas link to the sheets as they stand
    keepNameReferences([&] { sheet.name_ = name; });
    sheetNamesMark_.touch();
    saved_ = false;
}

void Workbook::removeSheet(Worksheet& sheet) {
    calculation_->linkPending(); // formulas link to the sheets as they stand
    // The sheet lives until it is detached, also when only this workbook held it.
    const auto held = sheet.weak_from_this().lock();
    names_.removeScope(&sheet);
    const bool wasActive = activeSheetId_ == sheet.id();
    keepNameReferences(
        [&] {
            auto it = std::find_if(sheets_.begin(), sheets_.end(),
                                   [&](const auto& s) { return s.get() == &sheet; });
            if (it == sheets_.end())
                return;
            const auto keep = *it; // detach after leaving the list
            const auto position = it - sheets_.begin();
            sheets_.erase(it);
            if (wasActive && !sheets_.empty()) {
                // The application activates the next visible sheet, else the previous.
                for (auto i = position; i < static_cast<decltype(i)>(sheets_.size()); ++i)
                    if (sheets_[std::size_t(i)]->visible() == SheetVisibility::Visible) {
                        activeSheetId_ = sheets_[std::size_t(i)]->id();
                        break;
                    }
                if (activeSheetId_ == sheet.id())
                    for (auto i = position - 1; i >= 0; --i)
                        if (sheets_[std::size_t(i)]->visible() == SheetVisibility::Visible) {
                            activeSheetId_ = sheets_[std::size_t(i)]->id();
                            break;
                        }
            }
        },
        &sheet);
    calculation_->calculator().sheetRemoved(static_cast<int>(sheet.id()));
    sheetNamesMark_.touch();
    sheet.detach();
    saved_ = false;
}

void Workbook::moveSheet(Worksheet& sheet, int position) {
    calculation_->linkPending(); // formulas link to the sheets as they stand
    auto it = std::find_if(sheets_.begin(), sheets_.end(),
                           [&](const auto& s) { return s.get() == &sheet; });
    if (it == sheets_.end())
        return;
    auto keep = *it;
    sheets_.erase(it);
    insertSheet(std::move(keep), position);
}

std::shared_ptr<Worksheet> Workbook::copySheet(Worksheet& source, Worksheet* before,
                                               Worksheet* after, bool withCells) {
    Workbook& target = before ? before->parent() : after ? after->parent() : *this;
    target.checkStructureEdit();
    calculation_->linkPending();
    target.calculation().linkPending();
    int position = before ? before->index() - 1 : after ? after->index() : target.sheetCount();
    auto copy = copyWorksheet(source, target, position, withCells);
    target.setActiveSheet(*copy);
    return copy;
}

std::shared_ptr<Worksheet> Workbook::activeSheet() const {
    checkAlive();
    if (auto s = sheetById(activeSheetId_))
        return s;
    return sheets_.empty() ? nullptr : sheets_.front();
}

void Workbook::setActiveSheet(Worksheet& sheet) {
    activeSheetId_ = sheet.id();
    if (app_)
        app_->notifyChanged();
}

void Workbook::protect(const QString& password, bool structure, bool windows) {
    checkAlive();
    if (protection_.structure || protection_.windows) {
        if (!protection_.password.isEmpty() &&
            !crypto::passwordMatches(protection_.password, password))
            fail(ErrorNumber::ApplicationDefined, u"The password you supplied is not correct."_s);
    } else {
        protection_.password = crypto::reusableProtectionPassword(password);
    }
    protection_.structure = structure;
    protection_.windows = windows;
}

void Workbook::unprotect(const QString& password) {
    checkAlive();
    if (!protection_.password.isEmpty() && !crypto::passwordMatches(protection_.password, password))
        fail(ErrorNumber::ApplicationDefined, u"The password you supplied is not correct."_s);
    protection_ = WorkbookProtection{};
}

void Workbook::checkStructureEdit() const {
    checkAlive();
    if (protection_.structure)
        fail(ErrorNumber::ApplicationDefined, u"The workbook's structure is protected."_s);
}

void Workbook::save() {
    checkAlive();
    if (fullName_.isEmpty())
        fail(ErrorNumber::ApplicationDefined,
             u"The workbook has no file yet; save it under a name."_s);
    if (readOnly_)
        fail(ErrorNumber::ApplicationDefined, u"\"%1\" is read-only."_s.arg(name()));
    saveAs(fullName_, fileOptions_);
}

void Workbook::saveAs(const QString& path, const SaveOptions& options) {
    checkAlive();
    FileHandler* files = app_->fileHandler();
    if (!files)
        fail(ErrorNumber::ApplicationDefined, u"This engine has no file formats."_s);
    files->save(*this, path, options);
    fullName_ = QFileInfo(path).absoluteFilePath();
    fileOptions_ = options;
    readOnly_ = false;
    saved_ = true;
}

void Workbook::close(bool saveChanges) {
    checkAlive();
    if (saveChanges)
        save();
    Application* app = app_;
    auto self = shared_from_this();
    app->unregisterWorkbook(*this);
    if (FileHandler* files = app->fileHandler())
        files->released(*this);
    detach();
    app->notifyChanged();
}

void Workbook::detach() {
    for (const auto& s : sheets_)
        s->detach();
    sheets_.clear();
    app_ = nullptr;
}

} // namespace xl
