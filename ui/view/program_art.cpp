#include "ui/view/program_art.h"

#include "art/paint.h"
#include "art/pictures.h"
#include "art/sprites.h"
#include "assets/asset_names.h"
#include "assets/resource_list.h"
#include "ui/view/art_cache.h"
#include "ui/view/language.h"
#include "ui/view/read_ahead.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmapCache>
#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvo::ui {

namespace {

// Drawn pictures of the last two scales asked for (two: a window on another
// screen may need its own), keyed by language and name; the sheet is
// "#sheet". The art library draws its words in the running language.
class DrawnArt {
public:
    QPixmap get(qreal scale, const QString& name)
    {
        lastScale_ = scale;
        for (const Drawn& drawn : scales_) {
            if (drawn.scale == scale)
                return drawn.pictures.value(name);
        }
        return {};
    }

    void put(qreal scale, const QString& name, const QPixmap& picture)
    {
        lastScale_ = scale;
        for (Drawn& drawn : scales_) {
            if (drawn.scale == scale) {
                drawn.pictures.insert(name, picture);
                return;
            }
        }
        if (scales_.size() == 2)
            scales_.removeFirst();
        scales_.append({scale, {{name, picture}}});
    }

    qreal lastScale() const { return lastScale_; }

    // Keeps the scale asked for last, the one on screen now.
    void releaseOthers()
    {
        scales_.removeIf([this](const Drawn& drawn) { return drawn.scale != lastScale_; });
    }

private:
    struct Drawn {
        qreal scale;
        QHash<QString, QPixmap> pictures;
    };
    QList<Drawn> scales_;
    qreal lastScale_ = 0;
};

DrawnArt& drawnArt()
{
    static DrawnArt art;
    return art;
}

void loadFontOnce()
{
    static const bool loaded = tarvo::art::loadArtFont();
    (void)loaded;
}

// The art of a scale the program does not store: drawn this run, kept from
// an earlier one, or drawn now. `draw` draws it.
template <class Draw> QPixmap drawnOrKept(const QString& name, qreal scale, Draw draw)
{
    const QString language = runningLanguage();
    const QString key = language + QLatin1Char('/') + name;
    QPixmap picture = drawnArt().get(scale, key);
    if (!picture.isNull())
        return picture;
    picture = QPixmap::fromImage(ArtCache::program().find(scale, language, name));
    if (picture.isNull()) {
        loadFontOnce();
        picture = QPixmap::fromImage(draw());
    }
    if (!picture.isNull())
        drawnArt().put(scale, key, picture);
    return picture;
}

QPixmap drawnPicture(const QString& name, qreal scale)
{
    const tarvo::art::Picture* art = tarvo::art::findPicture(name);
    if (art == nullptr)
        return {};
    return drawnOrKept(name, scale, [art, scale] { return tarvo::art::renderPicture(*art, scale); });
}

const QString sheetName = QStringLiteral("#sheet");

// Draws the whole art of a scale in the running language on the pool's
// thread and keeps it for the next start; the program goes on meanwhile.
class KeepArt : public QRunnable {
public:
    explicit KeepArt(qreal scale)
        : scale_(scale), language_(runningLanguage()), languageChanges_(languageChangeCount())
    {
    }

    static std::atomic<bool>& stop()
    {
        static std::atomic<bool> stopping{false};
        return stopping;
    }

    void run() override
    {
        ArtCache::Pictures pictures;
        for (const tarvo::art::Picture& picture : tarvo::art::pictures()) {
            if (stop())
                return;
            pictures.emplace_back(picture.name, tarvo::art::renderPicture(picture, scale_));
        }
        if (stop())
            return;
        pictures.emplace_back(sheetName, tarvo::art::spriteSheet(scale_));
        // The words must all be of one language.
        if (!stop() && languageChangeCount() == languageChanges_)
            ArtCache::program().keep(scale_, language_, pictures);
        pictures.clear();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

private:
    qreal scale_;
    QString language_;
    int languageChanges_;
};

// The file name suffix of the art stored at `scale`; none when the scale is
// not stored and must be drawn.
std::optional<QString> storedSuffix(qreal scale)
{
    if (scale == 1)
        return QString();
    for (const tarvo::assets::StoredScale& stored : tarvo::assets::stored_scales) {
        if (stored.scale == scale)
            return QString::fromLatin1(stored.suffix.data(), qsizetype(stored.suffix.size()));
    }
    return std::nullopt;
}

} // namespace

QPixmap storedPng(const QString& path)
{
    QPixmap picture;
    const QString key = QStringLiteral("tarvo2:") + path;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage read = ReadAhead::program().take(path);
    if (read.isNull())
        read = readStoredPng(path);
    picture = QPixmap::fromImage(std::move(read));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

qreal artRatio(qreal devicePixelRatio)
{
    // NaN compares false both ways: it becomes the least ratio.
    if (!(devicePixelRatio >= least_art_ratio))
        return least_art_ratio;
    return std::min(devicePixelRatio, most_art_ratio);
}

std::optional<QString> storedPicturePath(const QString& name, Zoom zoom, qreal screenRatio)
{
    const std::optional<QString> suffix = storedSuffix(zoom.factor() * artRatio(screenRatio));
    if (!suffix)
        return std::nullopt;
    return localPath(tarvo::assets::storedArtPath(QStringLiteral("pictures"), name, *suffix));
}

QPixmap programPicture(const QString& name, Zoom zoom, qreal screenRatio)
{
    const qreal devicePixelRatio = artRatio(screenRatio);
    const qreal scale = zoom.factor() * devicePixelRatio;
    QPixmap picture;
    if (const std::optional<QString> path = storedPicturePath(name, zoom, screenRatio))
        picture = storedPng(*path);
    if (picture.isNull())
        picture = drawnPicture(name, scale);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

void keepArtForNextStart(Zoom zoom, qreal screenRatio)
{
    const qreal scale = zoom.factor() * artRatio(screenRatio);
    static QList<std::pair<qreal, QString>> asked;
    const std::pair<qreal, QString> art(scale, runningLanguage());
    if (storedSuffix(scale) || asked.contains(art) || ArtCache::program().has(scale, art.second))
        return;
    asked.append(art);
    loadFontOnce();
    KeepArt::stop() = false;
    QThreadPool::globalInstance()->start(new KeepArt(scale));
}

void stopKeepingArt()
{
    KeepArt::stop() = true;
    QThreadPool::globalInstance()->waitForDone();
}

void releaseArtOfOtherScales()
{
    ReadAhead::program().finish();
    drawnArt().releaseOthers();
    ArtCache::program().releaseOthers(drawnArt().lastScale());
    // The stored pictures of other scales, kept by Qt since they were loaded.
    QPixmapCache::clear();
#if defined(__GLIBC__)
    // The C library keeps the freed megabytes of large pictures for the
    // process unless asked to give them back.
    malloc_trim(0);
#endif
}

int cellPixels(Zoom zoom, qreal devicePixelRatio)
{
    return std::max(1, qRound(20 * zoom.factor() * artRatio(devicePixelRatio)));
}

QPixmap programSpriteSheet(int cell)
{
    const qreal scale = cell / 20.0;
    QPixmap sheet;
    if (const std::optional<QString> suffix = storedSuffix(scale))
        sheet = storedPng(localPath(
            tarvo::assets::storedArtPath(QStringLiteral("sprites"), QStringLiteral("sheet"), *suffix)));
    if (!sheet.isNull())
        return sheet;
    return drawnOrKept(sheetName, scale, [scale] { return tarvo::art::spriteSheet(scale); });
}

} // namespace tarvo::ui
