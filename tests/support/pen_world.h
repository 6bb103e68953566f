// A small world for tests of what runs look like: one robot that drives ahead with two pens.

#ifndef ARENA_TESTS_SUPPORT_PEN_WORLD_H
#define ARENA_TESTS_SUPPORT_PEN_WORLD_H

namespace arena::testing {

// A robot driving along +x with two pens beside its centre: "pen_a" (red, 4 cm wide) on its left
// and "pen_b" (green, 1.2 cm wide) on its right.
inline constexpr const char* two_pen_world = R"(<mujoco>
  <option timestep="0.004" integrator="implicit"/>
  <worldbody>
    <light directional="true" pos="0 0 3" dir="0 0 -1"/>
    <geom name="floor" type="plane" size="0.6 0.6 0.1" rgba="0.9 0.9 0.9 1"/>
    <body name="BOT" pos="-0.4 0 0.03">
      <freejoint/>
      <geom type="cylinder" size="0.035 0.015" mass="0.15" rgba="0.5 0.5 0.5 1"/>
      <geom type="sphere" size="0.01" pos="0.025 0 -0.02" condim="1" priority="1" mass="0.005"/>
      <geom type="sphere" size="0.01" pos="-0.025 0 -0.02" condim="1" priority="1" mass="0.005"/>
      <site name="left_tip" pos="0 0.1 -0.028"/>
      <site name="right_tip" pos="0 -0.1 -0.028"/>
      <body pos="0 0.042 -0.01">
        <joint name="left_axle" type="hinge" axis="0 1 0" armature="0.0001"/>
        <geom type="cylinder" size="0.02 0.004" zaxis="0 1 0" friction="1.2" mass="0.01"/>
      </body>
      <body pos="0 -0.042 -0.01">
        <joint name="right_axle" type="hinge" axis="0 1 0" armature="0.0001"/>
        <geom type="cylinder" size="0.02 0.004" zaxis="0 1 0" friction="1.2" mass="0.01"/>
      </body>
    </body>
  </worldbody>
  <actuator>
    <velocity name="left_motor" joint="left_axle" kv="0.1"/>
    <velocity name="right_motor" joint="right_axle" kv="0.1"/>
  </actuator>
  <custom>
    <text name="robot:pens" data="program=world_probe body=BOT left_wheel=left_motor
                                  right_wheel=right_motor speed_unit=1"/>
    <text name="device:pens:pen_a" data="kind=pen site=left_tip width=0.04"/>
    <text name="device:pens:pen_b" data="kind=pen site=right_tip width=0.012"/>
  </custom>
</mujoco>
)";

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_PEN_WORLD_H
