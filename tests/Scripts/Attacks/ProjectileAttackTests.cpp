/*
 * Launches projectiles from a template and follows them through flight, contact and removal. The
 * attack copies the template, pushes the copy towards the target and hands it the shared damage;
 * from then on the projectile works without the attack. On contact a collision scan projectile
 * hits a receiver directly, while an explosive one informs the reactions around it. Tests advance
 * the world in small frames, and the muzzle stays at the origin, so distances and times follow
 * from the speed of 20.
 */
#include "Scripts/Attacks/Base/Projectile/ProjectileAttack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Audio.h"
#include "Scripts/Attacks/Base/Projectile/Projectile.h"
#include "Scripts/Attacks/Explosions/IExplosionReaction.h"
#include "tests/Scripts/Attacks/AttackTestSupport.h"

namespace Scripts::Attacks::Testing {
namespace {

using Base::Projectile::Projectile;
using Base::Projectile::ProjectileAttack;
using Base::Projectile::ProjectileAttackSettings;

// Keeps copies of the data, so the values can be checked after the explosion is over.
class Reaction : public engine::Behaviour, public Explosions::IExplosionReaction {
 public:
  void React(const Explosions::ExplosionData& data) override { reactions.push_back(data); }
  std::vector<Explosions::ExplosionData> reactions;
};

class ProjectileAttackTest : public AttackFixture {
 protected:
  // A weightless ball with a model child; explosive ones explode around their own centre.
  Projectile* MakeTemplate(Enums::ProjectileType type) {
    engine::GameObject* go = engine::GameObject::CreateInScene("Ball", templates);
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Without gravity the ball flies level, so targets at the muzzle's height are hit and flight
    // times are simple to work out.
    body->SetUseGravity(false);
    auto* collider = go->AddComponent<engine::SphereCollider>();
    collider->SetRadius(0.1f);
    // A separate child, so the visible part can be hidden while the projectile object lives on.
    engine::GameObject* model = engine::GameObject::Create("Model", go->transform());
    auto* projectile = go->AddComponent<Projectile>();
    EXPECT_TRUE(engine::SetFieldRef(*projectile, "_projectileBody", body).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*projectile, "_projectileModel", model).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*projectile, "_projectileCollider", collider).Ok());
    EXPECT_TRUE(engine::SetField(*projectile, "_projectileType", std::to_string(static_cast<int>(type))).Ok());
    return projectile;
  }

  ProjectileAttack MakeAttack(Projectile* projectileTemplate) {
    // The counter gives each settings asset its own key when a test makes more than one.
    auto* settings = AddAsset<ProjectileAttackSettings>("projectile" + std::to_string(++made));
    EXPECT_TRUE(engine::SetFieldRef(*settings, "projectileTemplate", projectileTemplate).Ok());
    return ProjectileAttack(settings, engine::Physics::AllLayers, muzzle, damage, shooter);
  }

  std::vector<Projectile*> Flying() const { return world.FindObjectsOfType<Projectile>(true); }

  int made = 0;
};

TEST_F(ProjectileAttackTest, TheLaunchIsHorizontalTowardsTheTarget) {
  // The target stands higher and to the side: only x and z get the force of 20 (an impulse).
  Dummy* target = MakeTarget("Target", {3, 4, 4});
  auto* settings = AddAsset<ProjectileAttackSettings>("launch");
  ASSERT_TRUE(engine::SetFieldRef(*settings, "projectileTemplate", MakeTemplate(Enums::ProjectileType::CollisionScan)).Ok());
  ProjectileAttack attack(settings, engine::Physics::AllLayers, muzzle, damage, shooter);

  Projectile* projectile = attack.Launch(*target);

  ASSERT_NE(projectile, nullptr);
  const engine::Vector3 v = projectile->ProjectileBody()->velocity();
  // The distance is sqrt(9 + 16 + 16), about 6.4, so x gets about 9.4 and z about 12.5. The
  // direction is normalised with its height included and the height is dropped afterwards, which
  // makes the flight slower than 20 for a raised target.
  EXPECT_NEAR(v.x, 3.0f / engine::Vector3(3, 4, 4).magnitude() * 20, 1e-3f);
  EXPECT_NEAR(v.y, 0, 1e-5f);
  EXPECT_NEAR(v.z, 4.0f / engine::Vector3(3, 4, 4).magnitude() * 20, 1e-3f);
  EXPECT_EQ(projectile->Sender(), shooter);
}

TEST_F(ProjectileAttackTest, ACollisionScanProjectileHittingAWallStopsHidesAndGoesThreeSecondsLater) {
  Dummy* target = MakeTarget("Target", {0, 0, 10});
  MakeWall("Wall", {0, 0, 3}, {4, 4, 0.5f}, false);
  ProjectileAttack attack = MakeAttack(MakeTemplate(Enums::ProjectileType::CollisionScan));
  Projectile* projectile = attack.Launch(*target);
  // The reference reads as null once the projectile is destroyed, where the plain pointer would
  // dangle.
  engine::Ref<Projectile> flying(projectile);

  // Until the contact: at 20 per second it reaches the wall in about 0.14 s.
  engine::GameObject* model = projectile->transform()->GetChild(0)->gameObject();
  // Stops on the frame of the contact, so the waits below count from there. The limit of 20 frames
  // ends the loop if no contact comes.
  for (int i = 0; i < 20 && model->activeSelf(); ++i) world.Tick(0.05f);

  ASSERT_FALSE(model->activeSelf());
  EXPECT_TRUE(ReceiverOf(target).hits.empty());
  // The wall's near face is at 2.75, so the ball must have stopped in front of its centre.
  EXPECT_LT(projectile->transform()->position().z, 3);
  EXPECT_EQ(projectile->ProjectileBody()->velocity(), engine::Vector3::zero);
  EXPECT_TRUE(projectile->ProjectileBody()->isKinematic());
  // With the collider off, the stopped ball cannot touch anything else while it waits to be
  // removed.
  EXPECT_FALSE(projectile->gameObject()->GetComponent<engine::SphereCollider>()->enabled());
  // 2.9 s is just short of the three seconds, and the next 0.3 s goes past them.
  Tick(2.9f);
  EXPECT_NE(flying.Get(), nullptr);
  Tick(0.3f);
  EXPECT_EQ(flying.Get(), nullptr);
}

TEST_F(ProjectileAttackTest, AProjectileThatTouchesNothingIsDestroyedAfterItsLifetime) {
  Dummy* target = MakeTarget("Far Target", {0, 0, -200});  // 10 s away at 20 per second
  ProjectileAttack attack = MakeAttack(MakeTemplate(Enums::ProjectileType::CollisionScan));
  engine::Ref<Projectile> flying(attack.Launch(*target));
  ASSERT_NE(flying.Get(), nullptr);
  // The lifetime ends between 4.9 s and 5.1 s. By then the ball has covered about 100 of the 200
  // units, so the target plays no part.
  Tick(4.9f);
  EXPECT_NE(flying.Get(), nullptr);
  Tick(0.2f);
  EXPECT_EQ(flying.Get(), nullptr);
}

TEST_F(ProjectileAttackTest, AMuzzleInsideTheShooterNeverHitsTheShooter) {
  // The capsule surrounds the muzzle, so the ball starts inside it. The Receiver added below would
  // record a hit on the shooter.
  auto* body = shooter->gameObject()->AddComponent<engine::CapsuleCollider>();
  body->SetRadius(0.5f);
  body->SetHeight(2);
  shooter->gameObject()->AddComponent<Receiver>();
  Dummy* target = MakeTarget("Target", {0, 0, 3});
  ProjectileAttack attack = MakeAttack(MakeTemplate(Enums::ProjectileType::CollisionScan));
  attack.Launch(*target);
  // Three units take about 0.15 s, so one second is ample.
  Tick(1);
  EXPECT_TRUE(ReceiverOf(shooter).hits.empty());
  EXPECT_EQ(ReceiverOf(target).hits.size(), 1u);
}

TEST_F(ProjectileAttackTest, TheHitDealsTheDamageOfWhenItLandsEvenAfterTheAttackIsGone) {
  Dummy* target = MakeTarget("Target", {0, 0, 3});
  {
    // The attack is destroyed at the closing brace while its projectile is still in the air, so
    // the projectile must not refer back to it.
    ProjectileAttack attack = MakeAttack(MakeTemplate(Enums::ProjectileType::CollisionScan));
    attack.Launch(*target);
  }
  // Changed from 25 after the launch. A hit of 70 shows that the value is read on landing and not
  // copied at the start.
  damage->SetCurrentValue(70);
  Tick(1);
  ASSERT_EQ(ReceiverOf(target).hits.size(), 1u);
  EXPECT_FLOAT_EQ(ReceiverOf(target).hits[0].damage, 70);
  EXPECT_EQ(ReceiverOf(target).hits[0].sender, shooter);
}

TEST_F(ProjectileAttackTest, AnExplosiveProjectileTellsTheReactionsAroundShowsItsEffectAndPlaysItsSound) {
  Dummy* target = MakeTarget("Target", {0, 0, 3});
  auto* reaction = engine::GameObject::Create("Crate")->AddComponent<Reaction>();
  // Beside the path, not on it: the box begins at x = 0.4 and the ball is 0.1 in radius. The ball
  // meets the target near z = 2.4, which leaves the crate about 0.5 away, well within the
  // explosion radius of 2.
  reaction->transform()->SetPosition({0.5f, 0, 2.4f});
  reaction->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
  auto* clip = AddAsset<engine::AudioClip>("boom");

  Projectile* projectileTemplate = MakeTemplate(Enums::ProjectileType::Explosive);
  auto* source = projectileTemplate->gameObject()->AddComponent<engine::AudioSource>();
  engine::OverlapQuery& query = projectileTemplate->ExplosionSettings().OverlapQuery();
  // The point is the template's own transform, yet the position reported below must be that of the
  // launched copy.
  query.SetOverlapPoint(projectileTemplate->transform());
  query.SetSphere(2);
  engine::ParticleSystem* blast = MakeEffectTemplate("Blast");
  bool set = false;
  // Called with each field of the projectile. The requires check drops types without an
  // ExplosionSound at compile time, where the calls below would not fit, and the name then picks
  // the right field at run time.
  auto visit = [&](const char* name, auto& field) {
    if constexpr (requires { field.ExplosionSound(); })
      if (std::string(name) == "_explosionSettings")
        set = engine::SetFieldRef(field, "audioSource", source).Ok() && engine::SetFieldRef(field, "explosionSound", clip).Ok() &&
              engine::SetFieldRef(field, "explosionEffect", blast).Ok();
  };
  engine::VisitFields(*projectileTemplate, visit);
  // Stays false if the field was not found or a reference could not be set, which would otherwise
  // look like a missing effect or sound.
  ASSERT_TRUE(set);

  ProjectileAttack attack = MakeAttack(projectileTemplate);
  Projectile* projectile = attack.Launch(*target);
  damage->SetCurrentValue(60);
  Tick(1);

  EXPECT_TRUE(ReceiverOf(target).hits.empty()) << "explosions damage through reactions only";
  // Exactly one report for the contact. ASSERT guards the access to the first element that
  // follows.
  ASSERT_EQ(reaction->reactions.size(), 1u);
  const Explosions::ExplosionData& data = reaction->reactions[0];
  EXPECT_FLOAT_EQ(data.Force, 100);
  EXPECT_FLOAT_EQ(data.Radius, 2);
  EXPECT_FLOAT_EQ(data.Damage, 60);
  EXPECT_EQ(data.Position, projectile->transform()->position());
  // Finds the live copy made by the explosion; the template lies in the hidden scene.
  const std::vector<engine::ParticleSystem*> blasts = Effects("Blast");
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->transform()->position(), data.Position);
  const auto& records = world.Service<engine::AudioRecorder>().records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].action, engine::AudioAction::PlayOneShot);
  EXPECT_EQ(records[0].clip.Get(), clip);
}

TEST_F(ProjectileAttackTest, ADisabledProjectileIsMadeReadyForReuse) {
  Dummy* target = MakeTarget("Target", {0, 0, 3});
  ProjectileAttack attack = MakeAttack(MakeTemplate(Enums::ProjectileType::CollisionScan));
  Projectile* projectile = attack.Launch(*target);
  // Long enough to hit the target at about 0.15 s, yet short of the removal three seconds after
  // the contact, so the pointer is still valid.
  Tick(1);
  // Makes sure the ball really was in its stopped state, or the checks after the reset would pass
  // without proving anything.
  ASSERT_TRUE(projectile->ProjectileBody()->isKinematic());

  // Switching the object off is what triggers the reset: the body moves again, the collider and
  // model are back on, and the rotation is cleared.
  projectile->gameObject()->SetActive(false);

  EXPECT_FALSE(projectile->ProjectileBody()->isKinematic());
  EXPECT_TRUE(projectile->gameObject()->GetComponent<engine::SphereCollider>()->enabled());
  EXPECT_TRUE(projectile->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(projectile->transform()->rotation(), engine::Quaternion::identity);
}

}  // namespace
}  // namespace Scripts::Attacks::Testing
