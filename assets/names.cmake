# The names of the generated art: the one list the build stores as resources
# and, through the header written here (assets/asset_names.h in the build
# tree), the generator draws, the program loads and the tests check.
#   pictures  pictures/NAME.png and pictures/NAME@Sx.png for each larger
#             stored scale S
#   sprites   sprites/sheet.png and sprites/sheet@Sx.png
#   icons     icons/tarvo2-SIZE.png
#   sounds    sounds/sN.wav, one for each sound event N of game/events.h,
#             read from its "snd_... = N," lines
set(TARVO_PICTURE_NAMES title new_game new_game_pressed training training_pressed options options_pressed
  top_ten top_ten_pressed help help_pressed exit apple clock score level snake ok_button top_scores
  game_complete)
# The pictures with words in them, drawn again for every language into
# pictures/LANGUAGE/.
set(TARVO_WORDED_PICTURE_NAMES title new_game new_game_pressed training training_pressed options
  options_pressed top_ten top_ten_pressed help help_pressed exit score level ok_button top_scores game_complete)
set(TARVO_ICON_SIZES 16 32 48 64 128 256)
# The scales above 1x the art is stored at, as file name suffixes: the zooms
# the common screens start at (125 % on 1280 x 1024, 150 % on 1920 x 1080,
# 225 % on 2560 x 1440) and 2x. The program draws any other scale when it
# first needs it, and keeps it in its cache folder for the next start.
set(TARVO_ART_SUFFIXES @1.25x @1.5x @2x @2.25x)

file(STRINGS ${PROJECT_SOURCE_DIR}/game/events.h sound_lines REGEX "^ +snd_[a-z_]+ = [0-9]+,")
set(TARVO_SOUND_NAMES)
foreach(line IN LISTS sound_lines)
  string(REGEX REPLACE "^ +snd_[a-z_]+ = ([0-9]+),.*$" "s\\1" name "${line}")
  list(APPEND TARVO_SOUND_NAMES ${name})
endforeach()
if(NOT TARVO_SOUND_NAMES)
  message(FATAL_ERROR "No sound events found in game/events.h")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/events.h)

# The art's version: a digest of what draws it (the art library, the font,
# the translated words). Art drawn at run time and kept in the cache folder
# is used only by a program of the same version.
file(GLOB art_inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/art/*.cpp ${PROJECT_SOURCE_DIR}/tools/art/*.h
  ${PROJECT_SOURCE_DIR}/translations/*.ts)
list(APPEND art_inputs ${TARVO_ART_FONT} ${PROJECT_SOURCE_DIR}/assets/names.cmake)
set(art_digests)
foreach(input IN LISTS art_inputs)
  file(SHA256 ${input} digest)
  string(APPEND art_digests ${digest})
endforeach()
string(SHA256 TARVO_ART_VERSION "${art_digests}")
string(SUBSTRING ${TARVO_ART_VERSION} 0 16 TARVO_ART_VERSION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art_inputs})

set(TARVO_ASSET_NAMES_DIR ${CMAKE_BINARY_DIR}/generated)
list(JOIN TARVO_PICTURE_NAMES "\", \"" picture_list)
list(JOIN TARVO_ICON_SIZES ", " icon_list)
list(JOIN TARVO_SOUND_NAMES "\", \"" sound_list)
set(scale_items)
foreach(suffix IN LISTS TARVO_ART_SUFFIXES)
  string(REGEX REPLACE "^@([0-9.]+)x$" "\\1" scale "${suffix}")
  list(APPEND scale_items "{${scale}, \"${suffix}\"}")
endforeach()
list(JOIN scale_items ", " scale_list)
configure_file(${CMAKE_CURRENT_LIST_DIR}/asset_names.h.in ${TARVO_ASSET_NAMES_DIR}/assets/asset_names.h @ONLY)
