#include "xl/io/ZipReader.h"

#include "xl/core/Error.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace xl::io {

namespace {
[[noreturn]] void damaged(const QString& why) {
    fail(ErrorNumber::ApplicationDefined,
         u"The file is damaged or is not a workbook: %1"_s.arg(why));
}

quint32 littleEndian(const char* p, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

constexpr QByteArrayView kDirectoryEntry("PK\x01\x02", 4);
constexpr QByteArrayView kLocalHeader("PK\x03\x04", 4);
constexpr QByteArrayView kEndRecordSignature("PK\x05\x06", 4);
// The directory's end record: its size, and where it gives the directory's size and place.
constexpr qsizetype kEndRecord = 22;
constexpr qsizetype kDirectorySizeAt = 12, kDirectoryOffsetAt = 16;

// The first part (named `wanted`, or any when empty) that the directory of `size` bytes at
// `directoryAt` places where no part begins: no local header at its offset moved by `shift`.
std::optional<QString> misplacedPart(const QByteArray& bytes, qint64 directoryAt, qint64 size,
                                     qint64 shift, const QString& wanted = {}) {
    constexpr qint64 kEntrySize = 46, kNameSizeAt = 28, kOffsetAt = 42;
    constexpr quint32 kInZip64Record = 0xFFFFFFFF;
    const qint64 directoryEnd = std::min<qint64>(directoryAt + size, bytes.size());
    for (qint64 at = directoryAt;
         at >= 0 && at + kEntrySize <= directoryEnd && bytes.sliced(at, 4) == kDirectoryEntry;) {
        const char* entry = bytes.constData() + at;
        const qint64 nameSize = littleEndian(entry + kNameSizeAt, 2);
        const qint64 rest = nameSize + littleEndian(entry + kNameSizeAt + 2, 2) +
                            littleEndian(entry + kNameSizeAt + 4, 2);
        if (at + kEntrySize + nameSize > directoryEnd)
            break;
        const QString name = QString::fromUtf8(entry + kEntrySize, nameSize);
        const quint32 offset = littleEndian(entry + kOffsetAt, 4);
        const qint64 local = qint64(offset) + shift;
        if (offset != kInZip64Record && (wanted.isEmpty() || name == wanted) &&
            (local < 0 || local + 4 > bytes.size() || bytes.sliced(local, 4) != kLocalHeader))
            return name;
        at += kEntrySize + rest;
    }
    return std::nullopt;
}

QString misplacedText(const QString& part) {
    return u"the part \"%1\" is not where the directory of its parts says (other bytes may "
           "stand before the package)."_s.arg(part);
}

// Why libzip found no package in `bytes`, in the program's own words: where the archive's
// directory can be found, what is wrong with it.
QString refusalOf(const QByteArray& bytes, const zip_error_t& error) {
    constexpr qsizetype kLongestComment = 65535;
    switch (zip_error_code_zip(&error)) {
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
        break;
    case ZIP_ER_MEMORY:
        return u"there is not enough memory to read it."_s;
    case ZIP_ER_MULTIDISK:
        return u"it is one piece of an archive split over several files."_s;
    default:
        return u"the directory of its parts cannot be read (zip error %1)."_s.arg(
            zip_error_code_zip(&error));
    }
    const qsizetype from = std::max<qsizetype>(0, bytes.size() - kEndRecord - kLongestComment);
    const qsizetype end = bytes.lastIndexOf(kEndRecordSignature);
    if (end < from || end + kEndRecord > bytes.size())
        return bytes.startsWith("PK\x03\x04")
                   ? u"it has no directory of its parts (it may be cut short)."_s
                   : u"it is not a zip package."_s;
    const qint64 offset = littleEndian(bytes.constData() + end + kDirectoryOffsetAt, 4);
    const qint64 size = littleEndian(bytes.constData() + end + kDirectorySizeAt, 4);
    if (offset + size > end)
        return u"the directory of its parts lies beyond its end (it may be cut short)."_s;
    if (bytes.sliced(offset, 4) == kDirectoryEntry) {
        if (const auto part = misplacedPart(bytes, offset, size, 0))
            return misplacedText(*part);
        return u"the directory of its parts does not agree with the parts it lists."_s;
    }
    // The directory just before its end record, as the package was written, when bytes stand
    // before it: its parts then stand as far from where the directory says.
    if (const qint64 found = end - size; bytes.sliced(found, 4) == kDirectoryEntry)
        if (const auto part = misplacedPart(bytes, found, size, found - offset))
            return misplacedText(*part);
    return u"the directory of its parts is not where the package says (other bytes may stand "
           "before the package)."_s;
}

// The package's fault when the part `name` cannot be read: the part is not where its directory
// says, or it is damaged.
[[noreturn]] void unreadablePart(const QByteArray& bytes, const QString& name,
                                 const QString& otherwise) {
    const qsizetype end = bytes.lastIndexOf(kEndRecordSignature);
    if (end >= 0 && end + kEndRecord <= bytes.size())
        if (misplacedPart(bytes, littleEndian(bytes.constData() + end + kDirectoryOffsetAt, 4),
                          littleEndian(bytes.constData() + end + kDirectorySizeAt, 4), 0, name))
            damaged(misplacedText(name));
    damaged(otherwise);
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
        damaged(refusalOf(bytes_, error));
    // No consistency check: it refuses archives that every other reader opens (entries whose
    // local headers differ from the directory in fields no reader uses, comments, gaps). Each
    // part is still checked as it is read: its size and checksum.
    archive_->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_->zip) {
        zip_source_free(source);
        const QString why = refusalOf(bytes_, error);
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
        if (const auto same = index_.constFind(key); same != index_.constEnd()) {
            // As other readers do, the later entry is the part; the earlier one is left unread.
            // Names that differ in case are two parts: each is read where it is named exactly.
            const QString& earlier = names_[qsizetype(namesIndex_.value(key))];
            warnings_
                << (exact_.contains(name)
                        ? u"The package holds the part \"%1\" twice; the later copy is read."_s.arg(
                              name)
                        : u"The package holds the parts \"%1\" and \"%2\", whose names differ only in case; each is read where a relationship names it, and only one is kept."_s
                              .arg(earlier, name));
            index_.insert(key, i);
            exact_.insert(name, i);
            continue;
        }
        index_.insert(key, i);
        exact_.insert(name, i);
        namesIndex_.insert(key, names_.size());
        names_ << name;
    }
}

ZipReader::~ZipReader() = default;

bool ZipReader::contains(const QString& name) const {
    return exact_.contains(name) || index_.contains(name.toLower());
}

qint64 ZipReader::indexOf(const QString& name) const {
    if (const auto exact = exact_.constFind(name); exact != exact_.constEnd())
        return *exact;
    const auto it = index_.constFind(name.toLower());
    if (it == index_.constEnd())
        damaged(u"the part \"%1\" is missing."_s.arg(name));
    return *it;
}

void ZipReader::count(qint64 bytes) {
    totalRead_ += bytes;
    if (totalRead_ > limits_.maxTotalSize)
        damaged(u"its parts are too large."_s);
}

QByteArray ZipReader::read(const QString& name) {
    return PartStream(*this, name).readAll();
}

std::optional<StoredEntry> ZipReader::entry(const QString& name) {
    const auto index = static_cast<zip_uint64_t>(indexOf(name));
    zip_stat_t st;
    if (zip_stat_index(archive_->zip, index, 0, &st) != 0)
        return std::nullopt;
    constexpr zip_uint64_t kKnown = ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                                    ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_COMP_SIZE | ZIP_STAT_SIZE;
    if ((st.valid & kKnown) != kKnown || st.encryption_method != ZIP_EM_NONE ||
        (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) ||
        st.comp_size > zip_uint64_t(bytes_.size()))
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive_->zip, index, ZIP_FL_COMPRESSED);
    if (!file)
        return std::nullopt;
    StoredEntry stored;
    stored.compressed.resize(qsizetype(st.comp_size));
    qsizetype got = 0;
    while (got < stored.compressed.size()) {
        const zip_int64_t n = zip_fread(file, stored.compressed.data() + got,
                                        zip_uint64_t(stored.compressed.size() - got));
        if (n <= 0)
            break;
        got += qsizetype(n);
    }
    zip_fclose(file);
    if (got != stored.compressed.size())
        return std::nullopt;
    stored.crc = st.crc;
    stored.size = qint64(st.size);
    stored.deflated = st.comp_method == ZIP_CM_DEFLATE;
    return stored;
}

std::unique_ptr<ZipReader::PartStream> ZipReader::stream(const QString& name) {
    return std::unique_ptr<PartStream>(new PartStream(*this, name));
}

// A stored or deflated part's own road: its bytes as stored, inflated here.
struct ZipReader::PartStream::Inflater {
    QByteArray stored; // the part's compressed bytes, or the part itself when not compressed
    bool deflated = false;
    quint32 expectedCrc = 0;
    qsizetype storedAt = 0; // of a part not compressed
    z_stream z{};
    bool started = false;
    bool streamEnded = false;

    Inflater() = default;
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() {
        if (started)
            inflateEnd(&z);
    }
};

ZipReader::PartStream::PartStream(ZipReader& zip, const QString& name)
    : zip_(zip)
    , name_(name) {
    const auto index = static_cast<zip_uint64_t>(zip.indexOf(name));
    zip_stat_t st;
    zip_stat_index(zip.archive_->zip, index, 0, &st);
    size_ = static_cast<qint64>(st.size);
    constexpr zip_uint64_t kKnown =
        ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_COMP_SIZE;
    const bool ownRoad = (st.valid & kKnown) == kKnown && st.encryption_method == ZIP_EM_NONE &&
                         (st.comp_method == ZIP_CM_STORE || st.comp_method == ZIP_CM_DEFLATE) &&
                         st.comp_size <= zip_uint64_t(zip.bytes_.size());
    file_ = zip_fopen_index(zip.archive_->zip, index, ownRoad ? ZIP_FL_COMPRESSED : 0);
    if (!file_)
        unreadablePart(zip.bytes_, name, u"the part \"%1\" cannot be opened."_s.arg(name));
    if (!ownRoad)
        return;
    inflater_ = std::make_unique<Inflater>();
    inflater_->deflated = st.comp_method == ZIP_CM_DEFLATE;
    inflater_->expectedCrc = st.crc;
    QByteArray& stored = inflater_->stored;
    stored.resize(qsizetype(st.comp_size));
    qsizetype got = 0;
    while (got < stored.size()) {
        const zip_int64_t n = zip_fread(static_cast<zip_file_t*>(file_), stored.data() + got,
                                        zip_uint64_t(stored.size() - got));
        if (n <= 0)
            break;
        got += qsizetype(n);
    }
    zip_fclose(static_cast<zip_file_t*>(file_));
    file_ = nullptr;
    if (got != stored.size())
        damagedPart();
}

ZipReader::PartStream::~PartStream() {
    if (file_)
        zip_fclose(static_cast<zip_file_t*>(file_));
}

void ZipReader::PartStream::damagedPart() {
    failed_ = true;
    unreadablePart(zip_.bytes_, name_, u"the part \"%1\" is truncated or corrupt."_s.arg(name_));
}

QByteArray ZipReader::PartStream::readAll(const std::function<quint32(QByteArrayView)>& checksum) {
    if (std::optional<QByteArray> whole = readWhole(checksum))
        return *std::move(whole);
    QByteArray data;
    data.resize(static_cast<qsizetype>(size_));
    qsizetype got = 0;
    while (got < data.size()) {
        const qsizetype n = read(data.data() + got, data.size() - got);
        if (n <= 0)
            break;
        got += n;
    }
    finish();
    return data;
}

std::optional<QByteArray>
ZipReader::PartStream::readWhole(const std::function<quint32(QByteArrayView)>& checksum) {
    if (!inflater_ || got_ > 0 || ended_ || failed_)
        return std::nullopt;
    zip_.count(size_);
    QByteArray data;
    if (!inflater_->deflated) {
        if (inflater_->stored.size() != size_)
            damagedPart();
        data = std::move(inflater_->stored);
    } else {
        data.resize(qsizetype(size_));
        const struct Decompressor {
            libdeflate_decompressor* d = libdeflate_alloc_decompressor();
            ~Decompressor() { libdeflate_free_decompressor(d); }
        } decompressor;
        if (!decompressor.d)
            throw std::bad_alloc();
        // Exactly the stated size, or it fails.
        if (libdeflate_deflate_decompress(decompressor.d, inflater_->stored.constData(),
                                          std::size_t(inflater_->stored.size()), data.data(),
                                          std::size_t(data.size()), nullptr) != LIBDEFLATE_SUCCESS)
            damagedPart();
        inflater_->stored = QByteArray();
    }
    got_ = size_;
    ended_ = true;
    const quint32 crc =
        checksum ? checksum(data)
                 : quint32(libdeflate_crc32(0, data.constData(), std::size_t(data.size())));
    if (crc != inflater_->expectedCrc)
        damagedPart();
    return data;
}

qsizetype ZipReader::PartStream::readRaw(char* buffer, qsizetype size) {
    Inflater& in = *inflater_;
    qsizetype n = 0;
    if (!in.deflated) {
        n = std::min(size, in.stored.size() - in.storedAt);
        std::memcpy(buffer, in.stored.constData() + in.storedAt, std::size_t(n));
        in.storedAt += n;
    } else {
        if (!in.started) {
            if (inflateInit2(&in.z, -MAX_WBITS) != Z_OK)
                throw std::bad_alloc();
            in.started = true;
            in.z.next_in = reinterpret_cast<Bytef*>(in.stored.data());
            in.z.avail_in = static_cast<uInt>(in.stored.size());
        }
        in.z.next_out = reinterpret_cast<Bytef*>(buffer);
        in.z.avail_out = static_cast<uInt>(size);
        // Until some bytes come out (a block's header alone gives none) or the stream ends.
        while (n == 0 && !in.streamEnded && size > 0) {
            const int rc = inflate(&in.z, Z_NO_FLUSH);
            if (rc == Z_STREAM_END)
                in.streamEnded = true;
            else if (rc != Z_OK)
                damagedPart(); // corrupt, or cut short (no progress possible)
            n = size - qsizetype(in.z.avail_out);
        }
    }
    crc_ = libdeflate_crc32(crc_, buffer, std::size_t(n));
    return n;
}

qsizetype ZipReader::PartStream::read(char* buffer, qsizetype size) {
    if (failed_ || ended_)
        finish(); // reports damage found before
    if (ended_ || size <= 0)
        return 0;
    // Never more than the stated size: a part longer than it says is damage, found by finish().
    const qint64 wanted = std::min<qint64>(size, size_ - got_);
    zip_int64_t n = 0;
    if (wanted > 0) {
        if (inflater_)
            n = readRaw(buffer, qsizetype(wanted));
        else if ((n = zip_fread(static_cast<zip_file_t*>(file_), buffer, zip_uint64_t(wanted))) < 0)
            damagedPart();
    }
    if (n == 0) {
        finish();
        return 0;
    }
    got_ += n;
    zip_.count(n);
    return static_cast<qsizetype>(n);
}

void ZipReader::PartStream::finish() {
    if (failed_)
        damagedPart();
    if (ended_)
        return;
    // Whatever the reader left of the part, then one byte more, which must not exist. libzip
    // checks the checksum when it reaches the end; the part's own road checks it here.
    char rest[16384];
    const auto next = [&](qint64 size) -> qint64 {
        return inflater_ ? readRaw(rest, qsizetype(size))
                         : zip_fread(static_cast<zip_file_t*>(file_), rest, zip_uint64_t(size));
    };
    while (got_ < size_) {
        const qint64 n = next(std::min<qint64>(qint64(sizeof rest), size_ - got_));
        if (n <= 0)
            break;
        got_ += n;
        zip_.count(n);
    }
    const qint64 more = next(1);
    // Once found, the damage is reported by every later call too (a reader that stops early
    // calls again after the part's end was reached on another thread).
    failed_ = got_ != size_ || more != 0 || (inflater_ && crc_ != inflater_->expectedCrc);
    ended_ = true;
    if (failed_)
        damagedPart();
}

} // namespace xl::io
