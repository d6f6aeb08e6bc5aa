# SPDX-License-Identifier: GPL-3.0-or-later
# Plants one fault at a time in a small tree of two layers and runs CheckLayers.cmake on
# it; the clean tree must pass and each planted one fail, naming its fault.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersPlants.cmake
cmake_minimum_required(VERSION 3.22)

# low/a lies below high/b and high/c; b includes a, c includes b.
function(plant name)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/low/a/A.h "#pragma once\n")
  file(WRITE ${dir}/high/b/B.h "#pragma once\n#include \"a/A.h\"\n")
  file(WRITE ${dir}/high/c/C.h "#pragma once\n#include \"b/B.h\"\n")
  foreach(file_and_line ${ARGN})
    string(REPLACE "=" ";" parts ${file_and_line})
    list(GET parts 0 file)
    list(GET parts 1 line)
    file(APPEND ${dir}/${file} "#include \"${line}\"\n")
  endforeach()
endfunction()

function(expect name fault)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${WORK}/${name} "-DLAYERS=low;high" -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(fault STREQUAL "")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name}: a clean tree fails the check:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the check passes a tree with a fault planted")
  elseif(NOT err MATCHES "${fault}")
    message(FATAL_ERROR "${name}: the check fails without naming \"${fault}\":\n${err}")
  endif()
endfunction()

plant(clean)
expect(clean "")
plant(up "low/a/A.h=b/B.h")
expect(up "low/a/A.h: \"b/B.h\" points up from the low layer to the high layer")
plant(cycle "high/b/B.h=c/C.h")
expect(cycle "folder b is on a cycle: it includes c")
plant(relative "high/c/C.h=../b/B.h")
expect(relative "does not name its folder")
plant(unknown "high/c/C.h=d/D.h")
expect(unknown "is in no folder of src/")
plant(missing "high/c/C.h=a/Gone.h")
expect(missing "does not exist")
