// The web build's one program: it runs the program of the suite whose name
// the host gives as argv[0], then tells the host how it ended.
#include <string_view>

#include "common/web_host.h"

int lk_main_linekit(int argc, char** argv);
int lk_main_linekit1(int argc, char** argv);
int lk_main_linekit2(int argc, char** argv);
int lk_main_linekit3(int argc, char** argv);
int lk_main_linekit4(int argc, char** argv);

namespace {

struct Entry {
  std::string_view name;
  int (*main)(int, char**);
};

constexpr Entry kPrograms[] = {
    {"linekit", lk_main_linekit},   {"linekit1", lk_main_linekit1},
    {"linekit2", lk_main_linekit2}, {"linekit3", lk_main_linekit3},
    {"linekit4", lk_main_linekit4},
};

}  // namespace

int main(int argc, char** argv) {
  std::string_view name = argv[0];
  if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  for (const Entry& e : kPrograms) {
    if (e.name == name) lk::web::end(e.main(argc, argv));
  }
  lk::web::end(127);
}
