// The Volume 3 menu and the VARIDIZI design flow.
#pragma once

namespace lk::volume3 {

// The program's menu loop: runs VARIDIZI, starts the launcher, or ends.
void volume_menu();

}  // namespace lk::volume3
