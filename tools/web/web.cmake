# The web build, configured with emcmake (tools/web/build.sh): the game for the browser (tolven2.html and its
# files) and the autoplay runner for node. The libraries come from tools/web/deps.sh under WEB_PREFIX and are
# linked by their full paths (a -l flag for an SDL add-on would make emcc fetch its own port). The game data is
# the one the native build generated (WEB_GAME_DATA).
set(WEB_PREFIX "" CACHE PATH "the web libraries (tools/web/deps.sh)")
set(WEB_GAME_DATA "" CACHE PATH "the generated game folder (GDF/, SE/) of a native build")
set(WEB_ASSETGEN "" CACHE FILEPATH "the native build's asset generator (for the page's icons)")
set(WEB_FONT /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)
add_compile_options(-Wall -Wextra -Wno-unused-parameter -msimd128 -msse2)

foreach(lib SDL2_ttf freetype SDL2_mixer SDL2_image SDL2 avformat avcodec swscale swresample avutil)
  list(APPEND WEB_LIBS ${WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
set(WEB_INCLUDES ${WEB_PREFIX}/include ${WEB_PREFIX}/include/SDL2)

# The game's texts reach the program as Shift-JIS: its sources are copied with their non-ASCII characters
# written as escapes of the Shift-JIS bytes (clang has no Shift-JIS execution character set).
set(SJIS_DIR ${CMAKE_BINARY_DIR}/sjis)
file(GLOB_RECURSE ESCAPED_INPUTS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
  src/core/* src/render/* src/ui/* src/game/* src/encounter/* src/tutorial/* src/scenes/* src/app/* tools/autoplay/*)
list(TRANSFORM ESCAPED_INPUTS PREPEND ${SJIS_DIR}/ OUTPUT_VARIABLE ESCAPED_OUTPUTS)
list(TRANSFORM ESCAPED_INPUTS PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE ESCAPED_DEPENDS)
add_custom_command(
  OUTPUT ${ESCAPED_OUTPUTS}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/sjis_escape.py ${CMAKE_SOURCE_DIR} ${SJIS_DIR} ${ESCAPED_INPUTS}
  DEPENDS ${ESCAPED_DEPENDS} ${CMAKE_SOURCE_DIR}/tools/web/sjis_escape.py
  COMMENT "Writing the game's texts as Shift-JIS escapes")
list(FILTER ESCAPED_OUTPUTS INCLUDE REGEX "\\.cpp$")
set(GAME_ESCAPED ${ESCAPED_OUTPUTS})
list(FILTER GAME_ESCAPED INCLUDE REGEX "/src/")
list(REMOVE_ITEM GAME_ESCAPED ${SJIS_DIR}/src/app/main.cpp ${SJIS_DIR}/src/app/watch_web.cpp)
set(AUTOPLAY_ESCAPED ${ESCAPED_OUTPUTS})
list(FILTER AUTOPLAY_ESCAPED INCLUDE REGEX "/tools/autoplay/")
list(REMOVE_ITEM AUTOPLAY_ESCAPED ${SJIS_DIR}/tools/autoplay/main.cpp ${SJIS_DIR}/tools/autoplay/watchdog_native.cpp)

list(REMOVE_ITEM GAME_ESCAPED ${SJIS_DIR}/src/core/words.cpp)
include(tools/words/words.cmake)
add_library(gamecore STATIC ${GAME_ESCAPED})
target_include_directories(gamecore PUBLIC ${SJIS_DIR}/src src)
target_link_libraries(gamecore PUBLIC words)

# The kit, with the browser's own text and movie files.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/cp932_table.inc
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/cp932_table.py ${CMAKE_BINARY_DIR}/cp932_table.inc
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/cp932_table.py
  COMMENT "Writing the Shift-JIS table")
# The browser's files and folders behave as POSIX ones (Emscripten's file system), and its device probes find
# nothing, as on a machine without a sound card or graphics card.
file(GLOB KIT_COMMON_SOURCES CONFIGURE_DEPENDS src/platform/common/*.cpp src/platform/os/*_web.cpp
  src/platform/os/files_posix.cpp src/platform/os/devices_posix.cpp src/platform/os/folders_posix.cpp)
list(REMOVE_ITEM KIT_COMMON_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/os/start_web.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/os/host_web.cpp)
add_library(kit_common STATIC ${KIT_COMMON_SOURCES} ${CMAKE_BINARY_DIR}/cp932_table.inc)
target_include_directories(kit_common PUBLIC src ${WEB_INCLUDES} PRIVATE ${CMAKE_BINARY_DIR})
# The window back end with the page's side of the window in place of the desktop's.
file(GLOB KIT_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
list(REMOVE_ITEM KIT_SDL_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/sdl/host_desktop.cpp)
add_library(kit_sdl STATIC ${KIT_SDL_SOURCES} src/platform/os/host_web.cpp)
target_link_libraries(kit_sdl PUBLIC kit_common)
add_library(kit_headless STATIC src/platform/kit_headless.cpp)
target_link_libraries(kit_headless PUBLIC kit_common)

set(WEB_LINK_FLAGS -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

# The game: Asyncify lets its blocking waits and movie loop hand the page back to the browser unchanged. The page
# may read the watch table (src/app/watch_web.cpp), linked here as nothing in the game calls it.
add_executable(tolven2 src/platform/os/start_web.cpp ${SJIS_DIR}/src/app/watch_web.cpp)
set_target_properties(tolven2 PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
target_link_libraries(tolven2 PRIVATE gamecore kit_sdl ${WEB_LIBS})
# FFmpeg and SDL's pixel code never wait, but they call through function pointers, so Asyncify would rewrite
# them too. Rewritten, the movie decoder kept WebKit's optimizing compiler busy for seconds on both cores: the
# opening's fade and first movie took 11 to 49 s there against 7 s in Chromium (and 7 s in WebKit with that
# compiler switched off). Their functions are left as they are.
target_link_options(tolven2 PRIVATE ${WEB_LINK_FLAGS} -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_REMOVE=['ff_*','av_*','avcodec_*','avformat_*','avio_*','sws_*','swr_*','SDL_Blit*','SDL_SW_*','SDL_Convert*','SDL_Soft*']"
  -lidbfs.js
  -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0 -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=[callMain,FS]
  # SDL's sound and timer code calls these from JavaScript; the list is in a file, away from the shell's "$".
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library_funcs.json
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/tools/web/shell.html" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tools/web/saves.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tools/web/data.js")
set_property(TARGET tolven2 APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/shell.html
  ${CMAKE_SOURCE_DIR}/tools/web/saves.js ${CMAKE_SOURCE_DIR}/tools/web/data.js)
# The page's compressed program and game data, its icons, manifest and service worker (tools/web/pack_page.py),
# remade whenever the program, the data or the page's files change.
set(PAGE_DIR ${CMAKE_BINARY_DIR}/page)
add_custom_command(
  OUTPUT ${PAGE_DIR}/data/index.json ${PAGE_DIR}/sw.js
  COMMAND ${WEB_ASSETGEN} --icons ${CMAKE_BINARY_DIR}/icons 192 512
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/pack_page.py ${PAGE_DIR} ${WEB_GAME_DATA} ${WEB_FONT}
    ${CMAKE_SOURCE_DIR}/tools/web/data_order.txt ${CMAKE_BINARY_DIR}/icons ${CMAKE_SOURCE_DIR}/src
  DEPENDS tolven2 ${ESCAPED_DEPENDS} ${WEB_GAME_DATA}/.generated ${WEB_ASSETGEN} ${CMAKE_SOURCE_DIR}/tools/web/pack_page.py
    ${CMAKE_SOURCE_DIR}/tools/web/data_order.txt ${CMAKE_SOURCE_DIR}/tools/web/sw.js
    ${CMAKE_SOURCE_DIR}/tools/web/manifest.webmanifest
  COMMENT "Packing the page's program and game data")
add_custom_target(page ALL DEPENDS ${PAGE_DIR}/data/index.json ${PAGE_DIR}/sw.js)

# The autoplay runner in node, on the real file system (the same command line as the native one).
add_library(autoplaycore STATIC ${AUTOPLAY_ESCAPED})
target_link_libraries(autoplaycore PUBLIC gamecore kit_headless)
add_executable(autoplay ${SJIS_DIR}/tools/autoplay/main.cpp)
set_target_properties(autoplay PROPERTIES SUFFIX .js)
target_link_libraries(autoplay PRIVATE autoplaycore ${WEB_LIBS})
# Compiled synchronously: node 18 and later have a fetch that this Emscripten would try for the file.
set(WEB_NODE_LINK_FLAGS ${WEB_LINK_FLAGS} -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library_funcs.json
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tools/web/node_audio.js")
target_link_options(autoplay PRIVATE ${WEB_NODE_LINK_FLAGS})
set_property(TARGET autoplay APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/node_audio.js)

# The frame benchmark's frames timed by a plain loop in node, against the same program built natively
# (tools/web/ci.sh).
add_executable(bench_frame_timing bench/frame_timing.cpp bench/frame_cases.cpp bench/drive.cpp bench/bench_common.cpp)
set_target_properties(bench_frame_timing PROPERTIES SUFFIX .js)
target_include_directories(bench_frame_timing PRIVATE bench ${SJIS_DIR}/tools/autoplay)
target_compile_definitions(bench_frame_timing PRIVATE BENCH_SCRIPTS="${CMAKE_SOURCE_DIR}/bench/frames")
target_link_libraries(bench_frame_timing PRIVATE autoplaycore ${WEB_LIBS})
target_link_options(bench_frame_timing PRIVATE ${WEB_NODE_LINK_FLAGS})
