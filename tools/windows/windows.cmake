# The Windows edition's libraries (included by the top CMakeLists.txt when cross-building for Windows): SDL2 and
# its companions, FreeType and FFmpeg, all static from tools/windows/deps.sh, found with pkg-config --static
# (PKG_CONFIG_ARGN). SDL's own entry point and flags are left out: the game keeps its plain main(), and only
# tolven2.exe is a GUI program (the runner and the tests are console programs).
# SDL2_mixer, SDL2_ttf and SDL2_image install no pkg-config files on Windows: they come first by name (a static
# library before the ones it uses), then SDL2, FreeType and FFmpeg with what they need.
pkg_check_modules(WINDOWS_DEPS REQUIRED sdl2 freetype2 libavformat libavcodec libswscale libswresample libavutil)
list(FILTER WINDOWS_DEPS_LDFLAGS EXCLUDE REGEX "^(-mwindows|-lSDL2main|-lmingw32)$")
list(PREPEND WINDOWS_DEPS_LDFLAGS -lSDL2_mixer -lSDL2_ttf -lSDL2_image)
add_library(kit_system INTERFACE)
target_include_directories(kit_system INTERFACE ${WINDOWS_DEPS_INCLUDE_DIRS})
# M_PI and the other constants of <cmath>, which glibc gives by default and MinGW only when asked.
target_compile_definitions(kit_system INTERFACE SDL_MAIN_HANDLED _USE_MATH_DEFINES)
# Statically linked throughout, the C++ and MinGW runtimes too: the programs import only Windows' own DLLs.
target_link_libraries(kit_system INTERFACE ${WINDOWS_DEPS_LDFLAGS} -static)
add_library(ffmpeg_libraries INTERFACE)
target_include_directories(ffmpeg_libraries INTERFACE ${WINDOWS_DEPS_INCLUDE_DIRS})
# Every program lands in the build folder, where autoplay and the test programs find the game's font beside them, as
# tolven2.exe does in its package.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
file(COPY /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf DESTINATION ${CMAKE_BINARY_DIR})
set(KIT_OS win32)

# tolven2.exe's resources: the icon (tools/windows/build.sh makes TOLVEN2_ICON from the asset kit's icons), the
# version information and the application manifest, both filled in with the project's version.
enable_language(RC)
set(TOLVEN2_ICON "${CMAKE_BINARY_DIR}/tolven2.ico" CACHE FILEPATH "the program's icon (.ico)")
set(TOLVEN2_MANIFEST ${CMAKE_BINARY_DIR}/tolven2.exe.manifest)
configure_file(${CMAKE_SOURCE_DIR}/tools/windows/tolven2.exe.manifest.in ${TOLVEN2_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/tools/windows/tolven2.rc.in ${CMAKE_BINARY_DIR}/tolven2.rc @ONLY)
set(WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/tolven2.rc)
set_property(SOURCE ${WINDOWS_RESOURCES} APPEND PROPERTY OBJECT_DEPENDS ${TOLVEN2_ICON} ${TOLVEN2_MANIFEST})
