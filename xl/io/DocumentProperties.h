#pragma once

// The package's document properties: the core ones (docProps/core.xml: title, author, times …)
// and the extended ones (docProps/app.xml: company, manager …). The writer makes both parts anew
// at every save, from what the workbook kept of the file's (its kept elements under
// "coreProperties/…" and "extendedProperties/…"): the title, subject, author, keywords,
// comments, category, status, language and the time of making stay as the file has them, the
// last author and the time of the change are the save's; of the extended properties the
// template, manager, company and hyperlink base stay, and the rest (the application's
// statistics and lists of parts) is written as the writer writes it.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <map>

namespace xl::io {

using KeptElements = std::map<QString, QByteArray>;

// What `xml`, a core or an extended properties part, holds that a save keeps, into `kept`.
// A damaged part keeps nothing.
void readCoreProperties(const QByteArray& xml, const QString& part, KeptElements& kept);
void readExtendedProperties(const QByteArray& xml, const QString& part, KeptElements& kept);

// The parts the writer writes: `user` the last author (and the author of a workbook that names
// none), `now` the time of the save.
QByteArray corePropertiesPart(const KeptElements& kept, const QString& user, const QDateTime& now);
QByteArray extendedPropertiesPart(const KeptElements& kept);

} // namespace xl::io
