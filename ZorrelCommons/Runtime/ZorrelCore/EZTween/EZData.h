#pragma once
// What a step's action receives each tick: the sequence running it, the step's progress (Linear,
// 0..1) and the seconds since the step started (Time). Passed by value.
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZCurve.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {

class EZ;

struct EZData {
  EZ& Queue;
  float Linear = 0;
  float Time = 0;

  float QuadIn() const { return EZCurve::QuadIn(Linear); }
  float QuadOut() const { return EZCurve::QuadOut(Linear); }
  float QuadInOut() const { return EZCurve::QuadInOut(Linear); }
  float QuadOutIn() const { return EZCurve::QuadOutIn(Linear); }
  float QuintIn() const { return EZCurve::QuintIn(Linear); }
  float QuintOut() const { return EZCurve::QuintOut(Linear); }
  float QuintInOut() const { return EZCurve::QuintInOut(Linear); }
  float QuintOutIn() const { return EZCurve::QuintOutIn(Linear); }
  float BackIn() const { return EZCurve::BackIn(Linear); }
  float BackOut() const { return EZCurve::BackOut(Linear); }
  float BackInOut() const { return EZCurve::BackInOut(Linear); }
  float BackOutIn() const { return EZCurve::BackOutIn(Linear); }
  float Bounce() const { return EZCurve::Bounce(Linear); }
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
