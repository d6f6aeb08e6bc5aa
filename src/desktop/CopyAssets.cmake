# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the shipped assets that exist into the game folder (run at build time).
file(MAKE_DIRECTORY ${DST})
file(GLOB assets ${SRC}/*.png ${SRC}/Bgm*.Dat ${SRC}/Sn*.Dat)
foreach(f ${assets})
  get_filename_component(name ${f} NAME)
  file(COPY_FILE ${f} ${DST}/${name} ONLY_IF_DIFFERENT)
endforeach()
