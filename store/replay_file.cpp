#include "store/replay_file.h"

#include "store/code_page.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace tarvo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view magic = "# tarvo2 replay ";
constexpr std::int32_t largest_stored_score = 65535;

std::string printable(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return out;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> number(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The next line of `text` from `at`, without its newline; `at` moves past it.
std::optional<std::string_view> next_line(std::string_view text, std::size_t& at)
{
    if (at >= text.size())
        return std::nullopt;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

bool set_field(ReplayHeader& header, std::string_view key, std::string_view value)
{
    if (key == "program")
        header.program = value;
    else if (key == "date")
        header.date = value;
    else if (key == "kind")
        header.kind = value;
    else if (key == "name")
        header.name = value;
    else if (key == "first_level" || key == "score" || key == "level") {
        const std::optional<std::int32_t> n = number(value);
        if (!n)
            return false;
        (key == "first_level" ? header.first_level : key == "score" ? header.score : header.level) = *n;
    }
    return true; // keys of later versions are passed over
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// "2026-12-17T04:18:33" becomes "2026-12-17-041833"; anything but digits
// and dashes is left out, so a header never makes a path.
std::string file_stem(const ReplayHeader& header)
{
    std::string stem;
    for (const char c : header.date) {
        if (c == 'T')
            stem += '-';
        else if ((c >= '0' && c <= '9') || c == '-')
            stem += c;
    }
    if (stem.empty())
        stem = "replay";
    stem += '-';
    stem += std::to_string(std::max(header.score, 0));
    return stem;
}

// The stem with the extension; the second and later files of one stem get
// "-2", "-3" before it.
std::string file_name(const std::string& stem, int n)
{
    std::string name = stem;
    if (n > 1) {
        name += '-';
        name += std::to_string(n);
    }
    name.append(replay_extension);
    return name;
}

// The first bytes of a file, enough for any header the game writes: listing
// the folder reads no script.
constexpr std::size_t header_bytes = 4096;

std::optional<std::string> read_start(const fs::path& path)
{
    DataFile file;
    if (file.open_existing(path))
        return std::nullopt;
    std::string start(header_bytes, '\0');
    const std::optional<std::size_t> got =
        file.read_at(0, {reinterpret_cast<std::uint8_t*>(start.data()), start.size()});
    if (!got)
        return std::nullopt;
    start.resize(*got);
    return start;
}

FileFailure write_whole(const fs::path& path, std::string_view text)
{
    DataFile file;
    if (FileFailure failure = file.create(path))
        return failure;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (FileFailure failure = file.write_at(0, {bytes, text.size()}))
        return failure;
    return file.truncate_to(text.size());
}

} // namespace

std::string format_replay_header(const ReplayHeader& header)
{
    std::string out = std::string(magic) + std::to_string(replay_format) + '\n';
    const auto line = [&out](std::string_view key, std::string_view value) {
        out.append("# ").append(key).append(": ").append(printable(value)).append("\n");
    };
    line("program", header.program);
    line("date", header.date);
    line("kind", header.kind);
    line("first_level", std::to_string(header.first_level));
    line("score", std::to_string(header.score));
    line("level", std::to_string(header.level));
    if (!header.name.empty())
        line("name", header.name);
    return out;
}

HeaderReading read_replay_header(std::string_view text)
{
    std::size_t at = 0;
    const std::optional<std::string_view> first = next_line(text, at);
    if (!first || trimmed(*first).substr(0, magic.size()) != magic)
        return {std::nullopt, "This file is not a Tarvo2 replay."};
    const std::optional<std::int32_t> format = number(trimmed(*first).substr(magic.size()));
    if (!format)
        return {std::nullopt, "This file is not a Tarvo2 replay."};
    if (*format != replay_format)
        return {std::nullopt, "This replay is of format " + std::to_string(*format) +
                                  "; this version of Tarvo2 plays format " + std::to_string(replay_format) +
                                  "."};

    ReplayHeader header;
    bool has_score = false;
    while (const std::optional<std::string_view> line = next_line(text, at)) {
        if (line->substr(0, 2) != "# ")
            break;
        const std::string_view entry = line->substr(2);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(entry.substr(0, colon));
        const std::string_view value = trimmed(entry.substr(colon + 1));
        if (!set_field(header, key, value))
            return {std::nullopt, "The replay's " + std::string(key) + " is not a number."};
        has_score = has_score || key == "score";
    }
    if (!has_score)
        return {std::nullopt, "The replay does not say its score."};
    return {std::move(header), {}};
}

bool replay_of_entry(const ReplayHeader& header, const ScoreEntry& entry)
{
    if (entry.score <= 0)
        return false;
    const bool same_score = header.score == entry.score ||
                            (entry.score == largest_stored_score && header.score > largest_stored_score);
    if (!same_score)
        return false;
    std::string name;
    for (const char32_t c : shown_name(entry.name))
        append_utf8(name, c);
    return name == header.name;
}

ReplayFolder::Saved ReplayFolder::save(std::string_view text, const ReplayHeader& header) const
{
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::string stem = file_stem(header);
    fs::path path = folder_ / file_name(stem, 1);
    for (int n = 2; fs::exists(path, error) && n < 1000; ++n)
        path = folder_ / file_name(stem, n);

    const fs::path part = fs::path(path).concat(".part");
    if (FileFailure failure = write_whole(part, text)) {
        fs::remove(part, error);
        return {path, failure};
    }
    fs::rename(part, path, error);
    if (error) {
        fs::remove(part, error);
        return {path, {FileProblem::other, error.value()}};
    }
    return {path, {}};
}

std::vector<StoredReplay> ReplayFolder::list() const
{
    struct Listed {
        StoredReplay replay;
        fs::file_time_type written;
    };
    std::vector<Listed> listed;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() != replay_extension || !it->is_regular_file(error))
            continue;
        const std::optional<std::string> start = read_start(path);
        if (!start)
            continue;
        if (HeaderReading reading = read_replay_header(*start); reading.header)
            listed.push_back({{path, std::move(*reading.header)}, it->last_write_time(error)});
    }
    // Newest first: by the moment the game began, then by when the file was
    // written (two games of the same second).
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        if (a.replay.header.date != b.replay.header.date)
            return a.replay.header.date > b.replay.header.date;
        return a.written > b.written;
    });
    std::vector<StoredReplay> replays;
    for (Listed& entry : listed)
        replays.push_back(std::move(entry.replay));
    return replays;
}

void ReplayFolder::prune(std::span<const ScoreEntry> top_ten, std::size_t keep_last) const
{
    const std::vector<StoredReplay> replays = list();
    for (std::size_t i = keep_last; i < replays.size(); ++i) {
        const ReplayHeader& header = replays[i].header;
        const bool in_table = std::any_of(top_ten.begin(), top_ten.end(), [&header](const ScoreEntry& e) {
            return replay_of_entry(header, e);
        });
        std::error_code ignored;
        if (!in_table)
            fs::remove(replays[i].path, ignored);
    }
}

std::optional<fs::path> ReplayFolder::find(const ScoreEntry& entry) const
{
    for (const StoredReplay& replay : list())
        if (replay_of_entry(replay.header, entry))
            return replay.path;
    return std::nullopt;
}

std::optional<fs::path> ReplayFolder::newest() const
{
    const std::vector<StoredReplay> replays = list();
    if (replays.empty())
        return std::nullopt;
    return replays.front().path;
}

ReplayText read_replay_file(const fs::path& path)
{
    ReplayText result;
    DataFile file;
    if ((result.failure = file.open_existing(path)))
        return result;
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size > max_replay_bytes) {
        result.too_large = size.has_value();
        result.failure = size ? FileFailure{} : FileFailure{FileProblem::other, 0};
        return result;
    }
    result.text.resize(static_cast<std::size_t>(*size));
    auto* bytes = reinterpret_cast<std::uint8_t*>(result.text.data());
    const std::optional<std::size_t> got = file.read_at(0, {bytes, result.text.size()});
    if (!got)
        result.failure = {FileProblem::other, 0};
    else
        result.text.resize(*got);
    return result;
}

} // namespace tarvo
