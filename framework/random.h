// A small pseudo-random generator for the programs: integers from 0 to random_max, the same
// sequence on every run until it is seeded, and the same sequence for the same seed.
//
// The C library's rand() spans far more than 0..32767 on this platform and its sequence is not
// ours to fix, so programs draw from this one instead.

#ifndef ARENA_FRAMEWORK_RANDOM_H
#define ARENA_FRAMEWORK_RANDOM_H

#ifdef __cplusplus
extern "C" {
#endif

enum { random_max = 32767 };

// The next integer, from 0 to random_max.
int random_draw(void);
// Restarts the sequence from seed; the state before any seeding is that of seed 1.
void random_seed(unsigned int seed);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // ARENA_FRAMEWORK_RANDOM_H
