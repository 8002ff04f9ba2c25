// Random dialogues: answers of every kind typed at whatever each program asks.
// Every run must end in one of the suite's ways (exit 0, or a fatal error
// with one of its messages and exit 1) within its time bound, leave no
// process behind, and leave only report files made of CR LF lines and one
// end mark.
//
// LINEKIT_DIALOGUES sets the number of dialogues of each test (default 150).
// The replay tool shows one dialogue again: replay_dialogue PROGRAM SEED.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "random_dialogue.h"
#include "runner.h"

namespace {

using random_dialogue::check;
using random_dialogue::Dialogue;

int dialogues_per_test() {
  const char* n = std::getenv("LINEKIT_DIALOGUES");
  return n != nullptr ? std::atoi(n) : 150;
}

class RandomDialogue : public ::testing::TestWithParam<std::tuple<int, int>> {};

const char* const kPrograms[] = {"linekit", "linekit1", "linekit2", "linekit3", "linekit4"};

TEST_P(RandomDialogue, EndsInTheSuitesWays) {
  const auto [program_index, batch] = GetParam();
  const std::string program = kPrograms[program_index];
  const int count = dialogues_per_test();
  for (int i = 0; i < count; ++i) {
    const unsigned seed = static_cast<unsigned>(program_index * 1000000 + batch * 10000 + i);
    Dialogue d(seed);
    session::Options o;
    o.timeout_seconds = 60;
    const auto r = session::run(program, session::keys(d.lines(program)), o);
    const std::string fault = check(r);
    if (!fault.empty()) {
      ADD_FAILURE() << program << " seed " << seed << ": " << fault
                    << "\nreplay: tests/replay_dialogue " << program << " " << seed;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomDialogue,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Range(0, 4)));

}  // namespace
