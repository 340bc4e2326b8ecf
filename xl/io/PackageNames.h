#pragma once

// Namespaces, content types and relationship types of the workbook package.

namespace xl::io::ns {
constexpr const char* main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* officeRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* packageRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* contentTypes = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const char* coreProperties =
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
constexpr const char* extendedProperties =
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
constexpr const char* dublinCore = "http://purl.org/dc/elements/1.1/";
constexpr const char* dublinCoreTerms = "http://purl.org/dc/terms/";
constexpr const char* xsi = "http://www.w3.org/2001/XMLSchema-instance";
} // namespace xl::io::ns

namespace xl::io::contentType {
constexpr const char* relationships = "application/vnd.openxmlformats-package.relationships+xml";
constexpr const char* xml = "application/xml";
constexpr const char* workbook =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr const char* worksheet =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* styles =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr const char* sharedStrings =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
constexpr const char* coreProperties = "application/vnd.openxmlformats-package.core-properties+xml";
constexpr const char* extendedProperties =
    "application/vnd.openxmlformats-officedocument.extended-properties+xml";
constexpr const char* drawing = "application/vnd.openxmlformats-officedocument.drawing+xml";
} // namespace xl::io::contentType

namespace xl::io::relationType {
constexpr const char* officeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr const char* worksheet =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* styles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* sharedStrings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
constexpr const char* coreProperties =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
// The same relationship as some writers name it (the type of a draft of the package format).
constexpr const char* corePropertiesVariant =
    "http://schemas.openxmlformats.org/officedocument/2006/relationships/metadata/core-properties";
constexpr const char* extendedProperties =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
constexpr const char* drawing =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
constexpr const char* image =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
} // namespace xl::io::relationType

namespace xl::io::partName {
// The package's properties, which the writer makes anew at every save.
constexpr const char* coreProperties = "docProps/core.xml";
constexpr const char* extendedProperties = "docProps/app.xml";
} // namespace xl::io::partName
