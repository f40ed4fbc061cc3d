# The build's asset folder (SPLITFALL_ASSET_DIR, build/assets): everything the game reads, under
# the one root the program reads from by default and the Android build packs into the APK.
#   levels/, Localization/, ...  the data files of content/, copied
#   sounds/                      synthesized by tools/soundgen
#   fonts/                       Noto Sans CJK SC, regular and bold (Latin and Chinese in one family),
#                                from Debian's fonts-noto-cjk, cut down to the characters the game shows
# Included by the top CMakeLists.txt after tools/soundgen.

# The content folder's data files, copied again whenever one of them changes, appears or goes.
file(GLOB_RECURSE content_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
list(FILTER content_data EXCLUDE REGEX "\\.(cpp|h|md)$")
set(content_stamp ${CMAKE_BINARY_DIR}/content-copied.stamp)
add_custom_command(OUTPUT ${content_stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/content -DDEST=${SPLITFALL_ASSET_DIR}
    -DSTAMP=${content_stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CopyContent.cmake
  DEPENDS ${content_data} ${CMAKE_SOURCE_DIR}/cmake/CopyContent.cmake
  COMMENT "Copying the content folder's data files into the asset folder")

# The fonts' subsetter is fontTools (Debian: python3-fonttools), run by the Python that has it.
set(font_python)
foreach(candidate /usr/bin/python3 python3)
  find_program(python_${candidate} NAMES ${candidate} NO_CACHE)
  if(python_${candidate})
    execute_process(COMMAND ${python_${candidate}} -c "import fontTools.subset"
      RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
    if(NOT no_fonttools)
      set(font_python ${python_${candidate}})
      break()
    endif()
  endif()
endforeach()
if(NOT font_python)
  message(FATAL_ERROR "No Python with fontTools found to cut the fonts down: install python3-fonttools "
    "(scripts/install-deps.sh).")
endif()
find_file(SPLITFALL_REGULAR_FONT NotoSansCJK-Regular.ttc PATHS /usr/share/fonts/opentype/noto NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
find_file(SPLITFALL_BOLD_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
if(NOT SPLITFALL_REGULAR_FONT OR NOT SPLITFALL_BOLD_FONT)
  message(FATAL_ERROR "The game's fonts come from fonts-noto-cjk: install it (scripts/install-deps.sh).")
endif()
# The collections' faces: 0 Japanese, 1 Korean, 2 Simplified Chinese, ... ; the game's Chinese is simplified.
set(noto_sc_face 2)

# Every character the game can show: the tables, the level files and the code's strings.
set(text_dirs content engine frame fighters combat presentation modes economy services settings app)
set(text_files)
foreach(dir ${text_dirs})
  file(GLOB_RECURSE dir_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h
    ${CMAKE_SOURCE_DIR}/${dir}/*.json ${CMAKE_SOURCE_DIR}/${dir}/*.txt)
  list(APPEND text_files ${dir_texts})
endforeach()
set(font_chars ${CMAKE_BINARY_DIR}/font-chars.txt)
add_custom_command(OUTPUT ${font_chars}
  COMMAND ${font_python} ${CMAKE_SOURCE_DIR}/tools/fonts/collect_chars.py ${font_chars} ${text_files}
  DEPENDS ${text_files} ${CMAKE_SOURCE_DIR}/tools/fonts/collect_chars.py
  COMMENT "Collecting the characters of the game's texts")

# Outlines, hinting, the layout features (kerning among them) and names stay as they are, so
# text looks the same as with the whole font. The old 'kern' table goes: cut down, HarfBuzz
# (SDL_ttf's shaper) would apply it on top of the layout's kerning.
set(subset_options --text-file=${font_chars} --layout-features=* --name-IDs=* --name-languages=*
  --notdef-outline --drop-tables+=FFTM)
set(font_dir ${SPLITFALL_ASSET_DIR}/fonts)
# subset_font(NAME SOURCE PACKAGE [subsetter options]): fonts/NAME.otf from SOURCE, with the
# package's copyright notice beside it when the system keeps one.
function(subset_font name source package)
  set(out ${font_dir}/${name}.otf)
  set(notice)
  if(EXISTS /usr/share/doc/${package}/copyright)
    set(notice COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/${package}/copyright ${font_dir}/${name}.copyright)
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
    COMMAND ${font_python} -m fontTools.subset ${source} ${ARGN} ${subset_options} --output-file=${out}
    ${notice}
    DEPENDS ${font_chars} ${source}
    COMMENT "Cutting ${name} down to the game's characters")
  set(font_files ${font_files} ${out} PARENT_SCOPE)
endfunction()
set(font_files)
subset_font(NotoSansCJK-Regular ${SPLITFALL_REGULAR_FONT} fonts-noto-cjk --font-number=${noto_sc_face})
subset_font(NotoSansCJK-Bold ${SPLITFALL_BOLD_FONT} fonts-noto-cjk --font-number=${noto_sc_face})

add_custom_target(splitfall_assets ALL DEPENDS ${content_stamp} ${font_files})
add_dependencies(splitfall_assets splitfall_sounds)
