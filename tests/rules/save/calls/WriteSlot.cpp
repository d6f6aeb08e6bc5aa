// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one slot as every save does, for a test that watches (or cuts short) the calls
// it makes: zolga_write_slot PATH TEXT. The status is 0 once the slot holds TEXT.
#include <string>

#include "save/SlotFiles.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  return zolga::WriteSlotFile(argv[1], argv[2]) ? 0 : 1;
}
