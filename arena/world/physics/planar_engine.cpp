/*
 * Moves the model's top-level jointed bodies in the plane with Box2D and writes their poses and
 * velocities into MuJoCo's qpos and qvel. The constructor turns footprints into fixtures and each
 * such body into a Mover, all in region 0's world. A step applies the wheels' forces, steps the
 * worlds, writes the joints back and gathers the pairs of touching geoms. With several regions,
 * bodies are first handed to their regions' worlds, which are then stepped one by one or on the
 * worker pool. The worlds share one table of fixture infos, which fixtures index by their user
 * data.
 */
#include "planar_engine.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/world/loading/engine_choice.h"
#include "arena/world/loading/planar_footprints.h"
#include "box2d_shapes.h"
#include "planar_law.h"
#include "planar_regions.h"
#include "worker_pool.h"

namespace arena::world {
namespace {

// Lengths and forces are multiplied by k, torques and inertias by k * k, while masses, times and
// angles stay as they are: 0.05 m becomes 0.5 units.
constexpr double k = box2d_units_per_metre;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

b2Vec2 to_box2d(double x, double y) {
  return {static_cast<float>(k * x), static_cast<float>(k * y)};
}

// What each fixture stands for: its geom, and the heights the geom spans.
struct FixtureInfo {
  int geom = -1;
  double bottom = 0, top = 0;
};

// Which fixtures touch, and how: MuJoCo's rules for its geoms.
class ContactRules : public b2ContactFilter, public b2ContactListener {
 public:
  ContactRules(const mjModel* model, const std::vector<FixtureInfo>& fixtures)
      : model_(model), fixtures_(fixtures) {}

  // Box2D asks this when the boxes of two fixtures first overlap, and it replaces Box2D's own
  // filter. The height comparison is strict: a geom spanning 0 to 0.05 does not meet one spanning
  // 0.05 to 0.1.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const FixtureInfo& first = info(a);
    const FixtureInfo& second = info(b);
    return can_touch(model_, first.geom, second.geom) && first.bottom < second.top &&
           second.bottom < first.top;
  }

  // Box2D calls this for a touching contact before it solves it. The fixtures carry no friction of
  // their own, so without the value set here contacts would slide freely.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    contact->SetFriction(static_cast<float>(contact_friction(
        model_, info(contact->GetFixtureA()).geom, info(contact->GetFixtureB()).geom)));
    contact->SetRestitution(0);
  }

  const FixtureInfo& info(b2Fixture* fixture) const {
    return fixtures_[fixture->GetUserData().pointer];
  }

 private:
  const mjModel* model_;
  // Refers to the vector itself, not its elements, so infos added after construction are found and
  // the vector may grow.
  const std::vector<FixtureInfo>& fixtures_;
};

// A body that Box2D moves.
struct Mover {
  // Owned by its b2World; move_to_region replaces it, so a copy of this pointer must not be kept
  // across steps.
  b2Body* body = nullptr;
  int mj_body = -1;
  // Points into the vector given to the constructor, which must therefore stay alive and unmoved
  // as long as the engine.
  const RobotBinding* robot = nullptr;  // a planar robot's; nullptr for a loose body
  int robot_index = -1;
  double mass = 0, inertia = 0;  // kg; kg m^2 about z at the centre of mass
  // A planar robot's slides' axes in the world, and where its origin and heading start.
  double axes[2][2] = {{1, 0}, {0, 1}};
  double start[2] = {0, 0};
  double start_yaw = 0;
  // Box2D knows no z, so the height is kept here for write_back to put into the free joint.
  double height = 0;  // a loose body's
  int qpos = 0, qvel = 0;
  int region = 0;    // the b2World it is in
  double reach = 0;  // the farthest of its fixtures from its origin, in Box2D's units
};

// One region's world, with the static body of the world's own geoms.
struct Region {
  // No gravity, since the plane is horizontal: weight enters only through the floor friction
  // joints and the wheels' traction.
  b2World world{b2Vec2(0, 0)};
  b2Body* ground = nullptr;
  // Each region's own list, so that regions stepped at the same time do not write to a shared one.
  std::vector<std::pair<int, int>> contacts;
};

// The direction of the body's x axis, the matrix's first column, in the range -pi to pi. A quarter
// turn has matrix[0] = 0 and matrix[3] = 1, giving pi / 2.
double yaw_of(const mjtNum matrix[9]) {
  return std::atan2(matrix[3], matrix[0]);
}

// The tree's inertia about z at its centre of mass, from its bodies' inertias at the start.
double yaw_inertia(const mjModel* model, const mjData* data, int root) {
  const mjtNum* centre = data->subtree_com + 3 * root;
  double inertia = 0;
  // MuJoCo numbers a body after its parent, so no body of the tree comes before its root.
  for (int body = root; body < model->nbody; ++body) {
    if (model->body_rootid[body] != root) continue;
    // The inertias are about the body's principal axes; the squared z component of each axis is
    // its share about the world's z.
    const mjtNum* frame = data->ximat + 9 * body;
    for (int axis = 0; axis < 3; ++axis)
      inertia += frame[6 + axis] * frame[6 + axis] * model->body_inertia[3 * body + axis];
    double dx = data->xipos[3 * body] - centre[0], dy = data->xipos[3 * body + 1] - centre[1];
    // The parallel axis term: 2 kg at 0.1 m from the tree's centre adds 0.02 kg m^2.
    inertia += model->body_mass[body] * (dx * dx + dy * dy);
  }
  return inertia;
}

// The floor's friction with the body: the largest of its colliding geoms' with a floor plane.
double floor_friction(const mjModel* model, int root) {
  double friction = 0;
  for (int plane = 0; plane < model->ngeom; ++plane) {
    // A nonzero weld id means that the plane hangs on something that can move, so it is no floor.
    if (model->geom_type[plane] != mjGEOM_PLANE || model->body_weldid[model->geom_bodyid[plane]])
      continue;
    for (int geom = 0; geom < model->ngeom; ++geom)
      if (model->body_rootid[model->geom_bodyid[geom]] == root && can_touch(model, geom, plane))
        friction = std::max(friction, contact_friction(model, geom, plane));
  }
  // Stays 0 when no floor plane can touch the body; its friction joint then holds nothing back.
  return friction;
}

}  // namespace

struct PlanarEngine::State {
  // A fixture's user data is its index here, so entries must not be removed or reordered.
  std::vector<FixtureInfo> fixtures;
  ContactRules rules;
  // Held by pointer because the bodies keep the address of their b2World, which must not change
  // when the vector grows.
  std::vector<std::unique_ptr<Region>> regions;
  RegionStrips strips;
  RegionAssigner assigner;
  std::vector<int> home, target;  // per mover, this step's
  std::vector<RegionBox> boxes;
  std::vector<std::vector<int>> movers_of_region;
  std::vector<Mover> movers;
  std::vector<int> mover_of_body;  // per body of the model, -1: none
  std::vector<std::pair<int, int>> contacts;
  double gravity = 0;

  State(const mjModel* model) : rules(model, fixtures) {}

  b2World& world() { return regions[0]->world; }

  void add_region() {
    regions.push_back(std::make_unique<Region>());
    b2World& world = regions.back()->world;
    // No body may fall asleep: drive applies its forces without waking the body, and Box2D drops
    // such forces on a sleeping one.
    world.SetAllowSleeping(false);
    world.SetContactFilter(&rules);
    world.SetContactListener(&rules);
    // The default definition is a static body at the origin, unturned, so fixed shapes keep their
    // world coordinates, and a joint's anchor on one ground is right on another.
    b2BodyDef ground;
    regions.back()->ground = world.CreateBody(&ground);
  }

  void add_fixtures(b2Body& body, const std::vector<FootprintShape>& shapes) {
    for (const FootprintShape& shape : shapes) {
      fixtures.push_back({shape.geom, shape.bottom, shape.top});
      add_fixture(body, shape, fixtures.size() - 1);
    }
  }
};

// Reads xpos, xmat, ximat, xipos and subtree_com, so MuJoCo must have computed the positions in
// data beforehand. The fixtures' heights and the inertias are taken once, from that pose.
PlanarEngine::PlanarEngine(const mjModel* model, const mjData* data,
                           const std::vector<RobotBinding>& robots, int regions)
    : state_(std::make_unique<State>(model)) {
  State& s = *state_;
  s.add_region();
  // Only the strength of gravity is used, as weight per mass; its direction is not looked at.
  s.gravity = std::sqrt(model->opt.gravity[0] * model->opt.gravity[0] +
                        model->opt.gravity[1] * model->opt.gravity[1] +
                        model->opt.gravity[2] * model->opt.gravity[2]);
  s.mover_of_body.assign(static_cast<std::size_t>(model->nbody), -1);
  std::vector<int> robot_of(static_cast<std::size_t>(model->nbody), -1);
  for (std::size_t i = 0; i < robots.size(); ++i)
    if (robots[i].body >= 0) robot_of[robots[i].body] = static_cast<int>(i);

  std::string problem;
  std::vector<std::vector<FootprintShape>> shapes(static_cast<std::size_t>(model->nbody));
  // With nothing that moves, these stay at infinity and minus infinity, and the test below keeps
  // no fixed shape.
  double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
  for (int body = 1; body < model->nbody; ++body) {
    if (model->body_parentid[body] != 0 || model->body_jntnum[body] == 0) continue;
    shapes[body] = footprint(model, body, problem);
    for (const FootprintShape& shape : shapes[body]) {
      lowest = std::min(lowest, shape.bottom);
      highest = std::max(highest, shape.top);
    }
  }
  // The world's geoms that reach the height of something that moves.
  std::vector<FootprintShape> fixed;
  // If the moving shapes span 0.01 to 0.1, a shelf whose underside is at 0.3 is left out.
  for (const FootprintShape& shape : footprint(model, 0, problem))
    if (shape.top > lowest && shape.bottom < highest) fixed.push_back(shape);
  // Must come before any mover's fixtures: split_into_regions gives fixed[i] the user data i in
  // the other worlds, which is right only while these infos hold the first places.
  s.add_fixtures(*s.regions[0]->ground, fixed);

  for (int body = 1; body < model->nbody; ++body) {
    if (model->body_parentid[body] != 0 || model->body_jntnum[body] == 0) continue;
    Mover mover;
    mover.mj_body = body;
    mover.robot_index = robot_of[body];
    // Only a planar drive sets robot. Any other mover takes the branch with the floor friction
    // joint and is written back as a free joint.
    if (mover.robot_index >= 0 && robots[mover.robot_index].drive == Drive::planar)
      mover.robot = &robots[mover.robot_index];
    const mjtNum* origin = data->xpos + 3 * body;
    const mjtNum* frame = data->xmat + 9 * body;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = to_box2d(origin[0], origin[1]);
    definition.angle = static_cast<float>(yaw_of(frame));
    definition.userData.pointer = static_cast<std::uintptr_t>(body);
    // Every body starts in region 0, matching Mover's default; assign_regions moves it at the
    // first step if it belongs elsewhere.
    mover.body = s.world().CreateBody(&definition);
    s.add_fixtures(*mover.body, shapes[body]);

    mover.mass = model->body_subtreemass[body];
    mover.inertia = yaw_inertia(model, data, body);
    const mjtNum* centre = data->subtree_com + 3 * body;
    double dx = centre[0] - origin[0], dy = centre[1] - origin[1];
    // The centre in the body's frame (x, y of its axes; the frame is upright).
    double local[2] = {frame[0] * dx + frame[3] * dy, frame[1] * dx + frame[4] * dy};
    b2MassData mass;
    mass.mass = static_cast<float>(mover.mass);
    mass.center = to_box2d(local[0], local[1]);
    // Box2D wants the inertia about the body's origin, not its centre of mass, hence the second
    // term. With 2 kg, 0.03 kg m^2 and a centre 0.1 m off, it is 100 * (0.03 + 0.02) = 5.
    mass.I = static_cast<float>(
        k * k * (mover.inertia + mover.mass * (local[0] * local[0] + local[1] * local[1])));
    mover.body->SetMassData(&mass);

    int joint = model->body_jntadr[body];
    // Only the first joint's addresses are kept: write_back fills three numbers in a row for a
    // planar robot's slides and hinge, or a free joint's seven positions and six velocities.
    mover.qpos = model->jnt_qposadr[joint];
    mover.qvel = model->jnt_dofadr[joint];
    if (mover.robot) {
      // The slides run along the body's axes as it starts; the hinge turns it from its heading.
      const mjtNum* start = model->body_pos + 3 * body;
      // The slides and the hinge count from the pose in the model, not the one in data, which the
      // joints may already have displaced.
      mjtNum start_frame[9];
      mju_quat2Mat(start_frame, model->body_quat + 4 * body);
      for (int axis = 0; axis < 2; ++axis)
        for (int i = 0; i < 2; ++i) mover.axes[axis][i] = start_frame[3 * i + axis];
      mover.start[0] = start[0];
      mover.start[1] = start[1];
      mover.start_yaw = yaw_of(start_frame);
    } else {
      mover.height = origin[2];
      double mu = floor_friction(model, body), area = 0;
      for (const FootprintShape& shape : shapes[body]) area += shape_area(shape);
      // The lever arm of friction spread evenly over a disc of the same area, two thirds of its
      // radius: 0.01 m^2 gives a radius of 0.056 m and a reach of 0.038 m.
      double reach = 2.0 / 3 * std::sqrt(area / M_PI);
      b2FrictionJointDef friction;
      // The anchor is the centre of mass, so the mass data must be set before this.
      friction.Initialize(s.regions[0]->ground, mover.body, mover.body->GetWorldCenter());
      // The most the floor can hold back, mu m g: 0.1 kg at mu 0.5 and 9.81 m/s^2 gives 0.49 N,
      // which is 4.9 in Box2D's units.
      friction.maxForce = static_cast<float>(k * mu * mover.mass * s.gravity);
      friction.maxTorque = static_cast<float>(k * k * mu * mover.mass * s.gravity * reach);
      s.world().CreateJoint(&friction);
    }
    for (b2Fixture* fixture = mover.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2AABB box;
      // An identity transform gives the box in the body's own frame. Its farthest corner is at
      // least as far as the shape itself, so the reach may come out too long but not too short,
      // whichever way the body turns.
      fixture->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
      for (float x : {box.lowerBound.x, box.upperBound.x})
        for (float y : {box.lowerBound.y, box.upperBound.y})
          mover.reach = std::max(mover.reach, std::hypot(static_cast<double>(x), y));
    }
    s.mover_of_body[body] = static_cast<int>(s.movers.size());
    s.movers.push_back(mover);
  }
  split_into_regions(fixed, regions);
}

// Makes the regions beyond the first (each with every fixed fixture, which its bodies may meet
// wherever they go) and the strips of the bodies' origins as they start.
void PlanarEngine::split_into_regions(const std::vector<FootprintShape>& fixed, int forced) {
  // The origins and so the strips are in Box2D's units, and assign_regions compares positions in
  // the same units. The strips are chosen once and stay as they are.
  State& s = *state_;
  std::vector<std::array<double, 2>> origins;
  for (const Mover& mover : s.movers)
    origins.push_back({mover.body->GetPosition().x, mover.body->GetPosition().y});
  s.strips = choose_strips(origins, forced);
  for (int region = 1; region < s.strips.count; ++region) {
    s.add_region();
    // No new infos are made: the copies in all worlds share those of region 0's fixtures.
    b2Body& ground = *s.regions.back()->ground;
    // The fixed fixtures were the first made: their infos are the first.
    for (std::size_t i = 0; i < fixed.size(); ++i) add_fixture(ground, fixed[i], i);
  }
  s.movers_of_region.resize(s.regions.size());
}

PlanarEngine::~PlanarEngine() = default;

namespace {

// The robot's wheels as the law sees them, in the body's velocities at its centre of mass (v_x,
// v_y, omega), whose mass matrix is diag(m, m, I).
void drive(const Mover& mover, double gravity, double timestep,
           const std::array<double, 2>& controls) {
  const RobotBinding& robot = *mover.robot;
  b2Body& body = *mover.body;
  // The wheels are placed from the body's origin, but Box2D's linear velocity is that of the
  // centre of mass, so both points are needed.
  b2Vec2 origin = body.GetPosition(), centre = body.GetWorldCenter(),
         velocity = body.GetLinearVelocity();
  double angle = body.GetAngle(), spin = body.GetAngularVelocity();
  double c = std::cos(angle), s = std::sin(angle);
  // The rows are heading, heading, side, side, so row % 2 is the wheel and force[2 + side] is that
  // wheel's sideways force.
  double directions[planar_rows][2] = {{c, s}, {c, s}, {-s, c}, {-s, c}};
  double points[2][2];
  PlanarRows rows;
  for (int side = 0; side < 2; ++side) {
    const auto& at = robot.world_wheels[side].position;
    points[side][0] = origin.x / k + c * at[0] - s * at[1];
    points[side][1] = origin.y / k + s * at[0] + c * at[1];
  }
  for (int row = 0; row < planar_rows; ++row) {
    const double* d = directions[row];
    const double* p = points[row % 2];
    double arm[2] = {p[0] - centre.x / k, p[1] - centre.y / k};
    rows.jacobian[row][0] = d[0];
    rows.jacobian[row][1] = d[1];
    // How fast a turn moves the wheel's point along d. Facing +x, with a wheel 0.05 m to the left
    // of the centre, the heading row is (1, 0, -0.05): a spin of 2 rad/s carries that wheel
    // backwards at 0.1 m/s.
    rows.jacobian[row][2] = -d[0] * arm[1] + d[1] * arm[0];
    rows.velocity[row] = rows.jacobian[row][0] * velocity.x / k +
                         rows.jacobian[row][1] * velocity.y / k + rows.jacobian[row][2] * spin;
  }
  PlanarBody law;
  // At the centre of mass, moving and turning do not mix, so the inverse mass matrix has only its
  // diagonal, and no 3 x 3 block needs inverting.
  law.mobility[0] = law.mobility[4] = 1 / mover.mass;
  law.mobility[8] = 1 / mover.inertia;
  law.mass = mover.mass;
  law.gravity = gravity;
  law.timestep = timestep;
  std::array<double, planar_rows> force = planar_wheel_forces(robot, rows, law, controls);
  for (int side = 0; side < 2; ++side) {
    double fx = force[side] * directions[side][0] + force[2 + side] * directions[2 + side][0];
    double fy = force[side] * directions[side][1] + force[2 + side] * directions[2 + side][1];
    // Box2D derives the torque from the point of application. The force adds up until the next
    // Step, so drive must run before each one, and once per body.
    body.ApplyForce(to_box2d(fx, fy), to_box2d(points[side][0], points[side][1]), false);
  }
}

// Sets MuJoCo's joints of the body from Box2D's pose and velocities.
void write_back(const Mover& mover, mjData* data) {
  const b2Body& body = *mover.body;
  double x = body.GetPosition().x / k, y = body.GetPosition().y / k, yaw = body.GetAngle();
  // The joints describe the body's origin, not its centre of mass: with the centre 0.1 m off and a
  // spin of 2 rad/s, the two velocities differ by 0.2 m/s.
  b2Vec2 moving = body.GetLinearVelocityFromLocalPoint(b2Vec2(0, 0));
  double vx = moving.x / k, vy = moving.y / k, spin = body.GetAngularVelocity();
  mjtNum* position = data->qpos + mover.qpos;
  mjtNum* velocity = data->qvel + mover.qvel;
  if (mover.robot) {
    double dx = x - mover.start[0], dy = y - mover.start[1];
    for (int axis = 0; axis < 2; ++axis) {
      // The offset projected on each slide's axis. For a body that the model turns by 90 degrees,
      // the first axis is (0, 1), so a move of 0.2 m along the world's y gives position[0] = 0.2.
      position[axis] = dx * mover.axes[axis][0] + dy * mover.axes[axis][1];
      velocity[axis] = vx * mover.axes[axis][0] + vy * mover.axes[axis][1];
    }
    position[2] = yaw - mover.start_yaw;
    velocity[2] = spin;
    return;
  }
  // A rotation about z alone as a quaternion, w first; the body is written upright whatever its
  // tilt was.
  mjtNum free[7] = {x, y, mover.height, std::cos(yaw / 2), 0, 0, std::sin(yaw / 2)};
  std::copy(free, free + 7, position);
  mjtNum moving_free[6] = {vx, vy, 0, 0, 0, spin};
  std::copy(moving_free, moving_free + 6, velocity);
}

}  // namespace

// The body of the mover again, in the other region's world, as it is: pose, velocities, mass,
// fixtures (in their order) and friction joint. Box2D's contacts of it, and what they kept to start
// the next step's solving from, stay behind.
void PlanarEngine::move_to_region(int index, int region) {
  State& s = *state_;
  Mover& mover = s.movers[index];
  b2Body& old = *mover.body;
  b2World& world = s.regions[region]->world;
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = old.GetPosition();
  definition.angle = old.GetAngle();
  definition.linearVelocity = old.GetLinearVelocity();
  definition.angularVelocity = old.GetAngularVelocity();
  definition.userData = old.GetUserData();
  b2Body* body = world.CreateBody(&definition);
  std::vector<b2Fixture*> fixtures;
  for (b2Fixture* fixture = old.GetFixtureList(); fixture; fixture = fixture->GetNext())
    fixtures.push_back(fixture);
  // Box2D lists a body's fixtures newest first.
  for (auto fixture = fixtures.rbegin(); fixture != fixtures.rend(); ++fixture) {
    b2FixtureDef copy;
    // CreateFixture clones the shape, so the old body can be destroyed afterwards.
    copy.shape = (*fixture)->GetShape();
    copy.density = (*fixture)->GetDensity();
    copy.friction = (*fixture)->GetFriction();
    copy.restitution = (*fixture)->GetRestitution();
    copy.filter = (*fixture)->GetFilterData();
    copy.isSensor = (*fixture)->IsSensor();
    copy.userData = (*fixture)->GetUserData();
    body->CreateFixture(&copy);
  }
  b2MassData mass;
  // The fixtures have no density from which Box2D could work out the mass, so it is carried over
  // whole.
  old.GetMassData(&mass);
  body->SetMassData(&mass);
  for (b2JointEdge* edge = old.GetJointList(); edge; edge = edge->next) {
    // The cast holds because friction joints are the only ones this engine makes; a joint of
    // another kind would need its own copy here.
    auto& joint = static_cast<b2FrictionJoint&>(*edge->joint);
    b2FrictionJointDef friction;
    // A joint cannot link bodies of two worlds, so the new region's ground takes the old one's
    // place.
    friction.bodyA = s.regions[region]->ground;
    friction.bodyB = body;
    friction.localAnchorA = joint.GetLocalAnchorA();
    friction.localAnchorB = joint.GetLocalAnchorB();
    friction.maxForce = joint.GetMaxForce();
    friction.maxTorque = joint.GetMaxTorque();
    world.CreateJoint(&friction);
  }
  // Last, since the shapes and joints above are read from the old body; this also destroys its
  // joints and contacts. mover.region still names the old world here.
  s.regions[mover.region]->world.DestroyBody(&old);
  mover.body = body;
  mover.region = region;
}

// Each mover's region for this step (planar_regions.h), its body moved there where it changes.
void PlanarEngine::assign_regions(double timestep) {
  State& s = *state_;
  const std::size_t count = s.movers.size();
  s.home.resize(count);
  s.boxes.resize(count);
  // What a body may move in a step, beyond its speed and turning: twice Box2D's own growth of its
  // boxes.
  const double margin = 2 * b2_aabbExtension;
  for (std::size_t i = 0; i < count; ++i) {
    const b2Body& body = *s.movers[i].body;
    b2Vec2 at = body.GetPosition();
    s.home[i] = s.strips.strip_of(s.strips.axis == 0 ? at.x : at.y);
    // The farthest point's speed is at most the origin's plus spin times reach. At 5 units/s, 10
    // rad/s, a reach of 1 and a step of 0.002 s, the box grows by 0.03 beyond the margin.
    double grow = margin + timestep * (body.GetLinearVelocityFromLocalPoint(b2Vec2(0, 0)).Length() +
                                       std::abs(body.GetAngularVelocity()) * s.movers[i].reach);
    double reach = s.movers[i].reach + grow;
    s.boxes[i] = {at.x - reach, at.y - reach, at.x + reach, at.y + reach};
  }
  // Bodies in different worlds cannot meet during the step, so the boxes have to cover all that
  // each may reach in it.
  s.assigner.assign(s.strips, s.home, s.boxes, s.target);
  // A body that stays is not rebuilt and so keeps its contacts.
  for (std::size_t i = 0; i < count; ++i)
    if (s.target[i] != s.movers[i].region) move_to_region(static_cast<int>(i), s.target[i]);
  for (auto& movers : s.movers_of_region) movers.clear();
  for (std::size_t i = 0; i < count; ++i)
    s.movers_of_region[s.movers[i].region].push_back(static_cast<int>(i));
}

void PlanarEngine::step(const mjModel* model, mjData* data, const Controls& controls,
                        WorkerPool* workers) {
  State& s = *state_;
  const double timestep = model->opt.timestep;
  // Takes both the movers themselves and reference wrappers to them; the typed reference inside
  // the loop unwraps either.
  auto drive_and_step = [&](b2World& world, const auto& movers) {
    for (const auto& each : movers) {
      const Mover& mover = each;
      if (mover.robot && mover.robot->world_wheels.size() == 2)
        drive(mover, s.gravity, timestep, controls(mover.robot_index));
    }
    world.Step(static_cast<float>(timestep), velocity_iterations, position_iterations);
  };
  auto touching = [&](b2World& world, std::vector<std::pair<int, int>>& contacts) {
    // Box2D also lists pairs whose boxes merely overlap, so each contact is asked whether it
    // really touches.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
      if (contact->IsTouching())
        contacts.emplace_back(s.rules.info(contact->GetFixtureA()).geom,
                              s.rules.info(contact->GetFixtureB()).geom);
  };
  s.contacts.clear();
  if (s.regions.size() == 1) {
    drive_and_step(s.world(), s.movers);
    for (const Mover& mover : s.movers) write_back(mover, data);
    data->time += timestep;
    touching(s.world(), s.contacts);
    return;
  }
  assign_regions(timestep);
  // The controls are read on the regions' threads: each robot's own, which nothing writes now.
  auto step_region = [&](std::size_t index) {
    // A region writes only to its own world, its own contacts and the joints of its own bodies,
    // and each body is in one region, so regions can run at the same time. The fixture infos are
    // only read here; anything shared that is written would break this.
    Region& region = *s.regions[index];
    std::vector<std::reference_wrapper<const Mover>> movers;
    movers.reserve(s.movers_of_region[index].size());
    for (int mover : s.movers_of_region[index]) movers.emplace_back(s.movers[mover]);
    drive_and_step(region.world, movers);
    for (const Mover& mover : movers) write_back(mover, data);
    region.contacts.clear();
    touching(region.world, region.contacts);
  };
  if (workers)
    workers->run(s.regions.size(), step_region);
  else
    for (std::size_t index = 0; index < s.regions.size(); ++index) step_region(index);
  data->time += timestep;
  // Joined in the regions' order, not the order in which threads finish, so the list does not
  // depend on timing.
  for (const auto& region : s.regions)
    s.contacts.insert(s.contacts.end(), region->contacts.begin(), region->contacts.end());
}

int PlanarEngine::regions() const {
  return static_cast<int>(state_->regions.size());
}

// The reference lasts as long as the engine, but the next step replaces what it holds.
const std::vector<std::pair<int, int>>& PlanarEngine::contacts() const {
  return state_->contacts;
}

// pose holds the position, a rotation axis and an angle. Returns false for a body this engine does
// not move; body must be below the model's nbody, as it indexes mover_of_body directly.
bool PlanarEngine::move(const mjModel*, mjData* data, int body, const Pose& pose) {
  State& s = *state_;
  if (body <= 0 || s.mover_of_body[body] < 0) return false;
  Mover& mover = s.movers[s.mover_of_body[body]];
  mjtNum axis[3] = {pose[3], pose[4], pose[5]}, quaternion[4];
  mju_axisAngle2Quat(quaternion, axis, pose[6]);
  mjtNum matrix[9];
  mju_quat2Mat(matrix, quaternion);
  // Only the heading of the rotation is kept, since a body in the plane cannot tilt.
  mover.body->SetTransform(to_box2d(pose[0], pose[1]), static_cast<float>(yaw_of(matrix)));
  mover.body->SetLinearVelocity(b2Vec2(0, 0));
  mover.body->SetAngularVelocity(0);
  if (!mover.robot) mover.height = pose[2];
  // Written back at once, so that qpos and qvel agree with Box2D before the next step.
  write_back(mover, data);
  return true;
}

// The movers are in the model's order, so this is the lowest body whose position or angle is
// infinite or not a number, or -1 when there is none.
int PlanarEngine::unsound_body() const {
  for (const Mover& mover : state_->movers) {
    b2Vec2 position = mover.body->GetPosition();
    if (!std::isfinite(position.x) || !std::isfinite(position.y) ||
        !std::isfinite(mover.body->GetAngle()))
      return mover.mj_body;
  }
  return -1;
}

}  // namespace arena::world
