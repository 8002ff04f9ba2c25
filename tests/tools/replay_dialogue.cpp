// replay_dialogue PROGRAM SEED: runs the random dialogue of SEED for PROGRAM
// (linekit, linekit1 ... linekit4) again, as the random dialogue tests ran
// it, and shows its keyboard script, screen and printer bytes, then what was
// wrong with the run. Exit status 0 when the run ended in one of the
// suite's ways, 1 when it did not, 2 on a wrong command line.
//
//   build/tests/replay_dialogue linekit3 3020007
#include <cstdlib>
#include <iostream>
#include <string>

#include "random_dialogue.h"
#include "runner.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: replay_dialogue PROGRAM SEED\n";
    return 2;
  }
  const std::string program = argv[1];
  char* end = nullptr;
  const unsigned long seed = std::strtoul(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0') {
    std::cerr << "replay_dialogue: the seed is a whole number: " << argv[2] << "\n";
    return 2;
  }
  random_dialogue::Dialogue d(static_cast<unsigned>(seed));
  const std::string script = session::keys(d.lines(program));
  session::Options o;
  o.timeout_seconds = 60;
  const session::Result r = session::run(program, script, o);
  const std::string fault = random_dialogue::check(r);
  std::cout << "keyboard:\n" << script << "\nscreen:\n" << r.screen << "\nprinter:\n" << r.printer
            << "\nexit status " << r.exit_status << ": " << (fault.empty() ? "ended in one of the suite's ways" : fault)
            << "\n";
  return fault.empty() ? 0 : 1;
}
