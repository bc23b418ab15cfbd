/*
 * Keeps rendered pictures for each scale and language in one binary file per pair, inside a folder
 * named after the art version, so later starts can map the pixels instead of drawing them again.
 * `open` maps a file, checks its head against the version, scale and language, and remembers the
 * result for the pair, including a failure. `has` and `find` both go through `open`. `find` hands
 * out images over the mapped bytes. `keep` writes a new file for a pair, first deleting the
 * folders of every other version. `releaseOthers` forgets the open files of every scale but one.
 */
#include "ui/view/art_cache.h"

#include "assets/asset_names.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace tarvo::ui {

namespace {

// The file: a text head, then the pixels of each picture at its offset.
//   tarvo2-art 1
//   version V
//   scale S
//   language L      (en for English)
//   pictures N
//   NAME WIDTH HEIGHT FORMAT OFFSET      (N lines)
//   end
const QByteArray magic = "tarvo2-art 1";
// The "end" line must fall within the first 64 KiB, because only that much of the mapped file is
// read as the head.
constexpr qint64 most_head_bytes = 64 * 1024;
constexpr int most_pictures = 256;
constexpr int most_side = 16384;
constexpr qint64 alignment = 64;

// Bytes rounded up to the alignment of the pixels' offsets.
qint64 aligned(qint64 bytes)
{
    // Rounds up to the next multiple of 64: aligned(100) is (100 + 63) / 64 * 64 = 128, and
    // aligned(128) stays 128.
    return (bytes + alignment - 1) / alignment * alignment;
}

QString scaleText(qreal scale)
{
    // Up to 8 significant digits, so 1.5 gives "1.5" and 2 gives "2"; the same text names the file
    // and fills its scale line, so the two always match.
    return QString::number(scale, 'g', 8);
}

QString languageText(const QString& language)
{
    return language.isEmpty() ? QStringLiteral("en") : language;
}

bool storableFormat(int format)
{
    // All three formats take 4 bytes per pixel, which the offset bound in readHead and the row
    // writes in keep both rely on.
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

bool plainName(const QByteArray& name)
{
    // Only a-z, 0-9, '_' and '#' are allowed, so a name can hold no space or newline to break the
    // head's space- and line-separated format.
    return !name.isEmpty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '#';
    });
}

// The value after `key ` on a line of the head.
std::optional<QByteArray> field(const QByteArray& line, const char* key)
{
    // For the line "scale 1.5" and the key "scale" the result is "1.5"; a line with another key
    // gives nullopt, which never equals an expected value.
    const QByteArray prefix = QByteArray(key) + ' ';
    if (!line.startsWith(prefix))
        return std::nullopt;
    return line.mid(prefix.size());
}

} // namespace

ArtCache::ArtCache(QString folder, QString version) : folder_(std::move(folder)), version_(std::move(version))
{
}

ArtCache& ArtCache::program()
{
    // Qt draws the words and the curves: its version is part of the art's.
    static ArtCache cache(
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tarvo2"),
        QString::fromLatin1(tarvo::assets::art_version.data(), qsizetype(tarvo::assets::art_version.size())) +
            QLatin1Char('-') + QString::fromLatin1(qVersion()));
    return cache;
}

QString ArtCache::filePath(qreal scale, const QString& language) const
{
    return QStringLiteral("%1/art-%2/art-%3-%4.bin")
        .arg(folder_, version_, scaleText(scale), languageText(language));
}

ArtCache::Open* ArtCache::open(qreal scale, const QString& language)
{
    // A pair seen before is answered from memory, including a file that failed, so a missing or
    // bad file is not read again on every call.
    for (Open& kept : open_) {
        if (kept.scale == scale && kept.language == language)
            return kept.data != nullptr ? &kept : nullptr;
    }
    Open opened{scale, language, std::make_unique<QFile>(filePath(scale, language)), nullptr, {}};
    QFile& file = *opened.file;
    const qint64 size = file.size();
    const uchar* data = file.open(QIODevice::ReadOnly) ? file.map(0, size) : nullptr;
    // A view of the first 64 KiB of the mapped bytes, without a copy; when opening or mapping
    // fails it is empty and readHead rejects it.
    const QByteArray head = data != nullptr ? QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                                      int(std::min(size, most_head_bytes)))
                                            : QByteArray();
    if (readHead(head, size, scale, language, opened.entries)) {
        opened.data = data;
    } else {
        // readHead may have inserted entries before meeting a bad line, so they are dropped along
        // with the file.
        opened.entries.clear();
        file.close();
    }
    open_.push_back(std::move(opened));
    return open_.back().data != nullptr ? &open_.back() : nullptr;
}

bool ArtCache::readHead(const QByteArray& head, qint64 fileSize, qreal scale, const QString& language,
                        QHash<QString, Entry>& entries) const
{
    // No "\nend\n", or one at position 0, leaves no lines, and the check below fails.
    const qsizetype end = head.indexOf("\nend\n");
    const QList<QByteArray> lines = end > 0 ? head.left(end).split('\n') : QList<QByteArray>();
    if (lines.size() < 5 || lines[0] != magic || field(lines[1], "version") != version_.toLatin1() ||
        field(lines[2], "scale") != scaleText(scale).toLatin1() ||
        field(lines[3], "language") != languageText(language).toLatin1())
        return false;
    bool ok = false;
    // A missing "pictures" field becomes "x", which fails the number conversion instead of reading
    // as 0.
    const int count = field(lines[4], "pictures").value_or("x").toInt(&ok);
    // Exactly one line per picture must follow the five fixed lines.
    if (!ok || count <= 0 || count > most_pictures || lines.size() != 5 + count)
        return false;
    for (int i = 0; i < count; ++i) {
        const QList<QByteArray> parts = lines[5 + i].split(' ');
        if (parts.size() != 5 || !plainName(parts[0]))
            return false;
        bool numbers[4] = {};
        const Entry entry{parts[1].toInt(&numbers[0]), parts[2].toInt(&numbers[1]),
                          parts[3].toInt(&numbers[2]), parts[4].toLongLong(&numbers[3])};
        // Each picture must start past the head and lie wholly within the file: a 10×20 picture at
        // offset 128 needs 128 + 800 ≤ fileSize.
        const bool sound = std::all_of(std::begin(numbers), std::end(numbers), [](bool n) { return n; }) &&
                           storableFormat(entry.format) && entry.width > 0 && entry.width <= most_side &&
                           entry.height > 0 && entry.height <= most_side && entry.offset % alignment == 0 &&
                           entry.offset > end &&
                           entry.offset + qint64(entry.width) * entry.height * 4 <= fileSize;
        if (!sound)
            return false;
        entries.insert(QString::fromLatin1(parts[0]), entry);
    }
    return true;
}

bool ArtCache::has(qreal scale, const QString& language)
{
    return open(scale, language) != nullptr;
}

QImage ArtCache::find(qreal scale, const QString& language, const QString& name)
{
    const Open* kept = open(scale, language);
    if (kept == nullptr)
        return {};
    const auto entry = kept->entries.constFind(name);
    if (entry == kept->entries.constEnd())
        return {};
    // The image uses the mapped bytes with a stride of width × 4; the bytes stay valid only while
    // this pair's entry is kept.
    return QImage(kept->data + entry->offset, entry->width, entry->height, entry->width * 4,
                  static_cast<QImage::Format>(entry->format));
}

bool ArtCache::keep(qreal scale, const QString& language, const Pictures& pictures) const
{
    const QString path = filePath(scale, language);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    removeOtherVersions();
    QByteArray head = magic + "\nversion " + version_.toLatin1() + "\nscale " + scaleText(scale).toLatin1() +
                      "\nlanguage " + languageText(language).toLatin1() + "\npictures " +
                      QByteArray::number(qsizetype(pictures.size())) + '\n';
    // The head's length decides the first offset; offsets are at most 20
    // digits, so a head sized for that holds any.
    qint64 headBytes = head.size() + 5;
    for (const auto& [name, image] : pictures)
        headBytes += name.size() + 48;
    qint64 offset = aligned(headBytes);
    std::vector<std::pair<qint64, QImage>> stored;
    for (const auto& [name, image] : pictures) {
        // A picture in any other format is converted to premultiplied ARGB32, one of the formats
        // readHead accepts.
        const QImage plain = storableFormat(image.format())
                                 ? image
                                 : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!plainName(name.toLatin1()) || plain.isNull() || plain.width() > most_side ||
            plain.height() > most_side)
            return false;
        head += name.toLatin1() + ' ' + QByteArray::number(plain.width()) + ' ' +
                QByteArray::number(plain.height()) + ' ' + QByteArray::number(int(plain.format())) + ' ' +
                QByteArray::number(offset) + '\n';
        stored.emplace_back(offset, plain);
        // The next picture starts at the next multiple of 64: a 10×20 picture at 128 takes 800
        // bytes, so the next one starts at 128 + 832 = 960.
        offset += aligned(qint64(plain.width()) * plain.height() * 4);
    }
    head += "end\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    qint64 at = 0;
    // Writes zeros from the current position up to the next picture's offset; `at` tracks how far
    // the file has been written.
    auto padTo = [&file, &at](qint64 where) {
        const QByteArray zeros(int(where - at), '\0');
        at = where;
        return file.write(zeros) == zeros.size();
    };
    bool written = file.write(head) == head.size();
    at = head.size();
    // Pixels are written row by row, width × 4 bytes each, so the file holds no stride padding
    // from the source image.
    for (const auto& [imageOffset, image] : stored) {
        written = written && padTo(imageOffset);
        for (int y = 0; written && y < image.height(); ++y) {
            const qint64 row = qint64(image.width()) * 4;
            written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
            at += row;
        }
    }
    // QSaveFile replaces the file only on commit, so a failed write leaves any earlier file
    // untouched.
    return written && file.commit();
}

void ArtCache::releaseOthers(qreal scale)
{
    // Also drops remembered failures for other scales, so those scales are tried again on their
    // next use.
    open_.erase(
        std::remove_if(open_.begin(), open_.end(), [scale](const Open& kept) { return kept.scale != scale; }),
        open_.end());
}

void ArtCache::removeOtherVersions() const
{
    const QDir folder(folder_);
    const QString mine = QStringLiteral("art-") + version_;
    for (const QString& name :
         folder.entryList({QStringLiteral("art-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only the folder of this cache's version survives; the folders of every other version are
        // deleted with their contents.
        if (name != mine)
            QDir(folder.filePath(name)).removeRecursively();
    }
}

} // namespace tarvo::ui
