// linekit3: Volume 3, the amplifier designer VARIDIZI behind its menu.
#include "common/program.h"
#include "volume3/flow.h"

namespace {

void volume3() { lk::volume3::volume_menu(); }

}  // namespace

int main(int argc, char** argv) { return lk::run_program("linekit3", argc, argv, volume3); }
