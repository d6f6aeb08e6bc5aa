# SPDX-License-Identifier: GPL-3.0-or-later
# The catalog test: fails when po/zolga.pot is not what the sources give, or when a
# translation lacks a message id, leaves one untranslated or fuzzy, or does not pass
# msgfmt --check (which compares the format directives of every c-format message).
# That every translation keeps every argument is checked by test_text on the .mo files.
# The ids are extracted over a copy of the committed .pot, which Extract.cmake leaves as it
# is when the sources give the same ids: so any change to the copy means a stale .pot.
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${POT} ${WORK}/zolga.pot)
execute_process(COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${XGETTEXT} -DSOURCE_DIR=${SOURCE_DIR}
                        -DOUT=${WORK}/zolga.pot -P ${CMAKE_CURRENT_LIST_DIR}/Extract.cmake
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "extracting the message ids failed")
endif()
set(failures)
file(READ ${POT} committed)
file(READ ${WORK}/zolga.pot extracted)
if(NOT committed STREQUAL extracted)
  list(APPEND failures "po/zolga.pot is stale: run `cmake --build <build> --target update-po`")
endif()

file(GLOB pos ${PO_DIR}/*.po)
if(NOT pos)
  list(APPEND failures "no translation in po/")
endif()
foreach(po ${pos})
  get_filename_component(name ${po} NAME)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po}
                  RESULT_VARIABLE rc ERROR_VARIABLE stats)
  if(NOT rc EQUAL 0)
    list(APPEND failures "msgfmt --check refuses ${name}:\n${stats}")
  endif()
  # "12 translated messages, 1 fuzzy translation, 2 untranslated messages."
  foreach(kind untranslated fuzzy)
    if(stats MATCHES "${kind}")
      set(option --${kind})
      if(kind STREQUAL "fuzzy")
        set(option --only-fuzzy)
      endif()
      execute_process(COMMAND ${MSGATTRIB} ${option} --no-obsolete ${po} OUTPUT_VARIABLE entries)
      list(APPEND failures "${name} has ${kind} entries:\n${entries}")
    endif()
  endforeach()
  execute_process(COMMAND ${MSGCMP} --use-fuzzy --use-untranslated ${po} ${POT}
                  RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    list(APPEND failures "${name} does not hold every message id of zolga.pot:\n${out}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" text "${failures}")
  message(FATAL_ERROR "${text}")
endif()
