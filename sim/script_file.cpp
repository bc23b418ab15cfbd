/*
 * Refills the get area from the C stream a buffer at a time, throwing on read errors.
 */
#include "sim/script_file.h"

#include <cerrno>
#include <system_error>

namespace tarvo::sim {

ScriptFile::int_type ScriptFile::underflow()
{
    // Cleared so only this read's failure sets it.
    errno = 0;
    const std::size_t got = std::fread(buffer_, 1, sizeof buffer_, file_);
    if (got == 0) {
        if (std::ferror(file_))
            throw std::system_error(errno, std::generic_category());
        return traits_type::eof();
    }
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
}

} // namespace tarvo::sim
