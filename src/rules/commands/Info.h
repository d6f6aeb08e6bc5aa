#pragma once

namespace zolga {

struct Game;

void AskInfoTarget(Game& g);
void InfoStep(Game& g, int value);

}  // namespace zolga
