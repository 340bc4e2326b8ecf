#include "xl/model/Names.h"

#include "xl/core/Error.h"
#include "xl/formula/Parser.h"
#include "xl/formula/Printer.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/SheetNames.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace xl {

Name::Name(Workbook& book, const QString& name, Worksheet* scope)
    : book_(&book)
    , name_(name)
    , scope_(scope) {}

QString Name::name() const {
    return scope_ ? quoteSheetName(scope_->name()) + u'!' + name_ : name_;
}

// Definitions are kept in A1 notation as the file holds them; relative parts are relative to A1.
namespace {
const CellPos kDefinitionHost{1, 1};

// The host a name's R1C1 text is read and written at: the active cell, as the application uses it.
CellPos activeCellOf(const Workbook& book) {
    const Application& app = book.application();
    return app.activeWorkbook().get() == &book && app.activeSheet()
               ? app.activeSheet()->view().activeCell
               : kDefinitionHost;
}

// A definition written by the program, in A1 or R1C1 at `host`, as the A1 text the name keeps.
QString definitionText(Workbook& book, const QString& formulaText, formula::Notation notation,
                       CellPos host) {
    formula::ParseError error;
    const auto parsed =
        formula::parseFormula(formulaText, {notation, host, &book.calculation()}, &error);
    if (!parsed)
        fail(ErrorNumber::ApplicationDefined,
             u"\"%1\" is not a definition a name can hold: %2"_s.arg(formulaText, error.message));
    return formula::printFormula(*parsed, formula::Notation::A1, kDefinitionHost,
                                 &book.calculation())
        .mid(1);
}

// Tells the calculation that names of `scope`'s own (the workbook's where null) changed: names of
// one sheet name anew only for the formulas that may read them through that sheet.
void namesChanged(Workbook& book, const Worksheet* scope, const std::vector<QString>& names) {
    formula::Calculator& calculator = book.calculation().calculator();
    if (scope)
        calculator.localNamesChanged(formulaSheetId(*scope), names);
    else if (names.size() == 1)
        calculator.nameChanged(names.front());
    else
        calculator.namesChanged(names);
}
} // namespace

QString Name::refersTo() const {
    return u'=' + definition_;
}

QString Name::refersToR1C1() const {
    return formula::printFormula(*compiled(), formula::Notation::R1C1, activeCellOf(*book_),
                                 &book_->calculation());
}

void Name::setRefersTo(const QString& formula) {
    setDefinition(definitionText(*book_, formula, formula::Notation::A1, activeCellOf(*book_)));
}

void Name::setRefersToR1C1(const QString& formula) {
    setDefinition(definitionText(*book_, formula, formula::Notation::R1C1, activeCellOf(*book_)));
}

void Name::setDefinition(const QString& a1WithoutEquals) {
    book_->setSaved(false);
    book_->calculation().linkPending(); // what reads the name is linked to what it was
    // The same text names the same sheets, which still carry those names (a renamed or removed
    // sheet changes the text): nothing that reads the name has to be linked again, which after
    // every sheet edit would otherwise be every formula that uses a name.
    if (a1WithoutEquals == definition_ && compiled_)
        return;
    definition_ = a1WithoutEquals;
    compiled_.reset();
    namesChanged(*book_, scope_, {name_});
}

formula::FormulaPtr Name::compiled() const {
    if (!compiled_) {
        auto parsed = formula::parseFormula(
            definition_, {formula::Notation::A1, kDefinitionHost, &book_->calculation()});
        if (!parsed) {
            // A definition the engine cannot read (structured table or external references) is
            // kept as written: it prints as it stands, and formulas reading it keep their values.
            formula::FormulaBuilder kept;
            kept.addMissing();
            kept.keepText(definition_);
            parsed = std::move(kept).build();
        }
        compiled_ = std::make_shared<const formula::Formula>(std::move(*parsed));
    }
    return compiled_;
}

Range Name::refersToRange() const {
    const auto areas = parseReferenceList(definition_, *book_);
    if (!areas || areas->isEmpty())
        fail(ErrorNumber::ApplicationDefined,
             u"The name \"%1\" does not refer to a range."_s.arg(name_));
    Worksheet* sheet = areas->front().sheet;
    QVarLengthArray<Rect, 1> rects;
    for (const SheetArea& a : *areas) {
        if (a.sheet != sheet)
            fail(ErrorNumber::ApplicationDefined,
                 u"The name \"%1\" spans several sheets."_s.arg(name_));
        rects.append(a.area.rect());
    }
    return Range(sheet->shared_from_this(), rects);
}

void Name::deleteName() {
    book_->names().remove(*this);
}

bool Names::isValidName(const QString& name) {
    if (name.isEmpty() || name.size() > 255)
        return false;
    const QChar first = name[0];
    if (!(first.isLetter() || first == u'_' || first == u'\\'))
        return false;
    for (QChar c : name) {
        if (c.isSpace() || c.unicode() < 0x20)
            return false;
        if (QStringView(u"!\"#$%&'()*+,-/:;<=>@[]^`{|}~").contains(c))
            return false;
    }
    if (name.compare(u"R"_s, Qt::CaseInsensitive) == 0 ||
        name.compare(u"C"_s, Qt::CaseInsensitive) == 0)
        return false;
    // A name must not read as a cell reference in either notation.
    return !parseA1Area(name) && !parseR1C1Area(name, CellPos{1, 1});
}

bool Names::sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Name& Names::item(int index) {
    if (index < 1 || index > count())
        fail(ErrorNumber::SubscriptOutOfRange, u"There is no name number %1."_s.arg(index));
    return *names_[std::size_t(index - 1)];
}

Name& Names::item(const QString& name) {
    const auto q = splitSheetQualifier(name);
    Worksheet* scope = nullptr;
    if (q && !q->sheet.isEmpty()) {
        const auto sheet = book_.findSheet(q->sheet);
        if (!sheet)
            fail(ErrorNumber::ApplicationDefined, u"There is no name \"%1\"."_s.arg(name));
        scope = sheet.get();
    }
    Name* found = find(q && !q->sheet.isEmpty() ? q->rest : name, scope);
    if (!found)
        fail(ErrorNumber::ApplicationDefined, u"There is no name \"%1\"."_s.arg(name));
    return *found;
}

namespace {

// Each code point folded as the case-insensitive comparison of sameName() folds it, so that two
// names are the same name exactly when their keys are equal.
QString foldedKey(const QString& name) {
    // Most names (Japanese, or lower case) fold to themselves: then the name is its own key, and
    // every formula's name look-up costs no new string.
    const auto foldsToItself = [](QChar c) {
        return !c.isSurrogate() && QChar::toCaseFolded(char32_t(c.unicode())) == c.unicode();
    };
    if (std::all_of(name.begin(), name.end(), foldsToItself))
        return name;
    QString key;
    key.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i].unicode(), name[i + 1].unicode());
            ++i;
        }
        c = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            key.append(QChar(QChar::highSurrogate(c)));
            key.append(QChar(QChar::lowSurrogate(c)));
        } else {
            key.append(QChar(char16_t(c)));
        }
    }
    return key;
}

} // namespace

const std::vector<Name*>& Names::namesLike(const QString& name) {
    if (!indexCurrent_) {
        byFoldedName_.clear();
        for (const auto& n : names_)
            byFoldedName_[foldedKey(n->name_)].push_back(n.get());
        indexCurrent_ = true;
    }
    static const std::vector<Name*> none;
    const auto it = byFoldedName_.constFind(foldedKey(name));
    return it == byFoldedName_.cend() ? none : *it;
}

Name* Names::find(const QString& name, Worksheet* scope) {
    for (Name* n : namesLike(name))
        if (n->scope_ == scope && sameName(n->name_, name))
            return n;
    return nullptr;
}

Name* Names::resolve(const QString& name, const Worksheet* sheet) {
    Name* global = nullptr;
    for (Name* n : namesLike(name)) {
        if (!sameName(n->name_, name))
            continue;
        if (sheet && n->scope_ == sheet)
            return n;
        if (!n->scope_)
            global = n;
    }
    return global;
}

Name& Names::addParsed(const QString& name, Worksheet* scope, bool visible) {
    book_.calculation().linkPending();
    if (!isValidName(name))
        fail(ErrorNumber::ApplicationDefined, u"\"%1\" is not a valid name."_s.arg(name));
    Name* existing = find(name, scope);
    if (!existing) {
        names_.push_back(std::make_unique<Name>(book_, name, scope));
        existing = names_.back().get();
        if (indexCurrent_)
            byFoldedName_[foldedKey(name)].push_back(existing);
    }
    existing->visible_ = visible;
    book_.setSaved(false);
    return *existing;
}

namespace {
// "Sheet!Name" names a sheet's local name.
std::pair<QString, Worksheet*> scopeOf(Workbook& book, const QString& name) {
    const auto q = splitSheetQualifier(name);
    if (!q || q->sheet.isEmpty())
        return {name, nullptr};
    const auto sheet = book.findSheet(q->sheet);
    if (!sheet)
        fail(ErrorNumber::ApplicationDefined, u"There is no sheet \"%1\"."_s.arg(q->sheet));
    return {q->rest, sheet.get()};
}
} // namespace

Name& Names::add(const QString& name, const QString& refersTo, bool visible) {
    const auto [local, scope] = scopeOf(book_, name);
    Name& n = addParsed(local, scope, visible);
    n.setRefersTo(refersTo);
    return n;
}

Name& Names::addR1C1(const QString& name, const QString& refersToR1C1, bool visible) {
    const auto [local, scope] = scopeOf(book_, name);
    Name& n = addParsed(local, scope, visible);
    n.setRefersToR1C1(refersToR1C1);
    return n;
}

Name& Names::addDefinition(const QString& localName, Worksheet* scope, bool visible) {
    return addParsed(localName, scope, visible);
}

void Names::remove(Name& name) {
    book_.calculation().linkPending();
    const QString removed = name.name_;
    const Worksheet* scope = name.scope_;
    names_.erase(std::remove_if(names_.begin(), names_.end(),
                                [&](const auto& n) { return n.get() == &name; }),
                 names_.end());
    indexCurrent_ = false;
    book_.setSaved(false);
    namesChanged(book_, scope, {removed});
}

void Names::remove(const std::vector<Name*>& names) {
    book_.calculation().linkPending();
    if (names.empty())
        return;
    std::vector<QString> removed;
    removed.reserve(names.size());
    Worksheet* scope = names.front()->scope_;
    for (const Name* name : names) {
        removed.push_back(name->name_);
        if (name->scope_ != scope)
            scope = nullptr; // names of the workbook or of several sheets
    }
    std::vector<const Name*> doomed(names.begin(), names.end());
    std::sort(doomed.begin(), doomed.end());
    names_.erase(std::remove_if(names_.begin(), names_.end(),
                                [&](const auto& n) {
                                    return std::binary_search(doomed.begin(), doomed.end(),
                                                              n.get());
                                }),
                 names_.end());
    indexCurrent_ = false;
    book_.setSaved(false);
    namesChanged(book_, scope, removed);
}

void Names::removeScope(const Worksheet* scope) {
    // Removed as any names are, so that what read them is read again: through a name of a
    // removed sheet, it is #REF!.
    std::vector<Name*> local;
    for (const auto& n : names_)
        if (n->scope_ == scope)
            local.push_back(n.get());
    remove(local);
}

} // namespace xl
