# Writes the offline worker and the manifest of a built site folder (cmake -P).
# SITE: the folder; PROGRAM: the program's base name; PAGE: the folder of the templates.
#
# Icons: the build writes the home-screen icons, drawn by the game's own painters, as
# SITE/icons/icon-<size>.png before this step; every such file is listed in the manifest
# and kept for offline start. A build without them has a manifest without icons.

set(files index.html manifest.webmanifest ${PROGRAM}.js ${PROGRAM}.wasm)
if(EXISTS "${SITE}/${PROGRAM}.data")
  list(APPEND files ${PROGRAM}.data)
endif()

set(icons)
file(GLOB icon_files RELATIVE "${SITE}" "${SITE}/icons/icon-*.png")
list(SORT icon_files)
foreach(icon IN LISTS icon_files)
  if(icon MATCHES "icon-([0-9]+)\\.png$")
    set(size "${CMAKE_MATCH_1}")
    list(APPEND icons "{\"src\": \"${icon}\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\", \"purpose\": \"any\"}")
    list(APPEND files ${icon})
  endif()
endforeach()
list(JOIN icons ",\n    " icon_entries)
if(icon_entries)
  set(PA_WEB_ICONS "[\n    ${icon_entries}\n  ]")
else()
  set(PA_WEB_ICONS "[]")
endif()
configure_file("${PAGE}/manifest.webmanifest.in" "${SITE}/manifest.webmanifest" @ONLY)

# The cache name changes whenever any kept file does.
set(digests)
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  list(APPEND digests "${file}:${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 PA_WEB_VERSION)

list(TRANSFORM files PREPEND "\"./")
list(TRANSFORM files APPEND "\"")
list(JOIN files ", " file_list)
set(PA_WEB_FILES "[\"./\", ${file_list}]")
configure_file("${PAGE}/service-worker.js.in" "${SITE}/service-worker.js" @ONLY)
