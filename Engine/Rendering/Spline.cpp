/*
 * Turns knots into cubic Bezier curves and evaluates them by distance travelled rather than by raw
 * curve parameter. EnsureTable samples the curves into running lengths, and Locate uses them to
 * turn a fraction t of the total length into a curve index and a local u. The evaluators then feed
 * the control points from Controls into Bezier or its derivative. SplineContainer picks a spline
 * by index and applies its transform to the results.
 */
#include "Engine/Rendering/Spline.h"

#include <algorithm>
#include <iterator>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"

namespace engine {

namespace {
// Straight chords measured per curve; more of them bring the length closer to the true arc at the
// cost of a larger table.
constexpr int kSamples = 32;

Vector3 Bezier(const Vector3 (&p)[4], float u) {
  const float v = 1 - u;
  return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
}

// The derivative is by u and is not normalised, so its length varies with the spacing of the
// control points.
Vector3 BezierDerivative(const Vector3 (&p)[4], float u) {
  const float v = 1 - u;
  return (p[1] - p[0]) * (3 * v * v) + (p[2] - p[1]) * (6 * v * u) + (p[3] - p[2]) * (3 * u * u);
}

bool SameKnots(const std::vector<BezierKnot>& a, const std::vector<BezierKnot>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].tangentIn != b[i].tangentIn || a[i].tangentOut != b[i].tangentOut)
      return false;
  return true;
}
}  // namespace

Spline Spline::FromPoints(std::span<const Vector3> points, bool closed) {
  const size_t n = points.size();
  std::vector<BezierKnot> knots(n);
  for (size_t i = 0; i < n; ++i) {
    knots[i].position = points[i];
    // A lone point has no neighbour to aim at and keeps its default tangents.
    if (n < 2) continue;
    Vector3 out;
    if (closed || (i > 0 && i + 1 < n)) {
      // The modulo wraps the ends of a closed spline: with 4 points, point 0 takes point 3 as
      // prev. A sixth of the step from prev to next is the Catmull-Rom tangent (half that step)
      // divided by 3 to make a Bezier handle.
      const Vector3& prev = points[(i + n - 1) % n];
      const Vector3& next = points[(i + 1) % n];
      out = (next - prev) / 6.0f;
    } else if (i == 0) {
      out = (points[1] - points[0]) / 3.0f;
    } else {
      out = (points[n - 1] - points[n - 2]) / 3.0f;
    }
    knots[i].tangentOut = out;
    knots[i].tangentIn = -out;
  }
  return Spline(std::move(knots), closed);
}

int Spline::curveCount() const {
  const int n = count();
  if (n < 2) return 0;
  // Closing adds a curve from the last knot back to the first: 4 knots give 4 curves closed, 3
  // open.
  return _closed ? n : n - 1;
}

void Spline::Controls(int curve, Vector3 (&p)[4]) const {
  const BezierKnot& a = _knots[static_cast<size_t>(curve)];
  const BezierKnot& b = _knots[static_cast<size_t>((curve + 1) % count())];
  p[0] = a.position;
  p[1] = a.position + a.tangentOut;
  p[2] = b.position + b.tangentIn;
  p[3] = b.position;
}

void Spline::EnsureTable() const {
  // The table is compared with copies of its inputs instead of relying on a dirty flag, so code
  // that edits the knots has nothing to notify. The price is a pass over the knots on each
  // evaluation.
  if (_tableReady && _tableClosed == _closed && SameKnots(_tableKnots, _knots)) return;
  _tableKnots = _knots;
  _tableClosed = _closed;
  _tableReady = true;
  // The leading 0 keeps back() valid when there are no curves, and puts sample s of curve c at
  // index c * kSamples + s.
  _cumulative.assign(1, 0.0f);
  const int curves = curveCount();
  for (int c = 0; c < curves; ++c) {
    Vector3 p[4];
    Controls(c, p);
    Vector3 last = p[0];
    for (int s = 1; s <= kSamples; ++s) {
      const Vector3 point = Bezier(p, static_cast<float>(s) / kSamples);
      _cumulative.push_back(_cumulative.back() + Vector3::Distance(last, point));
      last = point;
    }
  }
}

float Spline::GetLength() const {
  EnsureTable();
  return _cumulative.back();
}

// Needs at least one curve; both evaluators return early when curveCount is 0.
void Spline::Locate(float t, int& curve, float& u) const {
  EnsureTable();
  const int curves = curveCount();
  const float total = _cumulative.back();
  t = std::clamp(t, 0.0f, 1.0f);
  if (total <= 0) {
    // Every knot at one point: spread t evenly over the curves.
    const float scaled = t * static_cast<float>(curves);
    curve = std::min(curves - 1, static_cast<int>(scaled));
    u = scaled - static_cast<float>(curve);
    return;
  }
  const float target = t * total;
  // Finds the first entry beyond target, so the chord holding it runs from sample - 1 to sample.
  // At t = 1 no entry lies beyond, and the clamp below selects the last chord.
  const auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), target);
  size_t sample = static_cast<size_t>(std::distance(_cumulative.begin(), it));
  sample = std::clamp<size_t>(sample, 1, _cumulative.size() - 1);
  const float a = _cumulative[sample - 1], b = _cumulative[sample];
  const float within = b > a ? (target - a) / (b - a) : 0.0f;
  // Sample 49 with within 0.5 gives 48.5 / 32, about 1.516, which splits into curve 1 and u of
  // about 0.516.
  const float global = (static_cast<float>(sample - 1) + within) / kSamples;  // in curves
  // At the very end global equals the curve count; the min stays on the last curve and u becomes
  // 1.
  curve = std::min(curves - 1, static_cast<int>(global));
  u = std::clamp(global - static_cast<float>(curve), 0.0f, 1.0f);
}

Vector3 Spline::EvaluatePosition(float t) const {
  if (_knots.empty()) return {};
  if (curveCount() == 0) return _knots.front().position;
  int curve = 0;
  float u = 0;
  Locate(t, curve, u);
  Vector3 p[4];
  Controls(curve, p);
  return Bezier(p, u);
}

Vector3 Spline::EvaluateTangent(float t) const {
  if (curveCount() == 0) return {};
  int curve = 0;
  float u = 0;
  Locate(t, curve, u);
  Vector3 p[4];
  Controls(curve, p);
  return BezierDerivative(p, u);
}

// ---- SplineContainer ----

const Spline& SplineContainer::spline() const {
  // Static so that the returned reference outlives the call when the container has no splines.
  static const Spline empty;
  return _splines.empty() ? empty : _splines.front();
}

// Unlike spline(), which falls back to an empty spline, a bad index throws here, and so in each
// method that takes a splineIndex.
const Spline& SplineContainer::At(int splineIndex) const {
  if (splineIndex < 0 || splineIndex >= static_cast<int>(_splines.size()))
    throw ArgumentOutOfRangeException("splineIndex");
  return _splines[static_cast<size_t>(splineIndex)];
}

Vector3 SplineContainer::EvaluatePosition(int splineIndex, float t) const {
  return transform()->TransformPoint(At(splineIndex).EvaluatePosition(t));
}

Vector3 SplineContainer::EvaluateTangent(int splineIndex, float t) const {
  return transform()->TransformVector(At(splineIndex).EvaluateTangent(t));
}

float SplineContainer::CalculateLength(int splineIndex) const {
  return At(splineIndex).GetLength() * transform()->lossyScale().x;
}

}  // namespace engine
