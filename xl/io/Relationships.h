#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace xl::io {

struct Relationship {
    QString id;
    QString type;
    QString target;
    bool external = false;
};

// A part's relationships (its "_rels/<name>.rels" part).
class Relationships {
public:
    // `partName` names the relationships part in errors ("_rels/.rels").
    static Relationships parse(const QByteArray& xml, const QString& partName);
    QByteArray toXml() const;

    // Adds a relationship under the first free id "rIdN" and returns the id.
    QString add(const QString& type, const QString& target, bool external = false);
    void addWithId(const Relationship& r);
    const Relationship* byId(const QString& id) const;
    const Relationship* firstOfType(const QString& type) const;
    const std::vector<Relationship>& all() const { return items_; }
    bool isEmpty() const { return items_.empty(); }

private:
    void append(Relationship r);

    std::vector<Relationship> items_;
    QHash<QString, std::size_t> indexById_; // the first of each id: lookups stay cheap for many
};

// The package path of a relationship's target, resolved against the folder of its source part
// ("xl/workbook.xml" + "worksheets/sheet1.xml" = "xl/worksheets/sheet1.xml"); empty when it
// would leave the package.
QString resolvePartName(const QString& sourcePart, const QString& target);
// The same for a part the workbook cannot do without: a target that would leave the package is
// an error that names it.
QString requirePartName(const QString& sourcePart, const QString& target);
// The relationships part of a part: "xl/_rels/workbook.xml.rels".
QString relationshipsPartOf(const QString& part);

} // namespace xl::io
