#pragma once

// Two .xlsx packages compared part by part after inflating: the parts' names in the archive's
// order, then each part's bytes. The core properties' times are those of each save and are left
// out of the comparison. For test programs that link xl_io.

#include "xl/io/ZipReader.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testsupport {

// A part's bytes as the comparison takes them.
inline QByteArray comparablePart(const QString& name, QByteArray bytes) {
    if (name == QStringLiteral("docProps/core.xml")) {
        static const QRegularExpression times(
            QStringLiteral("(<dcterms:(created|modified)[^>]*>)[^<]*"));
        return QString::fromUtf8(bytes).replace(times, QStringLiteral("\\1")).toUtf8();
    }
    return bytes;
}

// What differs between the packages `a` and `b`: "names" when their part names or order differ,
// then the name of every part whose bytes differ. Empty when they are the same.
inline QStringList differingParts(const QByteArray& a, const QByteArray& b) {
    xl::io::ZipReader left(a);
    xl::io::ZipReader right(b);
    QStringList differ;
    if (left.names() != right.names())
        differ << QStringLiteral("names: ") + left.names().join(u' ') + QStringLiteral(" / ") +
                      right.names().join(u' ');
    for (const QString& name : left.names())
        if (right.contains(name) &&
            comparablePart(name, left.read(name)) != comparablePart(name, right.read(name)))
            differ << name;
    return differ;
}

} // namespace testsupport
