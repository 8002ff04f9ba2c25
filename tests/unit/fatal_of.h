// The fatal error that a piece of physics raises: the error itself, or its
// message ("no fatal error" when the computation ends normally).
#pragma once

#include <optional>
#include <string>

#include "common/fatal.h"

template <class Fn>
std::optional<lk::FatalError> fatal_error_of(Fn fn) {
  try {
    fn();
  } catch (const lk::FatalError& e) {
    return e;
  }
  return std::nullopt;
}

template <class Fn>
std::string fatal_of(Fn fn) {
  const std::optional<lk::FatalError> e = fatal_error_of(fn);
  return e ? e->message : "no fatal error";
}
