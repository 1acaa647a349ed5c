/*
 * Builds a small level by hand, with a ground box, a wall and a surface, then walks one agent from
 * one side of the wall to the other and prints its state. It contains no assertions; the output is
 * there to be read.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "Engine/Core/Core.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSourceBox.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/NavMesh.h"
using namespace engine;
TEST(NavExplore, Walk) {
  World world;
  auto* g = GameObject::Create("Ground"); g->transform()->SetPosition({0,-0.5f,0});
  // The box is 1 high and centred at y = -0.5, so its top, the walkable side, is at y = 0.
  g->AddComponent<NavMeshSourceBox>()->SetSize({20,1,20});
  auto* o = GameObject::Create("Wall"); o->transform()->SetPosition({0,1,0});
  o->AddComponent<NavMeshObstacle>()->SetSize({8,2,1});
  // The surface comes after the ground and the wall, so both exist when it is added; its mesh
  // state is printed next, with no tick in between.
  auto* s = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
  printf("built=%d polys=%d\n", s->hasNavMesh(), s->polygonCount());
  auto* ago = GameObject::Create("Agent"); ago->transform()->SetPosition({0,0,-5});
  auto* a = ago->AddComponent<NavMeshAgent>();
  // With a stopping distance of 0 the goal is the destination itself, not a circle round it.
  a->SetStoppingDistance(0.0f);
  printf("on=%d pos=%f %f %f\n", a->isOnNavMesh(), ago->transform()->position().x, ago->transform()->position().y, ago->transform()->position().z);
  printf("dest=%d pending=%d rem=%f\n", a->SetDestination({0,0,5}), a->pathPending(), a->remainingDistance());
  for (int f = 0; f < 400; ++f) {
    world.Tick(0.02f);
    Vector3 p = ago->transform()->position();
    // Prints the first five frames, then each twentieth, then 381 to 399, so that the start and
    // the end of the walk show in full detail.
    if (f < 5 || f % 20 == 0 || f > 380) printf("%d p=(%.3f %.3f %.3f) v=%.3f rem=%.4f pend=%d has=%d st=%d\n", f, p.x,p.y,p.z, a->velocity().magnitude(), a->remainingDistance(), a->pathPending(), a->hasPath(), (int)a->pathStatus());
  }
  NavMeshHit hit;
  printf("sample %d %f %f %f d=%f\n", NavMesh::SamplePosition({0,0,0}, hit, 100), hit.position.x, hit.position.y, hit.position.z, hit.distance);
}
