/*
 * Prints walk traces for three scenarios: a destination across a gap, a walk with auto braking
 * off, and a walk with a constant sideways push. The bodies contain no assertions and only write
 * numbers to stdout. The loops stop after 200 or 300 frames at the latest.
 */
#include <cstdio>
#include "Engine/Navigation/NavigationTestSupport.h"
namespace engine::navigation_test {
TEST_F(NavigationTest, DbgIsland) {
    MakeGround("Main", {0, -0.5f, -5}, {20, 1, 10});
    MakeGround("Island", {0, -0.5f, 7}, {6, 1, 6});
    MakeSurface();
  NavMeshAgent* agent = MakeAgent("Agent", {2, 0, -6});
  // The target stands on the island, beyond a gap from z = 0 to z = 4, so the printed status and
  // remaining distance show how a cut-off goal is handled.
  agent->SetDestination({2, 0, 7});
  for (int f = 0; f < 200; ++f) { world.Tick(kDt); Vector3 p = agent->transform()->position();
    if (f % 10 == 0) printf("%d p=(%.3f %.3f %.3f) v=%.3f rem=%.3f pend=%d st=%d\n", f, p.x, p.y, p.z, agent->velocity().magnitude(), agent->remainingDistance(), agent->pathPending(), (int)agent->pathStatus()); }
}
TEST_F(NavigationTest, DbgCoast) {
  BuildStandardLevel();
  NavMeshAgent* coasting = MakeAgent("Coasting", {-8, 0, -8});
  coasting->SetAutoBraking(false);
  coasting->SetDestination({8, 0, -8});
  for (int f = 0; f < 300; ++f) { world.Tick(kDt); Vector3 p = coasting->transform()->position();
    // Past x = 7 each frame is printed, since the last metre before the goal at x = 8 is where
    // speed and remaining distance change fastest.
    if (f % 10 == 0 || p.x > 7) printf("%d p=(%.3f %.3f %.3f) v=%.3f dv=%.3f rem=%.3f\n", f, p.x, p.y, p.z, coasting->velocity().magnitude(), coasting->desiredVelocity().magnitude(), coasting->remainingDistance());
    if (Arrived(coasting)) break; }
}
TEST_F(NavigationTest, DbgMove) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {-8, 0, -5});
  agent->SetDestination({8, 0, -5});
  // The push comes after the tick and is scaled by kDt, so it amounts to 0.5 units per second on
  // top of the agent's own step.
  for (int f = 0; f < 300; ++f) { world.Tick(kDt); agent->Move({0, 0, -0.5f * kDt}); Vector3 p = agent->transform()->position();
    if (f % 10 == 0 || p.x > 7) printf("%d p=(%.3f %.3f %.3f) v=%.3f rem=%.3f pend=%d\n", f, p.x, p.y, p.z, agent->velocity().magnitude(), agent->remainingDistance(), agent->pathPending());
    if (Arrived(agent)) break; }
}
}
