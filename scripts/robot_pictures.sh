#!/usr/bin/env bash
# Renders the picture of each robot model that docs/robots.md shows, docs/pictures/robot_MODEL.png:
# the model placed alone on a floor, turned 30 degrees to the right so that its front and left
# side face the camera, its LEDs lit (worlds/helpers/portrait_pose.cpp), seen through a camera of
# that world ("portrait") that looks at the middle of the robot from the front right and above,
# from a distance that fits the model's size.
#   scripts/robot_pictures.sh ARENA [MODEL ...]     (default: every model of robots/)
set -euo pipefail
arena=$(realpath "$1")
shift
cd "$(dirname "$0")/.."
models=("$@")
if [ ${#models[@]} -eq 0 ]; then
  for file in robots/*.xml; do models+=("$(basename "$file" .xml)"); done
fi
mkdir -p docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# How far the camera stands from the robot, metres, and the height it looks at: about twice the
# robot's width, and the middle of its height.
framing() {
  case "$1" in
    swarm_disc) echo "0.17 0.028" ;;
    bumper_disc) echo "0.25 0.025" ;;
    indoor_laser_base) echo "0.7 0.08" ;;
    scout_base_16) echo "0.2 0.03" ;;
    humanoid_21) echo "3.4 0.85" ;;
    gripper_arm_base) echo "0.55 0.08" ;;
    legged_quadruped) echo "0.75 0.1" ;;
    *) echo "0.6 0.1" ;;
  esac
}

for model in "${models[@]}"; do
  read -r distance height < <(framing "$model")
  # The world reads its numbers as the model does (a humanoid's angles in radians).
  compiler=$(grep -o '<compiler [^>]*>' "robots/$model.xml" || true)
  # The camera from the front right (the robot faces 30 degrees right of +x, the camera stands
  # at 45 degrees right of it), 35 degrees above the horizontal; it keeps aiming at the focus.
  x=$(awk -v d="$distance" 'BEGIN { printf "%.4f", d * cos(35 * atan2(0, -1) / 180) * 0.7071 }')
  z=$(awk -v d="$distance" -v h="$height" 'BEGIN { printf "%.4f", h + d * sin(35 * atan2(0, -1) / 180) }')
  cat >"$work/$model.xml" <<WORLD
<mujoco model="portrait_$model">
  $compiler
  <option timestep="0.004" integrator="Euler" cone="elliptic" jacobian="sparse" solver="CG"
          iterations="25"/>
  <visual>
    <headlight ambient="0.35 0.35 0.35" diffuse="0.35 0.35 0.35" specular="0 0 0"/>
  </visual>
  <worldbody>
    <light directional="true" pos="0 0 3" dir="-0.3 0.3 -1" diffuse="0.45 0.45 0.45"
           specular="0.1 0.1 0.1"/>
    <geom name="floor" type="plane" size="3 3 0.1" rgba="0.85 0.85 0.8 1" contype="1"
          conaffinity="1"/>
    <body name="focus" pos="0 0 $height">
      <geom type="sphere" size="0.001" mass="0.001" rgba="0 0 0 0" contype="0" conaffinity="0"
            group="3"/>
    </body>
    <camera name="portrait" mode="targetbody" target="focus" pos="$x -$x $z" fovy="40"/>
  </worldbody>
  <custom>
    <text name="robot:$model" data="model=$model yaw=-30 program=portrait_pose"/>
  </custom>
</mujoco>
WORLD
  "$arena" run "$work/$model.xml" --duration 0.1 --view portrait --paths none --quiet \
    --picture "docs/pictures/robot_$model.png"
  echo "docs/pictures/robot_$model.png"
done
