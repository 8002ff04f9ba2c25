// Fatal errors of the suite: a failure that ends the whole program with its
// message, where it happened, and every open file closed normally.
#pragma once

#include <string>
#include <string_view>

namespace lk {

// The suite's messages, exactly as the user sees them.
namespace msg {
inline constexpr std::string_view division_by_zero = "Division by zero";
inline constexpr std::string_view overflow = "Overflow";
inline constexpr std::string_view illegal_function_call = "Illegal function call";
inline constexpr std::string_view file_not_found = "File not found";
inline constexpr std::string_view input_past_end = "Input past end";
inline constexpr std::string_view disk_full = "Disk full";
inline constexpr std::string_view disk_write_protect = "Disk Write Protect";
inline constexpr std::string_view device_io_error = "Device I/O Error";
inline constexpr std::string_view device_timeout = "Device Timeout";
inline constexpr std::string_view device_fault = "Device Fault";
inline constexpr std::string_view out_of_paper = "Out of Paper";
inline constexpr std::string_view break_key = "Break";
}  // namespace msg

// Thrown at the failing operation; the program's main (run_program) catches
// it, writes "\n<message> in <where>\n", closes the files and exits with 1.
struct FatalError {
  std::string message;
  std::string where;
};

[[noreturn]] void fatal(std::string_view message);

// Where a fatal error happens: the program's name, or inside a module the
// module's name in capitals. A Module object names the module for its scope.
void set_program_name(std::string_view name);
const std::string& where();

class Module {
 public:
  explicit Module(std::string_view name);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

 private:
  std::string saved_;
};

}  // namespace lk
