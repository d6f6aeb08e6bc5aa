# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the picture generator twice into fresh folders and fails unless both
# runs wrote the same eleven files byte for byte.
set(files map.png faces.png ruler_frame.png battle_frame.png ruler_frame_en.png battle_frame_en.png
          icon_32.png icon_48.png icon_64.png icon_128.png icon_256.png)
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GENERATOR} ${WORK}/${run}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "generator run ${run} failed: ${rc}")
  endif()
endforeach()
foreach(f ${files})
  foreach(run a b)
    if(NOT EXISTS ${WORK}/${run}/${f})
      message(FATAL_ERROR "run ${run} did not write ${f}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${f} ${WORK}/b/${f}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
