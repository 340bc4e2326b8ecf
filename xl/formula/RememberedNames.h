#pragma once

// A NameResolver that asks another for each name's definition once and answers again from what
// it was told, for as long as the definitions cannot change: the pattern cache collects thousands
// of records reading the same few names while a workbook is read, and finding a name in the
// workbook costs far more than finding it here. Forgotten with forget(), which the cache calls
// whenever it forgets its patterns (a name it asked or the tab order changed).

#include "xl/formula/Dependencies.h"
#include "xl/formula/EvaluationContext.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <unordered_map>

namespace xl::formula {

class RememberedNames final : public NameResolver {
public:
    // `names` answers what is not remembered; it must outlive the calls until forget().
    void use(const NameResolver& names) { names_ = &names; }
    void forget() {
        definitions_.clear();
        askedKeys_.clear();
    }
    // Whether a name of this key (nameKey) was asked since forget(): what was collected since
    // then may read its definition only if so.
    bool asked(const QString& key) const { return askedKeys_.contains(key); }

    FormulaPtr definedName(QStringView name, SheetId qualifier, SheetId hostSheet) const override {
        const UseView use{name, qualifier, hostSheet};
        if (const auto it = definitions_.find(use); it != definitions_.end())
            return it->second;
        FormulaPtr definition = names_->definedName(name, qualifier, hostSheet);
        definitions_.emplace(Use{name.toString(), qualifier, hostSheet}, definition);
        askedKeys_.insert(nameKey(name));
        return definition;
    }
    std::vector<SheetId> sheetsFromTo(SheetId first, SheetId last) const override {
        return names_->sheetsFromTo(first, last);
    }

private:
    // A name as written (the resolver decides how spellings compare), where it is written.
    struct Use {
        QString name;
        SheetId qualifier;
        SheetId hostSheet;
    };
    struct UseView {
        QStringView name;
        SheetId qualifier;
        SheetId hostSheet;
    };
    // Looks up a Use by a UseView, without copying the name.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const UseView& u) const {
            return qHash(u.name, std::size_t(u.qualifier) * 31 + std::size_t(u.hostSheet));
        }
        std::size_t operator()(const Use& u) const {
            return (*this)(UseView{u.name, u.qualifier, u.hostSheet});
        }
    };
    struct Equal {
        using is_transparent = void;
        static UseView view(const Use& u) { return {u.name, u.qualifier, u.hostSheet}; }
        static UseView view(const UseView& u) { return u; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            const UseView x = view(a), y = view(b);
            return x.qualifier == y.qualifier && x.hostSheet == y.hostSheet && x.name == y.name;
        }
    };

    const NameResolver* names_ = nullptr;
    mutable std::unordered_map<Use, FormulaPtr, Hash, Equal> definitions_;
    mutable QSet<QString> askedKeys_;
};

} // namespace xl::formula
