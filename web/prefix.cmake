# The libraries of the browser build: wasm builds in the prefix of scripts/build-web-deps,
# found there only (never the machine's own). Included by the top CMakeLists under emcmake.

set(PA_WEB_DEPS "" CACHE PATH "Prefix with the wasm builds of SDL2, freetype, SDL2_ttf, SDL2_image, SDL2_mixer, nettle and nlohmann-json")
if(NOT IS_DIRECTORY "${PA_WEB_DEPS}/lib")
  message(FATAL_ERROR "PA_WEB_DEPS must name the prefix of scripts/build-web-deps (got '${PA_WEB_DEPS}')")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${PA_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${PA_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${PA_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Built without -pthread: nothing may start a thread, background work runs in slices from
# the main loop. Exceptions carry the parsers' errors.
set(PA_THREADS OFF CACHE BOOL "Start threads for background work" FORCE)
# USE_SDL=0: emscripten would put its own SDL 1 headers first otherwise.
add_compile_options(-fexceptions -sUSE_SDL=0)
add_link_options(-fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1)


# emcc's optimiser needs Debian's node modules (acorn) at link time, whoever runs the build.
find_path(PA_DEBIAN_NODE_MODULES acorn PATHS /usr/share/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${PA_DEBIAN_NODE_MODULES}")
