# Script mode (cmake -DSOURCE=... -DDEST=... -DSTAMP=... -P CopyContent.cmake): mirrors the data
# files of the content folder (everything but its code and notes) into the asset folder. What an
# earlier copy left and content no longer has is removed first, so a deleted level is no scene;
# the generated folders (sounds/, fonts/) stay.
file(GLOB entries RELATIVE ${DEST} ${DEST}/*)
foreach(entry ${entries})
  if(NOT entry STREQUAL "sounds" AND NOT entry STREQUAL "fonts")
    file(REMOVE_RECURSE ${DEST}/${entry})
  endif()
endforeach()
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
list(FILTER files EXCLUDE REGEX "\\.(cpp|h|md)$")
foreach(file ${files})
  configure_file(${SOURCE}/${file} ${DEST}/${file} COPYONLY)
endforeach()
file(TOUCH ${STAMP})
