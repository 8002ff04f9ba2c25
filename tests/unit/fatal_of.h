// The message of the fatal error that a piece of physics raises, or
// "no fatal error".
#pragma once

#include <string>

#include "common/fatal.h"

template <class Fn>
std::string fatal_of(Fn fn) {
  try {
    fn();
  } catch (const lk::FatalError& e) {
    return e.message;
  }
  return "no fatal error";
}
