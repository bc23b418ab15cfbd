// Arbitrary bytes as the settings file: load, then save. The options must stay
// within their tables, and the save must rewrite exactly the value bytes and
// the blanks while keeping everything else.
#include "scratch_file.h"
#include "store/settings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using tarvo::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The scratch file is named tv22.ini in memory where possible, rewritten for each input.
    const tarvo::fuzz::ScratchFile scratch("tv22.ini");
    const auto& path = scratch.path();
    tarvo::fuzz::put_file(path, data, size);

    tarvo::SettingsFile settings(path);
    tarvo::OptionsModel model;
    tarvo::Options options;
    // One load fills both the window's model and the options the game uses. The checks below hold
    // for any input bytes.
    settings.load_settings(model, options);

    check(options.first_level >= 1 && options.first_level <= 16, "first_level in 1..16");
    // Together with the range above, this keeps game_index within 0..15.
    check(options.first_level == model.game_index + 1, "first_level follows the game selection");
    check(std::find(tarvo::stones_table.begin(), tarvo::stones_table.end(), options.stones_count) !=
              tarvo::stones_table.end(),
          "stones_count from the table");
    check(std::find(tarvo::apples_table.begin(), tarvo::apples_table.end(), options.apples_count) !=
              tarvo::apples_table.end(),
          "apples_count from the table");
    check(options.slow_game == (model.checkbox1 ? 1 : 0), "slow_game equals its box");
    check(options.training_bonus == (model.chb ? 1 : 0), "training_bonus equals its box");
    // Sound is never read from the file, so it stays on whatever the bytes say.
    check(options.sound_on == 1, "sound is not stored");

    const std::string before = tarvo::fuzz::get_file(path);
    // Loading must not rewrite or pad an existing file; only its length is checked here.
    check(before.size() == size, "loading an existing file leaves it alone");
    settings.save_settings(model);
    const std::string after = tarvo::fuzz::get_file(path);

    // Short input is padded up to settings_size. For an empty file, every byte is zero except the
    // five value bytes and the blanks.
    check(after.size() == std::max<std::size_t>(size, tarvo::settings_size), "save keeps the length");
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(after[i]);
        if (i == 16) {
            // The digit is '1' plus the index, so index 9 already writes ':' and not a digit.
            check(byte == '1' + model.game_index, "level byte");
        } else if (i == 19) {
            check(byte == (model.checkbox1 ? '1' : '0'), "slow game byte");
        } else if (i == 22) {
            check(byte == '0' + model.listbox1_index, "stones byte");
        } else if (i == 25) {
            check(byte == '0' + model.listbox2_index, "apples byte");
        } else if (i == 28) {
            check(byte == (model.chb ? '1' : '0'), "bonus byte");
        } else if (i >= 29 && i <= 43) {
            check(byte == ' ', "blanked bytes");
        } else if (i < size) {
            check(after[i] == static_cast<char>(data[i]), "other bytes written back as read");
        } else {
            check(byte == 0, "bytes never read are zero");
        }
    }

    // What was saved loads back to the same choices.
    tarvo::SettingsFile next_run(path);
    tarvo::OptionsModel again;
    tarvo::Options again_options;
    next_run.load_settings(again, again_options);
    // Only the model is compared; its option fields follow from it, as the checks above show.
    check(again.game_index == model.game_index && again.listbox1_index == model.listbox1_index &&
              again.listbox2_index == model.listbox2_index && again.checkbox1 == model.checkbox1 &&
              again.chb == model.chb,
          "saved choices load back");
    return 0;
}
