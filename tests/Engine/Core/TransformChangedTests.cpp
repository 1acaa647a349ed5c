/*
 * Checks when Transform::hasChanged becomes set: on the transform that moved and on its
 * descendants, but not on parents or unrelated roots. World matrices are cached and refreshed when
 * read, so the main test puts the caches in different states, clears the flags, makes one more
 * change and compares all four flags as a string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"

namespace engine {
namespace {

// Root R with child C and grandchild G, plus Other, a root elsewhere. Every case starts with all four
// cleared after a first change, so the matrix caches below R are in whatever state that left them.
struct Tree {
  Transform* r;
  Transform* c;
  Transform* g;
  Transform* other;

  Tree() {
    r = GameObject::Create("R")->transform();
    c = GameObject::Create("C", r)->transform();
    g = GameObject::Create("G", c)->transform();
    other = GameObject::Create("Other")->transform();
  }
  void ClearAll() {
    // Clearing goes one transform at a time, because assigning the flag does not reach the
    // children.
    for (Transform* t : {r, c, g, other}) t->hasChanged = false;
  }
  std::string Flags() const {
    std::string out;
    for (Transform* t : {r, c, g, other}) out += t->hasChanged ? '1' : '0';
    return out;
  }
};

TEST(TransformHasChanged, ReachesEveryDescendantWhateverTheCachesHold) {
  struct Case {
    const char* label;
    std::function<void(Tree&)> before;  // runs before the flags are cleared
    std::function<void(Tree&)> after;   // runs after
    const char* flags;                  // R C G Other
  };
  // The stale-cache cases matter most: a walk that stopped at a child already marked stale would
  // leave its flag at 0 after the second move. Reparenting marks G alone, neither its old nor its
  // new parent. Copying a flag onto C does not cascade to G, hence "0101".
  const Case cases[] = {
      {"nothing moved since the clear", [](Tree& t) { t.r->SetPosition({1, 0, 0}); }, [](Tree&) {}, "0000"},
      {"root moved twice, nothing read between", [](Tree& t) { t.r->SetPosition({1, 0, 0}); },
       [](Tree& t) { t.r->SetPosition({2, 0, 0}); }, "1110"},
      {"root read between its moves (children still stale)",
       [](Tree& t) {
         // Reading R refreshes R only; C and G stay stale.
         t.r->SetPosition({1, 0, 0});
         (void)t.r->position();
       },
       [](Tree& t) { t.r->SetLocalScale({2, 2, 2}); }, "1110"},
      {"everything read between the moves",
       [](Tree& t) {
         // Reading the deepest transform refreshes the whole chain above it.
         t.r->SetPosition({1, 0, 0});
         (void)t.g->position();
       },
       [](Tree& t) { t.r->SetRotation(Quaternion::Euler(0, 90, 0)); }, "1110"},
      {"child moved while stale", [](Tree& t) { t.r->SetPosition({1, 0, 0}); },
       [](Tree& t) { t.c->SetLocalPosition({0, 1, 0}); }, "0110"},
      {"grandchild reparented to the other root", [](Tree& t) { t.r->SetPosition({1, 0, 0}); },
       [](Tree& t) { t.g->SetParent(t.other); }, "0010"},
      {"set directly marks only that transform", [](Tree& t) { t.r->SetPosition({1, 0, 0}); },
       [](Tree& t) { t.r->hasChanged = true; }, "1000"},
      {"copied from another flag", [](Tree& t) { t.r->SetPosition({1, 0, 0}); },
       [](Tree& t) {
         t.other->SetPosition({0, 0, 1});
         t.c->hasChanged = t.other->hasChanged;
       },
       "0101"},
  };
  for (const Case& c : cases) {
    // A new World for each case, made before the Tree because the Tree creates its objects in it.
    World world;
    Tree tree;
    c.before(tree);
    tree.ClearAll();
    c.after(tree);
    EXPECT_EQ(tree.Flags(), c.flags) << c.label;
  }
}

TEST(TransformHasChanged, ClearingOneTransformLeavesTheOthersSet) {
  World world;
  Tree tree;
  tree.r->SetPosition({1, 0, 0});
  tree.c->hasChanged = false;
  // G stays set although C, between it and R, is clear: each flag stands on its own.
  EXPECT_EQ(tree.Flags(), "1010");
  tree.r->SetPosition({2, 0, 0});
  EXPECT_EQ(tree.Flags(), "1110") << "a change after the clear counts again";
}

TEST(TransformHasChanged, NewTransformsStartClearedEvenUnderAChangedParent) {
  World world;
  Tree tree;
  tree.r->SetPosition({1, 0, 0});
  // Created after the move, so it has missed nothing; only the next move of R marks it.
  Transform* late = GameObject::Create("Late", tree.c)->transform();
  EXPECT_FALSE(late->hasChanged);
  tree.r->SetPosition({2, 0, 0});
  EXPECT_TRUE(late->hasChanged);
}

}  // namespace
}  // namespace engine
