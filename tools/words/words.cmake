# The word catalogue: po/tolven2.pot (Japanese, the source) and po/en.po turned into a C++ table by
# tools/words/make_words.py. The table's texts are Shift-JIS escapes, so it needs no -fexec-charset and compiles
# alike in every build. Debian's python3 runs it, as python3-polib is a Debian package.
find_program(WORDS_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(WORDS_TABLE ${CMAKE_BINARY_DIR}/generated/words_table.cpp)
add_custom_command(
  OUTPUT ${WORDS_TABLE}
  COMMAND ${WORDS_PYTHON} ${CMAKE_SOURCE_DIR}/tools/words/make_words.py ${CMAKE_SOURCE_DIR}/po/tolven2.pot
          ${CMAKE_SOURCE_DIR}/po/en.po ${WORDS_TABLE}
  DEPENDS ${CMAKE_SOURCE_DIR}/po/tolven2.pot ${CMAKE_SOURCE_DIR}/po/en.po ${CMAKE_SOURCE_DIR}/tools/words/make_words.py
          ${CMAKE_SOURCE_DIR}/tools/web/sjis_escape.py
  COMMENT "Writing the word catalogue's table")
add_library(words STATIC ${CMAKE_SOURCE_DIR}/src/core/words.cpp ${WORDS_TABLE})
target_include_directories(words PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(words PUBLIC kit_common)
