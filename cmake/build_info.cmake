# What the program knows of its own build: the project's version, the commit it was built
# from, and where the installed game keeps its data. Included from the top CMakeLists.
include(GNUInstallDirs)

# The commit, read from git when the build is configured; the build configures again
# whenever HEAD moves, so a build never names a commit it was not made from. A build from a
# source tree without git names it with -DPA_COMMIT=..., else it says "unknown".
set(PA_COMMIT "" CACHE STRING "The commit the sources are from (empty: ask git)")
set(pa_commit "${PA_COMMIT}")
find_package(Git QUIET)
if(NOT pa_commit AND GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short=12 HEAD
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" RESULT_VARIABLE failed
    OUTPUT_VARIABLE pa_commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute --git-path logs/HEAD
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    set(pa_commit "")
  elseif(EXISTS "${head_log}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
  endif()
endif()
if(NOT pa_commit)
  set(pa_commit unknown)
endif()

# For scripts that name their output after the version (scripts/web-release).
file(WRITE "${CMAKE_BINARY_DIR}/version.txt" "${PROJECT_VERSION}\n")

# The installed game: the program in games/ (Debian's place for games), its data in
# share/pocket-arcade/. It reads its configuration defaults from that folder, found from the
# program's own place; a build tree reads the repository's, linked beside the program.
set(PA_INSTALL_PROGRAM_DIR games)
set(PA_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/pocket-arcade")
file(RELATIVE_PATH pa_installed_data "${CMAKE_INSTALL_PREFIX}/${PA_INSTALL_PROGRAM_DIR}"
  "${CMAKE_INSTALL_PREFIX}/${PA_INSTALL_DATA_DIR}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/config" "${CMAKE_BINARY_DIR}/config" SYMBOLIC)

set_source_files_properties(src/cli/version.cpp PROPERTIES COMPILE_DEFINITIONS
  "PA_VERSION=\"${PROJECT_VERSION}\";PA_COMMIT=\"${pa_commit}\"")
set_source_files_properties(src/cli/default_config.cpp PROPERTIES COMPILE_DEFINITIONS
  "PA_INSTALLED_DATA=\"${pa_installed_data}\"")
