#include "xl/model/WorkbookCalculation.h"

#include "xl/core/Error.h"
#include "xl/formula/Parser.h"
#include "xl/formula/Printer.h"
#include "xl/formula/ReferenceAdjuster.h"
#include "xl/formula/Syntax.h"
#include "xl/formula/VolatileReaders.h"
#include "xl/model/Application.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

using namespace Qt::StringLiterals;

namespace xl {

formula::SheetId formulaSheetId(const Worksheet& sheet) {
    return static_cast<formula::SheetId>(sheet.id());
}

WorkbookCalculation::WorkbookCalculation(Workbook& book)
    : book_(book)
    , calculator_(*this, *this) {}

WorkbookCalculation::~WorkbookCalculation() = default;

Worksheet* WorkbookCalculation::sheetOf(formula::SheetId id) const {
    if (id < 0)
        return nullptr;
    const auto& sheets = book_.sheets();
    std::size_t& place = sheetPlaces_[std::size_t(id) % kSheetPlaces];
    if (place < sheets.size() && sheets[place]->id() == static_cast<std::uint32_t>(id))
        return sheets[place].get();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i]->id() == static_cast<std::uint32_t>(id)) {
            place = i;
            return sheets[i].get();
        }
    }
    return nullptr;
}

namespace {

using SeenSheets = std::vector<std::pair<QString, std::optional<formula::SheetId>>>;

// The workbook's sheet directory as a parse sees it, noting each sheet name looked up and the
// answer.
class RecordingDirectory final : public formula::SheetDirectory {
public:
    RecordingDirectory(const formula::SheetDirectory& directory, SeenSheets& seen)
        : directory_(directory)
        , seen_(seen) {}
    std::optional<formula::SheetId> findSheet(QStringView name) const override {
        const auto id = directory_.findSheet(name);
        seen_.emplace_back(name.toString(), id);
        return id;
    }
    std::optional<QString> sheetName(formula::SheetId sheet) const override {
        return directory_.sheetName(sheet);
    }

private:
    const formula::SheetDirectory& directory_;
    SeenSheets& seen_;
};

constexpr qsizetype kMaxCompiledTexts = 100'000;
constexpr std::size_t kMaxShapes = 25'000; // layout hashes, of four shapes each
// A layout keeps its text's tokens (some kilobytes); a generated sheet writes tens of layouts.
constexpr std::size_t kMaxLayouts = 1'024;

// A hash of the text without its digits, capitals and "$": texts of one layout whose references
// differ mostly share it. Only a guess at a shape: formula::keyByShape checks the layout.
std::size_t layoutHash(QStringView text) {
    // The characters left out, by their ASCII codes: a look-up rather than three comparisons.
    static constexpr auto kLeftOut = [] {
        std::array<bool, 128> out{};
        for (char16_t u = u'0'; u <= u'9'; ++u)
            out[u] = true;
        for (char16_t u = u'A'; u <= u'Z'; ++u)
            out[u] = true;
        out[u'$'] = true;
        return out;
    }();
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < kLeftOut.size() && kLeftOut[u])
            continue;
        h = (h ^ u) * 0x100000001b3u;
    }
    return std::size_t(h);
}

} // namespace

const WorkbookCalculation::CompiledText*
WorkbookCalculation::compiledBefore(const CompiledTexts& texts, const QString& key) const {
    const auto it = texts.constFind(key);
    if (it == texts.cend() || !sheetsUnchanged(it->sheets))
        return nullptr;
    return &*it;
}

bool WorkbookCalculation::sheetsUnchanged(
    const std::vector<std::pair<QString, std::optional<formula::SheetId>>>& sheets) const {
    for (const auto& [name, id] : sheets)
        if (findSheet(name) != id)
            return false;
    return true;
}

void WorkbookCalculation::remember(CompiledTexts& texts, const QString& key,
                                   CompiledText compiled) {
    if (texts.size() >= kMaxCompiledTexts)
        texts.clear();
    texts.insert(key, std::move(compiled));
}

namespace {

// A file's formula texts come without the "=" that a program's come with.
QStringView cellFreeKey(const QString& text) {
    return text.startsWith(u'=') ? QStringView(text).sliced(1) : QStringView(text);
}

[[noreturn]] void failInvalid(const QString& text, const formula::ParseError& error) {
    fail(ErrorNumber::ApplicationDefined,
         u"The formula \"%1\" is not valid: %2"_s.arg(text, error.message));
}

} // namespace

std::uint32_t WorkbookCalculation::compile(const QString& text, formula::Notation notation,
                                           const Worksheet& sheet, CellPos host) {
    (void)sheet;
    if (notation == formula::Notation::R1C1) {
        if (const CompiledText* before = compiledBefore(compiledR1C1_, text))
            return before->id;
        if (const std::uint32_t id = compiledCellFreeA1(text))
            return id;
        return compileAnew(text, notation, host);
    }
    const std::uint32_t id = compileAnew(text, notation, host);
    if (table_.at(id)->areas().empty()) {
        const QStringView key = cellFreeKey(text);
        remember(compiledCellFree_,
                 key.size() == text.size() ? text : QString(key.data(), key.size()), {id, {}});
    }
    return id;
}

std::uint32_t WorkbookCalculation::compileAnew(const QString& text, formula::Notation notation,
                                               CellPos host) {
    const bool r1c1 = notation == formula::Notation::R1C1;
    const std::size_t laidOut = layoutHash(text); // the shape's and the layout's key
    // A1 text laid out as one compiled before, most often the same formula with its references
    // moved along: its key without splitting it, and the record of that key.
    formula::FormulaShape* shape = nullptr; // the one the text takes once split
    if (!r1c1) {
        if (shapes_.size() >= kMaxShapes)
            shapes_.clear();
        RecentShapes& recent = shapes_[laidOut];
        for (formula::FormulaShape& tried : recent.shapes)
            if (formula::keyByShape(text, tried, host, hostFreeKey_)) {
                if (const CompiledText* before = compiledBefore(compiledA1_, hostFreeKey_))
                    return before->id;
                shape = &tried; // a key not compiled yet: the text keeps this shape
                break;
            }
        if (!shape) {
            shape = &recent.shapes[recent.next];
            recent.next = std::uint8_t((recent.next + 1) % recent.shapes.size());
        }
    }
    // Text laid out as one parsed before, with other numbers, names and references in its
    // places: that record with them, not parsed (R1C1 text not split either). A1 text is read
    // so only where the layout holds no cells: a file's blocks write their formulas with each
    // block's own name and numbers, which no key finds again, while a text with cells is most
    // often one compiled before with its cells moved along, found by its key once split.
    ParsedLayouts& layouts = r1c1 ? layouts_ : layoutsA1_;
    if (layouts.size() >= kMaxLayouts)
        layouts.clear();
    ParsedLayout* layout = &layouts[laidOut];
    if ((r1c1 || layout->layout.own.areas.empty()) && sheetsUnchanged(layout->sheets))
        if (std::optional<formula::Formula> alike =
                formula::recordByText(text, layout->layout, host, notation)) {
            return r1c1 ? rememberR1C1(text, std::move(*alike), layout->sheets)
                        : rememberA1(false, std::move(*alike), layout->sheets);
        }
    formula::ParseError error;
    if (!formula::tokenizeFormula(text, notation, tokens_, &error))
        failInvalid(text, error);
    // A1 text compiled before at another host, its references as far from it: its record.
    const bool keyed = !r1c1 && formula::hostFreeKey(text, tokens_, host, hostFreeKey_);
    if (keyed && shape)
        formula::shapeOf(text, tokens_, *shape);
    if (keyed)
        if (const CompiledText* before = compiledBefore(compiledA1_, hostFreeKey_))
            return before->id;
    // Split as one parsed before (where the text was not read in its places alike).
    if (sheetsUnchanged(layout->sheets))
        if (std::optional<formula::Formula> alike =
                formula::recordByLayout(tokens_, layout->layout, host, notation)) {
            if (r1c1)
                return rememberR1C1(text, std::move(*alike), layout->sheets);
            return rememberA1(keyed, std::move(*alike), layout->sheets);
        }
    SeenSheets seen;
    const RecordingDirectory directory(*this, seen);
    std::optional<formula::Formula> parsed =
        formula::parseTokens(tokens_, {notation, host, &directory}, &error);
    if (!parsed)
        failInvalid(text, error);
    const std::uint32_t id = table_.intern(std::move(*parsed));
    formula::keepLayout(text, tokens_, table_.at(id), layout->layout);
    layout->sheets = seen;
    if (r1c1)
        remember(compiledR1C1_, text, {id, std::move(seen)});
    else if (keyed) // a copy of its own, so that the buffer keeps its room for the next key
        remember(compiledA1_, QString(hostFreeKey_.constData(), hostFreeKey_.size()),
                 {id, std::move(seen)});
    return id;
}

std::uint32_t WorkbookCalculation::compiledCellFreeA1(const QString& text) {
    const QStringView key = cellFreeKey(text);
    const CompiledText* a1 =
        compiledBefore(compiledCellFree_, QString::fromRawData(key.data(), key.size()));
    if (!a1)
        return 0;
    // The notations split a text alike but for the references they read, which begin with R or
    // C in R1C1: where none begins, nor a sheet's name ("!") is looked up, the text parses to the
    // same record in both (an R or C of a name or a string is passed over, or taken for one).
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t u = key[i].unicode();
        if (u == u'!')
            return 0;
        if ((u == u'R' || u == u'r' || u == u'C' || u == u'c') &&
            formula::scanR1C1Reference(key.sliced(i)) > 0)
            return 0;
    }
    const std::uint32_t id = a1->id;
    remember(compiledR1C1_, text, {id, {}});
    return id;
}

std::uint32_t WorkbookCalculation::rememberR1C1(const QString& text, formula::Formula record,
                                                const SeenSheets& sheets) {
    const std::uint32_t id = table_.intern(std::move(record));
    remember(compiledR1C1_, text, {id, sheets});
    return id;
}

std::uint32_t WorkbookCalculation::rememberA1(bool keyed, formula::Formula record,
                                              const SeenSheets& sheets) {
    const std::uint32_t id = table_.intern(std::move(record));
    if (keyed)
        remember(compiledA1_, QString(hostFreeKey_.constData(), hostFreeKey_.size()), {id, sheets});
    return id;
}

std::uint32_t WorkbookCalculation::keepUncompiled(const QString& text) {
    formula::FormulaBuilder b;
    b.addMissing();
    b.keepText(text);
    return table_.intern(std::move(b).build());
}

std::uint32_t WorkbookCalculation::arrayMaster(std::uint32_t id, int rows, int columns) {
    return table_.intern(formula::asArrayMaster(*table_.at(id), rows, columns));
}

std::uint32_t WorkbookCalculation::arrayMember(int row, int column, int rows, int columns) {
    return table_.intern(formula::arrayMemberRecord(row, column, {rows, columns, true}));
}

QString WorkbookCalculation::print(std::uint32_t id, formula::Notation notation,
                                   CellPos host) const {
    return formula::printFormula(*table_.at(id), notation, host, this);
}

std::uint32_t WorkbookCalculation::import(const WorkbookCalculation& from, std::uint32_t id) {
    if (&from == this)
        return id;
    return table_.intern(formula::rebindSheets(*from.table_.at(id), from, *this));
}

Value WorkbookCalculation::value(const Worksheet& sheet, int row, int column) {
    return calculator().value(formulaSheetId(sheet), CellPos{row, column});
}

std::uint32_t WorkbookCalculation::keepPending(const Worksheet& sheet, int row, int column,
                                               QStringView text, bool callsVolatile) {
    pending_.push_back({sheet.id(), row, column, std::uint32_t(pendingTexts_.size()),
                        std::uint32_t(text.size()), callsVolatile});
    pendingTexts_.append(text);
    volatilePending_ = volatilePending_ || callsVolatile;
    return std::uint32_t(pending_.size() - 1);
}

void WorkbookCalculation::keepPendingShared(const Worksheet& sheet, int row, int column,
                                            std::uint32_t master) {
    pending_.push_back(
        {sheet.id(), row, column, master, kSharedCell, pending_[master].callsVolatile});
}

void WorkbookCalculation::armPending() {
    pendingAllowed_ = false;
    armed_ = !pending_.empty();
    // The reader keeps a sheet's formulas one after another: one count a run.
    waitingOn_.clear();
    for (std::size_t i = 0; i < pending_.size();) {
        const std::uint32_t sheet = pending_[i].sheet;
        const std::size_t start = i;
        while (i < pending_.size() && pending_[i].sheet == sheet)
            ++i;
        waitingOn_[sheet] += i - start;
    }
    for (const auto& sheet : book_.sheets())
        sheet->setFormulasPending(armed_);
}

void WorkbookCalculation::linkPending() {
    if (!armed_)
        return;
    // Linked as a file's formulas are: every formula dirty meanwhile, so that linking marks no
    // dependents; then the stored values kept again (nothing was computed since the reading but
    // what depends on a volatile formula, which stays dirty).
    calculator_.markAllDirty();
    linkWhere([](const PendingFormula&) { return true; });
    calculator_.keepStoredValues();
}

bool WorkbookCalculation::computeVolatileAlone() {
    // Formulas linked as the file was read (arrays, unknown functions) are not looked through.
    if (!armed_ || pendingStale_ || calculator_.graph().formulaCount() > 0)
        return false;
    std::vector<formula::WaitingFormula> waiting;
    waiting.reserve(pending_.size());
    for (const PendingFormula& p : pending_) {
        const bool shared = p.length == kSharedCell;
        waiting.push_back(
            {formula::SheetId(p.sheet), CellPos{p.row, p.column},
             shared ? QStringView() : QStringView(pendingTexts_).sliced(p.text, p.length),
             shared ? int(p.text) : -1, p.callsVolatile});
    }
    const std::vector<char> readers = formula::readersOfVolatile(waiting, *this, *this);
    // Nothing else is linked: every formula linked here is dirty until keepStoredValues.
    linkWhere([&](const PendingFormula& p) { return readers[std::size_t(&p - pending_.data())]; });
    keepAndRecalculateLinked();
    volatilePending_ = false;
    return true;
}

bool WorkbookCalculation::hasPendingOn(const Worksheet& sheet) const {
    const auto waiting = waitingOn_.find(sheet.id());
    return armed_ && waiting != waitingOn_.end() && waiting->second > 0;
}

void WorkbookCalculation::linkPendingOn(const Worksheet& sheet) {
    if (!armed_)
        return;
    calculator_.markAllDirty();
    linkWhere([&](const PendingFormula& p) { return p.sheet == sheet.id(); });
    keepAndRecalculateLinked();
}

void WorkbookCalculation::keepAndRecalculateLinked() {
    // The formulas still waiting keep their stored values, which are current: what is computed
    // reads them as they are, without linking them.
    const bool armed = std::exchange(armed_, false);
    for (const auto& sheet : book_.sheets())
        sheet->setFormulasPending(false);
    calculator_.keepStoredValues();
    calculator_.recalculateAll();
    armed_ = armed;
    markSheetsPending();
}

void WorkbookCalculation::markSheetsPending() {
    for (const auto& sheet : book_.sheets())
        sheet->setFormulasPending(hasPendingOn(*sheet));
}

std::uint32_t WorkbookCalculation::pendingRecord(std::size_t i, Worksheet* sheet) {
    const PendingFormula& p = pending_[i];
    if (p.length == kSharedCell) {
        const PendingFormula& master = pending_[p.text];
        return pendingRecord(
            p.text, master.sheet == p.sheet ? sheet : sheetOf(formula::SheetId(master.sheet)));
    }
    if (pendingRecords_[i])
        return pendingRecords_[i];
    if (!sheet)
        return 0;
    const QString text = pendingTexts_.sliced(p.text, p.length);
    std::uint32_t record = 0;
    try {
        record = compile(text, formula::Notation::A1, *sheet, CellPos{p.row, p.column});
        if (const formula::Formula& f = *table_.at(record); f.callsUnknownFunction())
            for (int n = 0; n < f.nodeCount(); ++n)
                if (f.node(n).kind == formula::NodeKind::Function &&
                    f.node(n).function == formula::FunctionId::Unknown)
                    unknownFunctions_.insert(f.text(f.node(n)).toUpper());
    } catch (const Error&) {
        record = keepUncompiled(text.trimmed());
        ++keptUncompiled_;
    }
    pendingRecords_[i] = record;
    return record;
}

void WorkbookCalculation::linkWhere(const std::function<bool(const PendingFormula&)>& chosen) {
    // Linking changes nothing a saved part holds: the cells' revisions are taken back after it.
    armed_ = false;
    std::vector<std::pair<Worksheet*, std::uint64_t>> revisions;
    for (const auto& sheet : book_.sheets()) {
        sheet->setFormulasPending(false);
        revisions.emplace_back(sheet.get(), sheet->storedCells().revision());
    }
    pendingRecords_.resize(pending_.size(), 0);
    bool remaining = false;
    // The reader keeps a sheet's formulas one after another: its sheet looked up once a run.
    std::uint32_t lastSheetId = 0;
    Worksheet* lastSheet = nullptr;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        PendingFormula& p = pending_[i];
        if (p.linked)
            continue;
        if (!chosen(p)) {
            remaining = true;
            continue;
        }
        p.linked = true;
        --waitingOn_[p.sheet];
        if (!lastSheet || p.sheet != lastSheetId) {
            lastSheetId = p.sheet;
            lastSheet = sheetOf(formula::SheetId(p.sheet));
        }
        Worksheet* sheet = lastSheet;
        if (const std::uint32_t record = sheet ? pendingRecord(i, sheet) : 0)
            sheet->linkPendingFormula(p.row, p.column, record);
    }
    for (const auto& [sheet, revision] : revisions)
        sheet->keepCellsRevision(revision);
    armed_ = remaining;
    if (remaining) {
        markSheetsPending();
        return;
    }
    pending_ = {};
    waitingOn_.clear();
    pendingTexts_ = QString();
    pendingRecords_ = {};
    volatilePending_ = false;
    // What reading would have said of them, said now.
    if (keptUncompiled_)
        book_.openWarnings()
            << u"%1 formulas (table or external references) are kept as written but not computed; their cells keep the values the file gives."_s
                   .arg(keptUncompiled_);
    if (!unknownFunctions_.empty())
        book_.openWarnings()
            << u"Formulas calling %1 are not computed; their cells keep the values the file gives."_s
                   .arg(QStringList(unknownFunctions_.begin(), unknownFunctions_.end())
                            .join(u", "_s));
    keptUncompiled_ = 0;
    unknownFunctions_.clear();
}

std::optional<formula::SheetId> WorkbookCalculation::findSheet(QStringView name) const {
    if (auto sheet = book_.findSheet(name.toString()))
        return formulaSheetId(*sheet);
    return std::nullopt;
}

std::optional<QString> WorkbookCalculation::sheetName(formula::SheetId sheet) const {
    if (Worksheet* s = sheetOf(sheet))
        return s->name();
    return std::nullopt;
}

bool WorkbookCalculation::hasSheet(formula::SheetId sheet) const {
    return sheetOf(sheet) != nullptr;
}

Value WorkbookCalculation::cellValue(formula::SheetId sheet, CellPos cell) {
    Worksheet* s = sheetOf(sheet);
    if (!s)
        return Value(ErrorValue::Ref);
    const Cell* c = std::as_const(*s).cellStore().find(cell.row, cell.column);
    return c ? c->value : Value();
}

void WorkbookCalculation::forEachValue(formula::SheetId sheet, const Rect& rect,
                                       const CellVisitor& visit) {
    Worksheet* s = sheetOf(sheet);
    if (!s)
        return;
    const CellStore& cells = std::as_const(*s).cellStore();
    for (int r = cells.nextRow(rect.top, rect.bottom); r != 0;
         r = r < rect.bottom ? cells.nextRow(r + 1, rect.bottom) : 0) {
        const Row& row = *cells.row(r);
        for (auto it = CellStore::lowerBound(row, rect.left);
             it != row.cells.end() && it->column <= rect.right; ++it)
            if (!it->value.isEmpty() && !visit(CellPos{r, it->column}, it->value))
                return;
    }
}

std::optional<Rect> WorkbookCalculation::usedArea(formula::SheetId sheet) {
    Worksheet* s = sheetOf(sheet);
    return s ? s->cellStore().extent() : std::nullopt;
}

formula::FormulaPtr WorkbookCalculation::definedName(QStringView name, formula::SheetId qualifier,
                                                     formula::SheetId hostSheet) const {
    Names& names = book_.names();
    Name* found = qualifier != formula::kThisSheet
                      ? names.find(name.toString(), sheetOf(qualifier))
                      : names.resolve(name.toString(), sheetOf(hostSheet));
    if (!found && qualifier != formula::kThisSheet)
        found = names.find(name.toString(), nullptr);
    return found ? found->compiled() : nullptr;
}

std::vector<formula::SheetId> WorkbookCalculation::sheetsFromTo(formula::SheetId first,
                                                                formula::SheetId last) const {
    std::vector<formula::SheetId> span;
    bool inside = false;
    for (const auto& sheet : book_.sheets()) {
        const formula::SheetId id = formulaSheetId(*sheet);
        const bool end = id == first || id == last;
        if (inside || end)
            span.push_back(id);
        if (end && (inside || first == last))
            return span;
        inside = inside || end;
    }
    return {}; // an end is gone
}

std::optional<QString> WorkbookCalculation::phonetic(formula::SheetId sheet, CellPos cell) {
    const Worksheet* s = sheetOf(sheet);
    return s ? phoneticReading(*s, cell) : std::nullopt;
}

QDateTime WorkbookCalculation::now() {
    return book_.application().now();
}

bool WorkbookCalculation::date1904() const {
    return book_.date1904();
}

formula::FormulaPtr WorkbookCalculation::formulaAt(formula::SheetId sheet, CellPos cell) const {
    Worksheet* s = sheetOf(sheet);
    const Cell* c = s ? std::as_const(*s).cellStore().find(cell.row, cell.column) : nullptr;
    return c && c->formula ? table_.at(c->formula) : nullptr;
}

void WorkbookCalculation::storeResult(formula::SheetId sheet, CellPos cell, const Value& value) {
    // A result equal to the one stored changes nothing of the sheet (nor of its saved part).
    Worksheet* s = sheetOf(sheet);
    const Cell* c = s ? std::as_const(*s).cellStore().find(cell.row, cell.column) : nullptr;
    if (c && !sameStoredValue(c->value, value))
        s->cellStore().find(cell.row, cell.column)->value = value;
}

} // namespace xl
