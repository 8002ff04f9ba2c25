/*
 * Keeps one global place name, which nested modules replace and restore.
 */
#include "common/fatal.h"

namespace lk {
namespace {
std::string g_where;
}

void set_program_name(std::string_view name) { g_where = name; }
const std::string& where() { return g_where; }

[[noreturn]] void fatal(std::string_view message) {
  // Copied now, because unwinding runs ~Module, which resets g_where.
  throw FatalError{std::string(message), g_where};
}

Module::Module(std::string_view name) : saved_(g_where) { g_where = name; }
Module::~Module() { g_where = saved_; }

}  // namespace lk
