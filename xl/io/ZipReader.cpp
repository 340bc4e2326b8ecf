#include "xl/io/ZipReader.h"

#include "xl/core/Error.h"

#include <zip.h>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {
[[noreturn]] void damaged(const QString& why) {
    fail(ErrorNumber::ApplicationDefined,
         u"The file is damaged or is not a workbook: %1"_s.arg(why));
}

bool climbsOut(const QString& name) {
    if (name.startsWith(u'/') || name.contains(u':'))
        return true;
    for (const QString& segment : name.split(u'/'))
        if (segment == u".." || segment == u".")
            return true;
    return false;
}
} // namespace

struct ZipReader::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip)
            zip_discard(zip);
    }
};

ZipReader::ZipReader(QByteArray bytes, PackageLimits limits)
    : bytes_(std::move(bytes))
    , limits_(limits)
    , archive_(std::make_unique<Archive>()) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(
        bytes_.constData(), static_cast<zip_uint64_t>(bytes_.size()), 0, &error);
    if (!source)
        damaged(QString::fromUtf8(zip_error_strerror(&error)));
    // No consistency check: it refuses archives that every other reader opens (entries whose
    // local headers differ from the directory in fields no reader uses, comments, gaps). Each
    // part is still checked as it is read: its size and checksum.
    archive_->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_->zip) {
        zip_source_free(source);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        damaged(why);
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
    if (count < 0 || count > limits_.maxEntries)
        damaged(u"it has %1 parts."_s.arg(count));
    qint64 declaredTotal = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            damaged(u"part %1 cannot be read."_s.arg(i));
        QString name = QString::fromUtf8(st.name);
        if (name.contains(u'\\')) {
            // Written by some Windows tools; other readers take it for the folder separator.
            name.replace(u'\\', u'/');
            if (!climbsOut(name))
                warnings_
                    << u"The part name \"%1\" is written with backslashes; it is read as \"%2\"."_s
                           .arg(QString::fromUtf8(st.name), name);
        }
        if (name.endsWith(u'/'))
            continue; // a folder entry
        if (climbsOut(name))
            damaged(u"the part name \"%1\" leads outside the package."_s.arg(name));
        const auto size = static_cast<qint64>(st.size);
        const auto compressed = static_cast<qint64>(st.comp_size);
        if (size > limits_.maxEntrySize || size < 0)
            damaged(u"the part \"%1\" is too large."_s.arg(name));
        if (size > (1 << 20) &&
            (compressed <= 0 || size / compressed > limits_.maxCompressionRatio))
            damaged(u"the part \"%1\" expands beyond any workbook's size."_s.arg(name));
        declaredTotal += size;
        if (declaredTotal > limits_.maxTotalSize)
            damaged(u"its parts are too large."_s);
        const QString key = name.toLower();
        if (index_.contains(key)) {
            // As other readers do, the later entry is the part; the earlier one is left unread.
            warnings_ << u"The package holds the part \"%1\" twice; the later copy is read."_s.arg(
                name);
            index_.insert(key, i);
            continue;
        }
        index_.insert(key, i);
        names_ << name;
    }
}

ZipReader::~ZipReader() = default;

bool ZipReader::contains(const QString& name) const {
    return index_.contains(name.toLower());
}

QByteArray ZipReader::read(const QString& name) {
    const auto it = index_.constFind(name.toLower());
    if (it == index_.constEnd())
        damaged(u"the part \"%1\" is missing."_s.arg(name));
    zip_stat_t st;
    zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(*it), 0, &st);
    zip_file_t* file = zip_fopen_index(archive_->zip, static_cast<zip_uint64_t>(*it), 0);
    if (!file)
        damaged(u"the part \"%1\" cannot be opened."_s.arg(name));
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.size));
    qint64 got = 0;
    while (got < data.size()) {
        const zip_int64_t n =
            zip_fread(file, data.data() + got, static_cast<zip_uint64_t>(data.size() - got));
        if (n <= 0)
            break;
        got += n;
    }
    // A part longer than its stated size, or a bad checksum, is damage.
    char extra;
    const zip_int64_t more = zip_fread(file, &extra, 1);
    zip_fclose(file);
    if (got != data.size() || more != 0)
        damaged(u"the part \"%1\" is truncated or corrupt."_s.arg(name));
    totalRead_ += got;
    if (totalRead_ > limits_.maxTotalSize)
        damaged(u"its parts are too large."_s);
    return data;
}

} // namespace xl::io
