#include "ui/platform/optional_library.h"

#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <mutex>

namespace tarvo::ui {

namespace {

// One lock for every optional library: loading is rare, and a look-up takes
// microseconds.
std::mutex& libraryLock()
{
    static std::mutex lock;
    return lock;
}

// The libraries asked for so far. Never freed: a library stays loaded for
// the whole run, and QLibrary unloads one at exit once no object holds it.
std::vector<std::unique_ptr<OptionalLibrary>>& libraries()
{
    static auto* all = new std::vector<std::unique_ptr<OptionalLibrary>>;
    return *all;
}

// QLibrary tries a name with its own suffixes before the name as given
// ("libpulse.so.0.so" first, in every folder of the search path): a file
// name ending in ".so.N" is given as its base and version, which QLibrary
// tries first.
std::unique_ptr<QLibrary> library(const LibraryName& name)
{
    if (name.version >= 0)
        return std::make_unique<QLibrary>(name.name, name.version);
    static const QRegularExpression versioned(QStringLiteral("^(.+)\\.so\\.(\\d+)$"));
    if (const QRegularExpressionMatch match = versioned.match(name.name); match.hasMatch())
        return std::make_unique<QLibrary>(match.captured(1), match.captured(2).toInt());
    return std::make_unique<QLibrary>(name.name);
}

// QLibrary's words, with the file's own name where it names another.
QString failure(const LibraryName& name, const QLibrary& library)
{
    const QString words = library.errorString();
    return name.version < 0 && !words.contains(name.name) ? name.name + QStringLiteral(": ") + words : words;
}

} // namespace

OptionalLibrary& OptionalLibrary::named(const std::vector<LibraryName>& names, QLibrary::LoadHints hints)
{
    const std::lock_guard lock(libraryLock());
    for (const std::unique_ptr<OptionalLibrary>& known : libraries()) {
        if (known->names_ == names && known->hints_ == hints)
            return *known;
    }
    libraries().push_back(std::unique_ptr<OptionalLibrary>(new OptionalLibrary(names, hints)));
    return *libraries().back();
}

OptionalLibrary::OptionalLibrary(std::vector<LibraryName> names, QLibrary::LoadHints hints)
    : names_(std::move(names)), hints_(hints)
{
}

bool OptionalLibrary::load(QString* why)
{
    const std::lock_guard lock(libraryLock());
    if (!tried_) {
        tried_ = true;
        QStringList failures;
        for (const LibraryName& name : names_) {
            std::unique_ptr<QLibrary> candidate = library(name);
            candidate->setLoadHints(hints_);
            if (candidate->load()) {
                loaded_ = candidate.release();
                break;
            }
            failures.append(failure(name, *candidate));
        }
        if (loaded_ == nullptr)
            why_ = failures.join(QStringLiteral("; "));
    }
    if (loaded_ == nullptr && why != nullptr)
        *why = why_;
    return loaded_ != nullptr;
}

QFunctionPointer OptionalLibrary::resolve(const char* name)
{
    const std::lock_guard lock(libraryLock());
    return loaded_->resolve(name);
}

QString OptionalLibrary::lacks(const char* name) const
{
    const std::lock_guard lock(libraryLock());
    return QStringLiteral("%1 has no %2").arg(loaded_->fileName(), QString::fromLatin1(name));
}

} // namespace tarvo::ui
