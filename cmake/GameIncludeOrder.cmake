# Checks the include order between the game's folders (see game/CMakeLists.txt):
#   cmake -DGAME_DIR=<dir holding game/> -DFOLDERS=utils,save,... -P GameIncludeOrder.cmake
# A file in game/<folder>/ may include game/<other>/ only when <other> comes before
# <folder> in FOLDERS; files directly in game/ (the setup) may include any folder.
# Every offending include is listed, one line each, and the run fails.

string(REPLACE "," ";" order "${FOLDERS}")
file(GLOB_RECURSE sources RELATIVE "${GAME_DIR}" "${GAME_DIR}/game/*.h" "${GAME_DIR}/game/*.cpp")
set(problems "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^game/([^/]+)/" in_folder "${source}")
  if(NOT in_folder)
    continue()  # game/GameSetup.cpp puts the folders together
  endif()
  set(folder "${CMAKE_MATCH_1}")
  list(FIND order "${folder}" rank)
  if(rank EQUAL -1)
    list(APPEND problems "${source}: game/${folder}/ has no place in the folder order of game/CMakeLists.txt")
    continue()
  endif()
  file(STRINGS "${GAME_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"(game/([^/\"]+)/[^\"]*)\"" found "${line}")
    set(target "${CMAKE_MATCH_1}")
    set(other "${CMAKE_MATCH_2}")
    list(FIND order "${other}" other_rank)
    if(other_rank GREATER rank)
      list(APPEND problems "${source} includes ${target}: ${folder} comes before ${other} in the folder order")
    elseif(other_rank EQUAL -1)
      list(APPEND problems "${source} includes ${target}: game/${other}/ has no place in the folder order")
    endif()
  endforeach()
endforeach()

if(problems)
  foreach(problem IN LISTS problems)
    message(NOTICE "${problem}")  # one unwrapped line each
  endforeach()
  list(LENGTH problems broken)
  message(FATAL_ERROR "${broken} includes break the folder order ${FOLDERS}")
endif()
list(LENGTH sources count)
message(STATUS "${count} game files follow the folder order ${FOLDERS}")
