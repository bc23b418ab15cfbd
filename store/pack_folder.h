#pragma once

// The player's own packs of levels: the *.tarvo2-levels files of one folder
// (the program's is $XDG_DATA_HOME/tarvo2/levels). Packs come in by import,
// which reads a file whole and checks it as the game would before a byte of
// it is kept, and are stored under a name made from the pack's id alone, so
// no pack's text ever names a file. The built-in pack is never among them:
// its id is refused, as are the ids of the other packs the game carries, and
// nothing here deletes them.
//
// The pack reader is passed in (the game's read_level_pack unless a caller
// says otherwise): this file's own code needs nothing of the core's.

#include "game/level_pack.h"
#include "game/shipped_packs.h"
#include "store/data_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The end of a pack file's name.
inline constexpr std::string_view pack_file_suffix = ".tarvo2-levels";
// At most this many pack files are read by a listing, and at most
// max_scanned_entries names of the folder are looked at.
inline constexpr std::size_t max_listed_packs = 200;
inline constexpr std::size_t max_scanned_entries = 4096;

using PackReader = PackReading (*)(std::string_view text);

// The ids of the packs the game carries: the built-in one and those shipped
// with it.
inline std::vector<std::string> carried_pack_ids()
{
    std::vector<std::string> ids{builtin_pack().id};
    for (const ShippedPack& shipped : shipped_packs())
        ids.push_back(shipped.pack.id);
    return ids;
}

// One file of the folder: its pack, or why it is not one.
struct ListedPack {
    std::filesystem::path file;
    std::optional<LevelPack> pack; // none: the file does not read as a pack
    int line = 0;                  // with `reason`: the reader's line (0: the file as a whole)
    std::string reason;
    FileFailure failure; // the file could not be read at all
    bool too_large = false;
};

// What came of an import.
enum class ImportOutcome {
    added,
    replaced,    // a pack of the same id was there and has been replaced
    same_id,     // a pack of the same id is there: nothing done (ask, then replace)
    unreadable,  // the file could not be read (failure, too_large)
    not_a_pack,  // the text is not a pack: line and reason tell why
    carried_id,  // the pack claims the id of a pack the game carries
    not_written, // reading went well, keeping it did not (failure)
};

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::not_a_pack;
    std::optional<LevelPack> pack; // the pack read (all but unreadable, not_a_pack)
    std::filesystem::path stored;  // where it is kept (added, replaced)
    std::string existing_name;     // same_id: the name of the pack that is there
    int line = 0;
    std::string reason;
    FileFailure failure;
    bool too_large = false;
};

class PackFolder {
public:
    // carried_ids: the ids no pack of the folder may have.
    explicit PackFolder(std::filesystem::path folder, PackReader read = read_level_pack,
                        std::vector<std::string> carried_ids = carried_pack_ids());

    const std::filesystem::path& folder() const { return folder_; }

    // The pack files of the folder, by file name; a file that does not read
    // is listed with its reason, a second file of an id already listed and a
    // file of a carried pack's id are left out. Never more than max_listed_packs.
    std::vector<ListedPack> list() const;
    // The listed pack of that id, if the folder holds one that reads.
    std::optional<ListedPack> find(std::string_view id) const;

    // Reads and checks a pack file and keeps a copy of its bytes as
    // `ID.tarvo2-levels`. A pack of an id already there is replaced only
    // when `replace` is set.
    ImportResult import_file(const std::filesystem::path& source, bool replace) const;
    ImportResult import_text(std::string_view text, bool replace) const;

    // Removes the player's pack of that id (every file of the folder holding
    // it). False when there is none, or for a carried pack's id.
    bool remove(std::string_view id) const;

    // Removes a file of the folder named *.tarvo2-levels that does not read
    // as a pack (a link itself, never what it points to). False for any
    // other file.
    bool remove_unreadable(const std::filesystem::path& file) const;

    // Where a pack of that id is kept: nothing for a malformed id.
    std::optional<std::filesystem::path> stored_path(std::string_view id) const;

private:
    std::vector<std::filesystem::path> pack_files() const;
    ListedPack read_listed(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    PackReader read_;
    bool carried(std::string_view id) const;

    std::vector<std::string> carried_ids_;
};

// Writes a copy of a pack's bytes (a player's pack file as read, or the
// built-in pack's text) to `target`, replacing it whole.
FileFailure export_pack_text(std::string_view text, const std::filesystem::path& target);

} // namespace tarvo
