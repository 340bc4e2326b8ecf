#include "xl/io/OwnPackage.h"

#include "xl/io/DocumentProperties.h"
#include "xl/io/PackageNames.h"

namespace xl::io {

bool isOwnExtendedProperties(const QByteArray& part) {
    KeptElements kept;
    readExtendedProperties(part, QString::fromLatin1(partName::extendedProperties), kept);
    return part == extendedPropertiesPart(kept);
}

} // namespace xl::io
