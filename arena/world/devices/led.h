// How an LED shows, for every consumer that draws one (the run's model colours, the replay page).

#ifndef ARENA_WORLD_DEVICES_LED_H
#define ARENA_WORLD_DEVICES_LED_H

namespace arena::world {

// An LED that is off shows its colour times this.
inline constexpr float led_off_brightness = 0.25f;

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_LED_H
