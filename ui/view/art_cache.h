#pragma once

#include <QFile>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::ui {

// Art the program drew at a scale it does not store, kept between starts in
// the cache folder ($XDG_CACHE_HOME/tarvo2/art-VERSION/), so that a later
// start at that zoom shows it at once. One file a scale and language holds
// every picture and the sheet as plain pixels, read in place. A file of
// another version of the art is never read (its folder is removed when the
// new one is written), and a damaged or foreign file is ignored: the art is
// then drawn again and the file written anew.
class ArtCache {
public:
    // `folder` holds the versions' folders; `version` names the art drawn
    // by this program.
    ArtCache(QString folder, QString version);

    // The program's own cache, in the user's cache folder.
    static ArtCache& program();

    // The picture `name` drawn at `scale` for `language`, or a null image.
    // The image reads the file in place while this cache keeps it open:
    // make a pixmap of it at once.
    QImage find(qreal scale, const QString& language, const QString& name);
    // Whether a readable file holds the art of `scale` for `language`.
    bool has(qreal scale, const QString& language);

    using Pictures = std::vector<std::pair<QString, QImage>>;
    // Writes the art of a scale and language whole, in place of what was
    // kept, and removes the folders of other versions. False when it could
    // not be written (the art is then drawn again at the next start). Safe
    // from another thread: it touches only files. A file written while this
    // cache had found none for the scale is read from the next start.
    bool keep(qreal scale, const QString& language, const Pictures& pictures) const;

    // Closes the files of every scale but `scale`.
    void releaseOthers(qreal scale);

    QString filePath(qreal scale, const QString& language) const;
    const QString& version() const { return version_; }

private:
    struct Entry {
        int width;
        int height;
        int format; // a QImage::Format
        qint64 offset;
    };
    struct Open {
        qreal scale;
        QString language;
        std::unique_ptr<QFile> file;
        const uchar* data = nullptr;
        QHash<QString, Entry> entries;
    };
    Open* open(qreal scale, const QString& language);
    // Reads the head of a file of `fileSize` bytes into `entries`; false
    // unless it is whole, of this version and of that scale and language.
    bool readHead(const QByteArray& head, qint64 fileSize, qreal scale, const QString& language,
                  QHash<QString, Entry>& entries) const;
    void removeOtherVersions() const;

    QString folder_;
    QString version_;
    std::vector<Open> open_;
};

} // namespace tarvo::ui
