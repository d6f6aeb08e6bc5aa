# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the handbook's screenshots afresh and compares them with the committed ones.
file(REMOVE_RECURSE ${FRESH})
execute_process(COMMAND ${TOOL} ${FRESH} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "the screenshots could not be drawn")
endif()
execute_process(COMMAND ${TOOL} --compare ${FRESH} ${COMMITTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the handbook's screenshots are stale: cmake --build <build> --target handbook-pictures")
endif()
