#pragma once

// Trigonometric series in Julian centuries: a table of terms summed in its written order.

#include <cmath>
#include <span>

#include "engine/timebase.h"

namespace engine::series {

enum class TermForm {
  kCosine,          // a * cos(k * (rate * T + phase))
  kCosineTimesT,    // (a * T) * cos(k * (rate * T + phase))
  kConstant,        // a, added where the table places it
  kConstantTimesT,  // a * T, added where the table places it
};

struct Term {
  double a = 0;
  double rate = 0;
  double phase = 0;
  TermForm form = TermForm::kCosine;
};

constexpr Term Cos(double a, double rate, double phase) { return {a, rate, phase, TermForm::kCosine}; }
constexpr Term CosT(double a, double rate, double phase) { return {a, rate, phase, TermForm::kCosineTimesT}; }
constexpr Term Add(double a) { return {a, 0, 0, TermForm::kConstant}; }
constexpr Term AddT(double a) { return {a, 0, 0, TermForm::kConstantTimesT}; }

// s plus every term at T, one after the other; the argument goes to the cosine unreduced.
inline double Sum(double s, std::span<const Term> terms, double T) {
  for (const Term& t : terms) {
    switch (t.form) {
      case TermForm::kCosine:
        s += t.a * std::cos(kDeg * (t.rate * T + t.phase));
        break;
      case TermForm::kCosineTimesT:
        s += (t.a * T) * std::cos(kDeg * (t.rate * T + t.phase));
        break;
      case TermForm::kConstant:
        s += t.a;
        break;
      case TermForm::kConstantTimesT:
        s += t.a * T;
        break;
    }
  }
  return s;
}

}  // namespace engine::series
