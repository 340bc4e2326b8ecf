#include "xl/io/OwnPackage.h"

#include "xl/io/PackageNames.h"
#include "xl/io/XmlWriter.h"

namespace xl::io {

QByteArray extendedPropertiesPart() {
    XmlWriter w;
    w.declaration();
    w.start("Properties");
    w.attribute("xmlns", ns::extendedProperties);
    w.endStart();
    w.textElement("Application", u"Microsoft Excel");
    w.textElement("AppVersion", u"14.0300");
    w.end("Properties");
    return w.take();
}

bool isOwnExtendedProperties(QByteArrayView part) {
    static const QByteArray own = extendedPropertiesPart();
    return part == own;
}

} // namespace xl::io
