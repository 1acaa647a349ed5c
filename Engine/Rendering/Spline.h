#pragma once
// Splines: cubic Bezier curves through knots. Each knot has a position and in and out tangents
// given as offsets from the position; the curve from knot i to knot i+1 has the control points
// p[i], p[i] + out[i], p[i+1] + in[i+1], p[i+1]. A closed spline adds the curve from the last knot
// back to the first.
//
// t is normalised by arc length over the whole spline and clamped to 0..1, so equal steps in t are
// equal distances (the length is measured on 32 samples per curve). EvaluateTangent is the
// derivative of the curve with respect to its own parameter at that point (its direction is the
// direction of travel; its length is not 1). An empty spline evaluates to zero, a single knot to
// its position with a zero tangent.
//
// Spline::FromPoints builds an open (or closed) spline through the points with automatic smooth
// tangents: at an inner knot the tangent follows the chord between its neighbours (out =
// (p[i+1] - p[i-1]) / 6, in = -out), at an end of an open spline it points at the neighbour
// (a third of the way).
//
// SplineContainer holds a component's splines in its object's space; its Evaluate* give world
// values, and CalculateLength assumes a uniform scale.
#include <span>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"

namespace engine {

struct BezierKnot {
  Vector3 position;
  Vector3 tangentIn;
  Vector3 tangentOut;

  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("tangentIn", tangentIn);
    v("tangentOut", tangentOut);
  }
};

class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<BezierKnot> knots, bool closed = false) : _knots(std::move(knots)), _closed(closed) {}
  static Spline FromPoints(std::span<const Vector3> points, bool closed = false);

  const std::vector<BezierKnot>& knots() const { return _knots; }
  int count() const { return static_cast<int>(_knots.size()); }
  bool closed() const { return _closed; }
  void SetClosed(bool closed) { _closed = closed; }
  void Add(const BezierKnot& knot) { _knots.push_back(knot); }
  void SetKnots(std::vector<BezierKnot> knots) { _knots = std::move(knots); }

  Vector3 EvaluatePosition(float t) const;
  Vector3 EvaluateTangent(float t) const;
  float GetLength() const;
  // The first knot's position; zero when empty.
  Vector3 startPoint() const { return _knots.empty() ? Vector3{} : _knots.front().position; }

  template <class V>
  void Fields(V& v) {
    v("_knots", _knots);
    v("_closed", _closed);
  }

 private:
  int curveCount() const;
  // Control points of curve i.
  void Controls(int curve, Vector3 (&p)[4]) const;
  // The curve and its parameter at normalised t.
  void Locate(float t, int& curve, float& u) const;
  void EnsureTable() const;

  std::vector<BezierKnot> _knots;
  bool _closed = false;

  // Arc-length table, rebuilt when the knots differ from those it was built for (content writes the
  // knots directly).
  mutable std::vector<BezierKnot> _tableKnots;
  mutable bool _tableClosed = false;
  mutable bool _tableReady = false;
  mutable std::vector<float> _cumulative;  // length at each sample, curveCount * kSamples + 1 entries
};

class SplineContainer : public Component {
 public:
  const std::vector<Spline>& splines() const { return _splines; }
  std::vector<Spline>& splines() { return _splines; }
  // The first spline; an empty one when there is none.
  const Spline& spline() const;
  void AddSpline(Spline spline) { _splines.push_back(std::move(spline)); }

  // World space. An index outside the list raises ArgumentOutOfRangeException naming "splineIndex".
  Vector3 EvaluatePosition(float t) const { return EvaluatePosition(0, t); }
  Vector3 EvaluatePosition(int splineIndex, float t) const;
  Vector3 EvaluateTangent(float t) const { return EvaluateTangent(0, t); }
  Vector3 EvaluateTangent(int splineIndex, float t) const;
  float CalculateLength(int splineIndex = 0) const;

  template <class V>
  void Fields(V& v) {
    v("_splines", _splines);
  }

 private:
  const Spline& At(int splineIndex) const;
  std::vector<Spline> _splines;
};

}  // namespace engine
