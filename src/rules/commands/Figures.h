#pragma once
// The arithmetic the user's commands share: how a king raises a figure, how two bodies
// of soldiers mix their training, and how a cap stops a rise.

namespace zolga {

// The figure after a king with `ability` and `experience` has worked on it: it gains
// ⌊(ability + experience) / 10⌋ + 1 and stops at 100.
int GrownFigure(int figure, int ability, int experience);

// Training of `soldiers` at `training` after `joining` soldiers at `joiningTraining`
// join them, mixed in double precision in this order and rounded down. With nobody
// joining the training stays.
int BlendedTraining(int soldiers, int training, int joining, int joiningTraining);

// A figure after `added` arrives: a cap stops the rise but never lowers a figure that
// already stood above it (a country taken over from a fallen leader may hold more).
int RaiseCapped(int figure, long long added, int cap);

}  // namespace zolga
