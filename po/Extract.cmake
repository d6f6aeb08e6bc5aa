# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the message ids of every source file under src/ into OUT, as a .pot file.
# Paths are relative to the source tree and sorted, so the output does not depend on
# where the tree lies or on the order the file system lists it. An OUT that already
# holds the same ids is left as it is, creation date and all.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT sources)
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --sort-by-file --add-location=file --add-comments=TRANSLATORS:
          --keyword= --keyword=Tr --keyword=TrC:1c,2 --keyword=TrN:1,2 --keyword=TrNC:1c,2,3 --keyword=N_ --keyword=NC_:1c,2
          --package-name=zolga --msgid-bugs-address=https://github.com/zolga/zolga/issues --foreign-user
          --output=${OUT}.new ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${rc}")
endif()

function(without_date path out)
  file(READ ${path} text)
  string(REGEX REPLACE "\"POT-Creation-Date:[^\n]*\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
if(EXISTS ${OUT})
  without_date(${OUT} old)
  without_date(${OUT}.new new)
  if(old STREQUAL new)
    file(REMOVE ${OUT}.new)
    return()
  endif()
endif()
file(RENAME ${OUT}.new ${OUT})
