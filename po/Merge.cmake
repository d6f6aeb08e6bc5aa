# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every translation in PO_DIR up to the message ids of POT. New ids arrive
# untranslated, changed ones fuzzy: the catalog test fails until a translator has seen them.
file(GLOB pos ${PO_DIR}/*.po)
foreach(po ${pos})
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none ${po} ${POT} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "msgmerge failed on ${po}")
  endif()
endforeach()
