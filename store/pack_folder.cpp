/*
 * Keeps a folder of level-pack files, each named from its pack's id, and lists, finds, imports and
 * removes them. Every operation reads files through read_listed, which bounds the read and parses
 * with the injected reader. Listing scans a limited number of entries, sorts the names, and keeps
 * the first file for each id. Ids in carried_ids_ are never listed, found, stored or removed.
 * Imports go to a temporary file that is then moved over the id's own name.
 */
#include "store/pack_folder.h"

#include "store/level_pack_file.h"
#include "store/whole_file.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace tarvo {

namespace fs = std::filesystem;

namespace {

bool well_formed_id(std::string_view id)
{
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool has_pack_suffix(const fs::path& name)
{
    const std::string text = name.filename().string();
    // A leading dot is refused, so hidden files and a bare suffix never count as packs.
    return text.size() > pack_file_suffix.size() && text.ends_with(pack_file_suffix) && text.front() != '.';
}

} // namespace

PackFolder::PackFolder(fs::path folder, PackReader read, std::vector<std::string> carried_ids)
    : folder_(std::move(folder)), read_(read), carried_ids_(std::move(carried_ids))
{
}

bool PackFolder::carried(std::string_view id) const
{
    return std::find(carried_ids_.begin(), carried_ids_.end(), id) != carried_ids_.end();
}

std::optional<fs::path> PackFolder::stored_path(std::string_view id) const
{
    if (!well_formed_id(id))
        return std::nullopt;
    return folder_ / (std::string(id) + std::string(pack_file_suffix));
}

std::vector<fs::path> PackFolder::pack_files() const
{
    std::vector<fs::path> files;
    std::error_code error;
    fs::directory_iterator entry(folder_, error);
    std::size_t scanned = 0;
    // At most max_scanned_entries entries are looked at, matching or not; an iteration error ends
    // the scan with what was found so far.
    for (; !error && entry != fs::directory_iterator() && scanned < max_scanned_entries;
         entry.increment(error), ++scanned) {
        if (has_pack_suffix(entry->path()))
            files.push_back(entry->path());
    }
    // Sorting comes before the cut, so the same max_listed_packs names are kept whatever order the
    // system lists them in.
    std::sort(files.begin(), files.end());
    if (files.size() > max_listed_packs)
        files.resize(max_listed_packs);
    return files;
}

ListedPack PackFolder::read_listed(const fs::path& file) const
{
    ListedPack listed;
    listed.file = file;
    PackFileText bytes = read_pack_file(file);
    listed.failure = bytes.failure;
    listed.too_large = bytes.too_large;
    if (bytes.failure || bytes.too_large)
        return listed;
    // Failures are returned without parsing; otherwise the reader's line and reason stay even when
    // no pack comes of the text.
    PackReading reading = read_(bytes.text);
    listed.pack = std::move(reading.pack);
    listed.line = reading.line;
    listed.reason = std::move(reading.reason);
    return listed;
}

std::vector<ListedPack> PackFolder::list() const
{
    std::vector<ListedPack> listed;
    std::set<std::string> ids;
    for (const fs::path& file : pack_files()) {
        ListedPack one = read_listed(file);
        // Files that did not parse stay in the list. For a repeated id, the first file in sorted
        // order wins; insert runs only for ids that are not carried.
        if (one.pack && (carried(one.pack->id) || !ids.insert(one.pack->id).second))
            continue;
        listed.push_back(std::move(one));
    }
    return listed;
}

std::optional<ListedPack> PackFolder::find(std::string_view id) const
{
    if (!well_formed_id(id) || carried(id))
        return std::nullopt;
    // The file named from the id is the usual place; any other file of the
    // folder may hold it too (put there by hand).
    if (const auto usual = stored_path(id)) {
        ListedPack one = read_listed(*usual);
        if (one.pack && one.pack->id == id)
            return one;
    }
    for (ListedPack& one : list())
        if (one.pack && one.pack->id == id)
            return std::move(one);
    return std::nullopt;
}

ImportResult PackFolder::import_file(const fs::path& source, bool replace) const
{
    const PackFileText bytes = read_pack_file(source);
    if (bytes.failure || bytes.too_large) {
        ImportResult result;
        result.outcome = ImportOutcome::unreadable;
        result.failure = bytes.failure;
        result.too_large = bytes.too_large;
        return result;
    }
    return import_text(bytes.text, replace);
}

ImportResult PackFolder::import_text(std::string_view text, bool replace) const
{
    ImportResult result;
    PackReading reading = read_(text);
    if (!reading.pack) {
        result.outcome = ImportOutcome::not_a_pack;
        result.line = reading.line;
        result.reason = std::move(reading.reason);
        return result;
    }
    result.pack = std::move(reading.pack);
    const std::string id = result.pack->id;
    const std::optional<fs::path> target = stored_path(id);
    if (carried(id) || !target) {
        result.outcome = ImportOutcome::carried_id;
        return result;
    }
    // Looking the id up before writing tells a new pack from a replacement, and finds a copy
    // stored under another file name.
    const std::optional<ListedPack> there = find(id);
    if (there && !replace) {
        result.outcome = ImportOutcome::same_id;
        result.existing_name = there->pack->name;
        return result;
    }
    fs::path made;
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    // The temporary name starts with a dot, so a listing made in the meantime never takes it for a
    // pack.
    result.failure = write_new_file(folder_, ".import-", ".tmp", text, made);
    if (!result.failure)
        result.failure = move_over(made, *target);
    if (result.failure) {
        result.outcome = ImportOutcome::not_written;
        return result;
    }
    // Another file of the folder that held the old copy goes, so the id is
    // listed once.
    if (there && there->file != *target)
        fs::remove(there->file, ignored);
    // The existing copy's file may have been the target itself, in which case the move already
    // replaced it.
    result.outcome = there ? ImportOutcome::replaced : ImportOutcome::added;
    result.stored = *target;
    return result;
}

bool PackFolder::remove(std::string_view id) const
{
    if (!well_formed_id(id) || carried(id))
        return false;
    bool removed = false;
    for (const fs::path& file : pack_files()) {
        const ListedPack one = read_listed(file);
        if (!one.pack || one.pack->id != id)
            continue;
        std::error_code error;
        // The call comes first, so every matching file is removed even after one already was; the
        // result is true when any went.
        removed = fs::remove(file, error) || removed;
    }
    return removed;
}

bool PackFolder::remove_unreadable(const fs::path& file) const
{
    // The file's name as the listing gives it: the folder, then one name.
    // No ".." is followed, nor a link of a folder inside.
    const fs::path folder = folder_.has_filename() ? folder_ : folder_.parent_path();
    // A folder given with a trailing separator has an empty filename, so its parent is what
    // file.parent_path() returns. Only a file that does not parse as a pack is removed.
    if (file.parent_path() != folder || !has_pack_suffix(file) || read_listed(file).pack)
        return false;
    std::error_code error;
    return fs::remove(file, error);
}

FileFailure export_pack_text(std::string_view text, const fs::path& target)
{
    // Writes the pack's text whole to the target through replace_whole_file.
    return replace_whole_file(target, text);
}

} // namespace tarvo
