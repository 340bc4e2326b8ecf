#pragma once

#include "xl/core/CellAddress.h"
#include "xl/formula/Formula.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace xl {

class Range;
class Workbook;
class Worksheet;

// A defined name: workbook-level, or local to one sheet. Its definition is a formula, usually a
// reference such as "='3.席次入力'!$C$19:$AA$36".
class Name {
public:
    Name(Workbook& book, const QString& name, Worksheet* scope);

    QString name() const; // as written, "Sheet1!Local" for a local name
    const QString& localName() const { return name_; }
    Worksheet* scope() const { return scope_; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    QString refersTo() const; // A1 form, with the leading "="
    QString refersToR1C1() const;
    void setRefersTo(const QString& formula);
    void setRefersToR1C1(const QString& formula);
    // The range the name refers to; fails with 1004 when it is not a reference.
    Range refersToRange() const;
    void deleteName();

    // For the engine's own layers: the definition as stored (A1 form without "=") and whether it
    // is a reference to areas that still exist.
    const QString& definition() const { return definition_; }
    void setDefinition(const QString& a1WithoutEquals);
    // The definition compiled for the formula engine; one that does not compile is a record that
    // keeps its text (formula::Formula::keptText).
    formula::FormulaPtr compiled() const;

private:
    friend class Names;
    Workbook* book_;
    QString name_;
    Worksheet* scope_;
    QString definition_;
    bool visible_ = true;
    mutable formula::FormulaPtr compiled_;
};

// The names of a workbook, workbook-level and local, in the order they were added.
class Names {
public:
    explicit Names(Workbook& book)
        : book_(book) {}

    int count() const { return static_cast<int>(names_.size()); }
    Name& item(int index); // 1-based
    // "Name" finds a workbook-level name, "Sheet!Name" a local one; fails with 1004 when absent.
    Name& item(const QString& name);
    Name* find(const QString& name, Worksheet* scope = nullptr);
    // The name as a formula on `sheet` sees it: the sheet's local name first, else the workbook's.
    Name* resolve(const QString& name, const Worksheet* sheet);
    // Adds a name, or gives an existing one of the same name and scope the new definition.
    Name& add(const QString& name, const QString& refersTo, bool visible = true);
    Name& addR1C1(const QString& name, const QString& refersToR1C1, bool visible = true);
    // A name with a definition already in stored form (for the file formats and sheet copies).
    Name& addDefinition(const QString& localName, Worksheet* scope, bool visible = true);
    void remove(Name& name);
    // Removes the names as one change: a formula that reads several of them is linked again once.
    void remove(const std::vector<Name*>& names);
    void removeScope(const Worksheet* scope); // the local names of a sheet that is deleted
    const std::vector<std::unique_ptr<Name>>& all() const { return names_; }

    static bool isValidName(const QString& name);
    static bool sameName(const QString& a, const QString& b);

private:
    Name& addParsed(const QString& name, Worksheet* scope, bool visible);
    // The names that sameName() equates with `name`, in the order they were added.
    const std::vector<Name*>& namesLike(const QString& name);
    Workbook& book_;
    std::vector<std::unique_ptr<Name>> names_;
    // names_ by folded name, kept while names are only added and built afresh after a removal:
    // every formula's dependencies look names up, and an event has a name per table block.
    QHash<QString, std::vector<Name*>> byFoldedName_;
    bool indexCurrent_ = false;
};

} // namespace xl
