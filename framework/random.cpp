#include "random.h"

// A linear congruential generator with multiplier 1103515245 and increment 12345, giving bits 16
// to 30 of its state: a period of 2^32 and a fixed, portable sequence.
static unsigned int random_state = 1;

int random_draw(void) {
  random_state = random_state * 1103515245u + 12345u;
  return static_cast<int>((random_state / 65536u) % 32768u);
}

void random_seed(unsigned int seed) {
  random_state = seed;
}
