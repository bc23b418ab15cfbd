#include "store/top_ten.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tarvo {

namespace {

constexpr std::size_t entry_stride = 13;
constexpr std::uint8_t empty_name_char = '_';

constexpr std::size_t entry_offset(int k)
{
    return 1 + entry_stride * static_cast<std::size_t>(k - 1);
}

bool valid_entry(int k)
{
    return k >= 1 && k <= score_entries;
}

std::size_t index_of(int k)
{
    return static_cast<std::size_t>(k - 1);
}

} // namespace

ScoreTable::ScoreTable(std::filesystem::path path) : path_(std::move(path))
{
    clear_scores();
}

void ScoreTable::open_scores()
{
    close_scores();
    if (!file_.open_existing(path_)) {
        lock_ = file_.try_lock();
        return;
    }
    // The file is missing (or cannot be opened): make a new one in its place
    // and put the table in memory into it. At start-up that is the empty
    // table; later it is everything this run has seen, so a file removed
    // while the game runs loses no score.
    if (const FileFailure failed = file_.create(path_)) {
        fail(failed);
        return;
    }
    lock_ = file_.try_lock();
    // Another copy that found no file either may have made it first and
    // written its table: that is read (by the caller), never overwritten.
    if (file_.size().value_or(0) == 0) {
        write_scores();
    }
}

void ScoreTable::close_scores()
{
    file_.close();
    lock_ = FileLock::unsupported;
}

bool ScoreTable::file_busy() const
{
    return file_.is_open() && lock_ == FileLock::busy;
}

void ScoreTable::keep_unsaved(ScoreEntry entry)
{
    if (!scores_failed_) {
        unsaved_.push_back(std::move(entry));
    }
}

void ScoreTable::fail(FileFailure failure)
{
    if (!scores_failed_) {
        scores_failed_ = true;
        failure_ = failure;
    }
    unsaved_.clear(); // nothing reaches the file any more
}

void ScoreTable::clear_scores()
{
    for (int k = 1; k <= score_entries; ++k) {
        top_scores_[index_of(k)] = 0;
        NameSlot& slot = top_names_[index_of(k)];
        std::fill(slot.begin(), slot.begin() + 10, empty_name_char);
    }
}

void ScoreTable::write_scores()
{
    if (scores_failed_ || !file_.is_open() || file_busy()) {
        return;
    }
    for (int k = 1; k <= score_entries; ++k) {
        const std::size_t at = entry_offset(k);
        const NameSlot& slot = top_names_[index_of(k)];
        std::copy(slot.begin(), slot.end(), score_buffer_.begin() + static_cast<std::ptrdiff_t>(at));
        // The field holds 16 bits: a larger score is stored as the largest
        // it can hold rather than as its wrapped low bits.
        const auto stored =
            static_cast<std::uint16_t>(std::clamp(top_scores_[index_of(k)], 0, largest_stored_score));
        score_buffer_[at + name_slot_size] = static_cast<std::uint8_t>(stored & 0xFF);
        score_buffer_[at + name_slot_size + 1] = static_cast<std::uint8_t>(stored >> 8);
    }
    if (const FileFailure failed = file_.write_at(0, score_buffer_)) {
        fail(failed);
        return;
    }
    image_bytes_on_disk_ = scores_file_size;
    unsaved_.clear();
}

void ScoreTable::read_scores()
{
    if (scores_failed_ || !file_.is_open()) {
        return;
    }
    // A short read is not a failure: the bytes it did not reach keep what
    // the image held.
    std::array<std::uint8_t, scores_file_size> incoming{};
    const std::optional<std::size_t> got = file_.read_at(0, incoming);
    if (!got) {
        fail({FileProblem::other, errno});
    } else {
        take_image(incoming, *got);
    }
    parse_image();
}

bool ScoreTable::refresh_scores()
{
    if (scores_failed_ || !file_.is_open() || file_busy()) {
        return false;
    }
    std::array<std::uint8_t, scores_file_size> incoming{};
    const std::optional<std::size_t> got = file_.read_at(0, incoming);
    if (!got) {
        return false;
    }
    const auto read_end = incoming.begin() + static_cast<std::ptrdiff_t>(*got);
    if (*got == image_bytes_on_disk_ && std::equal(incoming.begin(), read_end, score_buffer_.begin())) {
        return false;
    }
    take_image(incoming, *got);
    parse_image();
    return true;
}

void ScoreTable::take_image(const std::array<std::uint8_t, scores_file_size>& incoming, std::size_t got)
{
    got = std::min(got, scores_file_size);
    std::copy(incoming.begin(), incoming.begin() + static_cast<std::ptrdiff_t>(got), score_buffer_.begin());
    image_bytes_on_disk_ = got;
}

void ScoreTable::parse_image()
{
    for (int k = 1; k <= score_entries; ++k) {
        const std::size_t at = entry_offset(k);
        NameSlot& slot = top_names_[index_of(k)];
        std::copy(score_buffer_.begin() + static_cast<std::ptrdiff_t>(at),
                  score_buffer_.begin() + static_cast<std::ptrdiff_t>(at + name_slot_size), slot.begin());
        top_scores_[index_of(k)] =
            score_buffer_[at + name_slot_size] + 256 * score_buffer_[at + name_slot_size + 1];
    }
}

std::string ScoreTable::entry_name(int k) const
{
    std::string text;
    if (!valid_entry(k)) {
        return text;
    }
    for (std::uint8_t byte : top_names_[index_of(k)]) {
        if (byte != 0) {
            text.push_back(static_cast<char>(byte));
        }
    }
    return text;
}

void ScoreTable::set_entry_name(std::string_view text, int k)
{
    if (!valid_entry(k)) {
        return;
    }
    NameSlot& slot = top_names_[index_of(k)];
    slot[0] = 0;
    for (std::size_t i = 1; i < name_slot_size; ++i) {
        slot[i] = i - 1 < text.size() ? static_cast<std::uint8_t>(text[i - 1]) : 0;
    }
}

std::string ScoreTable::entry_score_text(int k) const
{
    const std::int32_t s = score(k);
    std::string digits = std::to_string(s);
    if (s >= 0 && digits.size() < 5) {
        digits.insert(0, 5 - digits.size(), '0');
    }
    return digits;
}

void ScoreTable::copy_entry(int from, int to)
{
    if (!valid_entry(from) || !valid_entry(to)) {
        return;
    }
    const std::string name = entry_name(from);
    if (name.size() < name_slot_size) {
        set_entry_name(name, to);
    } else {
        top_names_[index_of(to)] = top_names_[index_of(from)];
    }
    top_scores_[index_of(to)] = top_scores_[index_of(from)];
}

std::int32_t ScoreTable::score(int k) const
{
    return valid_entry(k) ? top_scores_[index_of(k)] : 0;
}

void ScoreTable::set_score(int k, std::int32_t s)
{
    if (valid_entry(k)) {
        top_scores_[index_of(k)] = s;
    }
}

NameSlot ScoreTable::name_slot(int k) const
{
    return valid_entry(k) ? top_names_[index_of(k)] : NameSlot{};
}

} // namespace tarvo
