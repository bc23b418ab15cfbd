#pragma once

#include "store/data_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The top-ten file "Tarvo.ten": 150 bytes, the ten entries one after the other
// from byte 1, entry 1 being the best.
//
//   byte 0                      not used; written back as read (zero in a new file)
//   1 + 13(k-1) .. 11 + 13(k-1) name slot of entry k, 11 bytes
//   12 + 13(k-1), 13 + 13(k-1)  score of entry k, unsigned 16-bit, low byte first
//   131 .. 149                  not used; written back as read
//
// A name slot holds single-byte characters; a zero byte is no character at
// all, so the text of a slot is its non-zero bytes in order. An empty entry is
// ten "_" (byte 10 untouched); a stored name is a zero byte and then the first
// ten characters of the name, zero-filled.
//
// A score above 65535 is written as 65535; the table in memory keeps the real
// score for the rest of the run. A longer file keeps its bytes after 149.
inline constexpr int score_entries = 10;
inline constexpr std::size_t name_slot_size = 11;
inline constexpr std::size_t scores_file_size = 150;
inline constexpr std::int32_t largest_stored_score = 65535;
using NameSlot = std::array<std::uint8_t, name_slot_size>;

// A score with the text of its name.
struct ScoreEntry {
    std::int32_t score = 0;
    std::string name;
};

// The ten best scores with their names, the image of the file, and the file
// while it is open. Entries are numbered 1..10; an entry number outside that
// range reads as an empty entry with score 0 and is never written.
class ScoreTable {
public:
    // The table starts empty: ten names of ten underscores, scores 0.
    explicit ScoreTable(std::filesystem::path path = "Tarvo.ten");

    // Opens the file for reading and writing, or for reading only when
    // writing is refused, and locks it against other copies of the game until
    // close_scores. It never waits: when another program holds the lock,
    // file_busy() tells, and the file may be read but is not written. A
    // missing file (or one that cannot be opened at all) is created in its
    // place and, once locked, the table in memory is written into it, unless
    // another copy of the game has made it and written to it in the meantime:
    // then it is left for reading. A failed create sets scores_failed().
    // Anything but a regular file counts as one that cannot be opened: it is
    // never read and never waited on.
    void open_scores();
    // Reads up to 150 bytes from the start of the file into the image and
    // takes the ten entries out of it, with or without the lock. A short read
    // keeps the image's other bytes. Does nothing once scores_failed() is set.
    void read_scores();
    // Puts the ten entries into the image and writes its 150 bytes at the
    // start of the file. Does nothing once scores_failed() is set, nor while
    // the file is busy; a failed write sets scores_failed(). Once written (or
    // failed), no entry is unsaved any more.
    void write_scores();
    void close_scores();
    // Between open_scores and close_scores, with the lock: when the file no
    // longer holds what this table last read from it or wrote to it (another
    // copy of the game has written its scores since), takes the entries from
    // the file. Returns whether it did; a table alone with its file never
    // changes here, nor does one whose file is busy.
    bool refresh_scores();
    // Between open_scores and close_scores: another program holds the file's
    // lock, so nothing is written to it.
    bool file_busy() const;

    // Entries whose names were given to the table while the file was busy:
    // the table holds them, the file does not yet. write_scores clears them.
    const std::vector<ScoreEntry>& unsaved() const { return unsaved_; }
    void keep_unsaved(ScoreEntry entry);
    // Every entry: score 0, name bytes 0..9 set to "_".
    void clear_scores();

    // The text of slot k: its non-zero bytes, in order.
    std::string entry_name(int k) const;
    // Byte 0 of slot k becomes zero, bytes 1..10 the first ten bytes of text
    // (zero where the text is shorter).
    void set_entry_name(std::string_view text, int k);
    // The score of entry k in at least five digits, zero-padded on the left.
    std::string entry_score_text(int k) const;
    // Copies entry `from` (name and score) over entry `to`, the name through
    // set_entry_name. A slot with no zero byte (only a file written elsewhere
    // holds one) has eleven characters, one more than set_entry_name keeps:
    // it is copied byte for byte instead, so no character is lost.
    void copy_entry(int from, int to);

    std::int32_t score(int k) const;
    void set_score(int k, std::int32_t s);

    NameSlot name_slot(int k) const;
    bool scores_failed() const { return scores_failed_; }
    // Why scores_failed() was set: from then on nothing reaches the file.
    FileFailure failure() const { return failure_; }
    const std::array<std::uint8_t, scores_file_size>& score_buffer() const { return score_buffer_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void fail(FileFailure failure);
    void take_image(const std::array<std::uint8_t, scores_file_size>& incoming, std::size_t got);
    void parse_image();

    std::filesystem::path path_;
    std::array<std::int32_t, score_entries> top_scores_{};
    std::array<NameSlot, score_entries> top_names_{};
    std::array<std::uint8_t, scores_file_size> score_buffer_{};
    std::size_t image_bytes_on_disk_ = 0; // how much of score_buffer_ the file last held
    bool scores_failed_ = false;
    FileFailure failure_;
    std::vector<ScoreEntry> unsaved_;
    DataFile file_;
    FileLock lock_ = FileLock::unsupported; // while the file is open
};

} // namespace tarvo
