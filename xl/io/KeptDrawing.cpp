#include "xl/io/KeptDrawing.h"

#include "xl/core/XmlReader.h"
#include "xl/io/ByteSearch.h"

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {

bool isAnchor(const XmlReader& r) {
    return r.is("twoCellAnchor") || r.is("oneCellAnchor") || r.is("absoluteAnchor");
}

// Alternate content around whole anchors: the frames the application gives embedded objects
// and controls beside their legacy drawing. The shape model reads none of it.
bool isAlternateAnchors(const XmlReader& r) {
    return r.is("AlternateContent");
}

// An anchor of a chart, SmartArt or other graphic frame, or of ink, which the shape model does
// not hold. Only the anchor's own object counts: shapes in a group and the fallback of
// alternate content are read into the model, and must not come back twice.
bool holdsUnmodelledContent(const QByteArray& anchor, const QByteArray& anchorName,
                            const QString& part) {
    XmlReader r(anchor, part);
    r.enterRoot(anchorName.constData());
    bool unmodelled = false;
    while (r.nextChild()) {
        unmodelled = unmodelled || r.is("graphicFrame") || r.is("contentPart");
        r.skip();
    }
    return unmodelled;
}

// Most drawings hold shapes and pictures only. A part whose bytes never spell either element
// (an element's name cannot be written with character references) has no anchor to keep; a
// UTF-16 part is walked, since its bytes spell names otherwise.
bool mayHoldUnmodelledContent(const QByteArray& drawingXml) {
    const bool utf16 = drawingXml.startsWith("\xFF\xFE") || drawingXml.startsWith("\xFE\xFF");
    return utf16 ||
           containsAnyWord(drawingXml, {"graphicFrame", "contentPart", "AlternateContent"});
}

QByteArray quoted(const QString& id) {
    return '"' + id.toUtf8() + '"';
}

// A relationship target written relative to the folder of `sourcePart`.
QString relativeTo(const QString& sourcePart, const QString& targetPart) {
    const QString folder = sourcePart.left(sourcePart.lastIndexOf(u'/') + 1);
    if (targetPart.startsWith(folder))
        return targetPart.mid(folder.size());
    return u'/' + targetPart;
}

} // namespace

void keepUnmodelledAnchors(const QByteArray& drawingXml, const QString& drawingPart,
                           const Relationships& drawingRels, KeptContent& kept,
                           const std::function<void(const QString& part)>& keepPart) {
    if (!mayHoldUnmodelledContent(drawingXml))
        return;
    XmlReader r(drawingXml, drawingPart);
    r.enterRoot("wsDr");
    std::size_t place = 0; // of the anchor among all the drawing's anchors
    while (r.nextChild()) {
        const bool alternate = isAlternateAnchors(r);
        if (!alternate && !isAnchor(r)) {
            r.skip();
            continue;
        }
        const QByteArray name = r.name().toByteArray();
        QByteArray anchor = r.capture();
        if (!alternate && !holdsUnmodelledContent(anchor, name, drawingPart)) {
            ++place;
            continue;
        }
        kept.drawingAnchorPlaces.push_back(place++);
        for (const Relationship& rel : drawingRels.all()) {
            if (!anchor.contains(quoted(rel.id)))
                continue;
            const bool known =
                std::any_of(kept.drawingRelationships.begin(), kept.drawingRelationships.end(),
                            [&](const KeptRelationship& k) { return k.id == rel.id; });
            if (known)
                continue;
            if (rel.external) {
                kept.drawingRelationships.push_back({rel.id, rel.type, rel.target, true});
                continue;
            }
            const QString target = resolvePartName(drawingPart, rel.target);
            if (target.isEmpty())
                continue;
            kept.drawingRelationships.push_back({rel.id, rel.type, target, false});
            keepPart(target);
        }
        kept.drawingAnchors.push_back(std::move(anchor));
    }
}

void addKeptAnchors(QByteArray& drawingXml, const QString& drawingPart, const KeptContent& kept,
                    Relationships& drawingRels) {
    if (kept.drawingAnchors.empty())
        return;
    // The ids are given anew (the engine's pictures number theirs from rId1): first to markers,
    // then to the new ids, so that no id is replaced twice.
    std::vector<QByteArray> anchors = kept.drawingAnchors;
    std::vector<QString> newIds;
    for (std::size_t i = 0; i < kept.drawingRelationships.size(); ++i) {
        const KeptRelationship& k = kept.drawingRelationships[i];
        for (QByteArray& anchor : anchors)
            anchor.replace(quoted(k.id), "\"\x01" + QByteArray::number(qulonglong(i)) + "\x01\"");
        newIds.push_back(drawingRels.add(
            k.type, k.external ? k.target : relativeTo(drawingPart, k.target), k.external));
    }
    for (QByteArray& anchor : anchors)
        for (std::size_t i = 0; i < newIds.size(); ++i)
            anchor.replace("\"\x01" + QByteArray::number(qulonglong(i)) + "\x01\"",
                           quoted(newIds[i]));

    // Into the root element, each at its place among the engine's own anchors, so that what lay
    // in front of a chart still does. (The engine writes its anchors as the root's children, and
    // escapes every "<" of their text.)
    const qsizetype close = drawingXml.lastIndexOf("</");
    const qsizetype emptyEnd = drawingXml.lastIndexOf("/>");
    if (close >= 0 && close > emptyEnd) {
        std::vector<qsizetype> starts;
        for (qsizetype at = drawingXml.indexOf("<xdr:twoCellAnchor"); at >= 0 && at < close;
             at = drawingXml.indexOf("<xdr:twoCellAnchor", at + 1))
            starts.push_back(at);
        starts.push_back(close);
        QByteArray merged = drawingXml.left(starts.front());
        std::size_t next = 0, placed = 0;
        // The kept anchors whose places come before the next of the engine's.
        const auto keptBefore = [&] {
            for (; next < anchors.size() && next < kept.drawingAnchorPlaces.size() &&
                   kept.drawingAnchorPlaces[next] <= placed;
                 ++next, ++placed)
                merged += anchors[next];
        };
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            keptBefore();
            merged += drawingXml.mid(starts[i], starts[i + 1] - starts[i]);
            ++placed;
        }
        for (; next < anchors.size(); ++next)
            merged += anchors[next];
        merged += drawingXml.mid(close);
        drawingXml = std::move(merged);
        return;
    }
    QByteArray anchorsText;
    for (const QByteArray& anchor : anchors)
        anchorsText += anchor;
    // An empty root "<xdr:wsDr …/>": opened and closed around the anchors.
    const qsizetype start = drawingXml.indexOf('<', drawingXml.indexOf("?>") + 2);
    qsizetype nameEnd = start + 1;
    while (nameEnd < drawingXml.size() && drawingXml[nameEnd] != ' ' &&
           drawingXml[nameEnd] != '/' && drawingXml[nameEnd] != '>' && drawingXml[nameEnd] != '\n')
        ++nameEnd;
    const QByteArray rootName = drawingXml.mid(start + 1, nameEnd - start - 1);
    drawingXml.replace(emptyEnd, 2, ">" + anchorsText + "</" + rootName + ">");
}

} // namespace xl::io
