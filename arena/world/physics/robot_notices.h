// Notices about robots' programs (a device name one slip away from one the robot has, a call a
// robot may not make), said on standard error. Robots of one program make the same slips at the
// same steps: a swarm of 22 that looks up "rigth" gets one line, with the count, not 22.

#ifndef ARENA_WORLD_PHYSICS_ROBOT_NOTICES_H
#define ARENA_WORLD_PHYSICS_ROBOT_NOTICES_H

#include <ostream>
#include <string>
#include <vector>

namespace arena::world {

class RobotNotices {
 public:
  // robots and programs: each robot's name and its program, by robot index.
  RobotNotices(std::ostream& errors, std::vector<std::string> robots,
               std::vector<std::string> programs)
      : errors_(errors), robots_(std::move(robots)), programs_(std::move(programs)) {}

  // A notice for the robot, held until the next flush.
  void add(int robot, const std::string& text);
  // Says the notices held, in the order they came, one line for each text and program:
  // "robot 'r1': TEXT" for one robot, "22 robots of program P ('r1', 'r2', ..., 'r22'): TEXT" for
  // more.
  void flush();

 private:
  struct Pending {
    std::string text;
    std::string program;
    std::vector<int> robots;
  };

  std::ostream& errors_;
  std::vector<std::string> robots_;
  std::vector<std::string> programs_;
  std::vector<Pending> pending_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_ROBOT_NOTICES_H
