/*
 * Times single math operations in isolation, from composing a pose to formatting a label. Every
 * loop hands its result to DoNotOptimize, so the compiler cannot drop the work as unused. Several
 * loops also feed the result into the next iteration or change an input, so successive iterations
 * are not the same calculation.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Format.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"

namespace {

using namespace engine;

// What every transform update does: compose the local pose into a matrix and a rotation.
void BM_TransformCompose(benchmark::State& state) {
  Quaternion parent = Quaternion::Euler(10, 40, 0);
  Quaternion local = Quaternion::Euler(0, 3, 1);
  Vector3 position(1, 2, 3);
  for (auto _ : state) {
    Quaternion world = parent * local;
    Matrix4x4 m = Matrix4x4::TRS(position, world, Vector3::one);
    benchmark::DoNotOptimize(m);
    local = world;
  }
}
BENCHMARK(BM_TransformCompose);

void BM_QuaternionRotateVector(benchmark::State& state) {
  Quaternion q = Quaternion::Euler(20, 130, -40);
  Vector3 v(1, 2, 3);
  for (auto _ : state) {
    // Rotation keeps length, so v stays near 3.74 (the root of 1 + 4 + 9) however many iterations
    // run.
    v = q * v;
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_MatrixInverse(benchmark::State& state) {
  // The scale has a determinant of 2 * 0.5 * 3 = 3, so the matrix can be inverted.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 70, -30), {2, 0.5f, 3});
  for (auto _ : state) benchmark::DoNotOptimize(m.inverse());
}
BENCHMARK(BM_MatrixInverse);

void BM_EulerRoundTrip(benchmark::State& state) {
  Vector3 e(30, 45, 60);
  for (auto _ : state) {
    e = Quaternion::Euler(e).eulerAngles();
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EulerRoundTrip);

void BM_PerlinNoise(benchmark::State& state) {
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Mathf::PerlinNoise(3.0f, t));
    // Moving the coordinate makes successive calls sample different points.
    t += 0.01f;
  }
}
BENCHMARK(BM_PerlinNoise);

// A resource label refreshed on every change.
void BM_FormatLabel(benchmark::State& state) {
  int amount = 0;
  for (auto _ : state) {
    std::string s = Format("{0}/{1}", ++amount, 40.5f);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_FormatLabel);

}  // namespace
