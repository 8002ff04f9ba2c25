// R and X at the menu of each volume, in both cases: X ends the program
// after the menu, R starts the launcher, which shows its screens as when
// started alone.
#include <gtest/gtest.h>

#include <string>

#include "menus.h"
#include "runner.h"

namespace {

TEST(VolumeMenus, XEndsAndRStartsTheLauncherInBothCases) {
  struct Volume {
    const char* program;
    std::string menu;
    const std::string& prompt;
  };
  const Volume volumes[] = {
      {"linekit1", session::volume1_menu(), session::kModulePrompt},
      {"linekit2", session::volume2_menu(), session::kModulePrompt},
      {"linekit3", session::volume3_menu(), session::kVaridiziPrompt},
      {"linekit4", session::volume4_menu(), session::kModulePrompt},
  };
  const auto launcher = session::run("linekit", session::keys({"", "", "x"}));
  ASSERT_EQ(launcher.exit_status, 0);
  for (const Volume& v : volumes) {
    for (const std::string key : {"x", "X"}) {
      SCOPED_TRACE(std::string(v.program) + " " + key);
      const auto r = session::run(v.program, session::keys({key}));
      EXPECT_EQ(r.exit_status, 0);
      EXPECT_EQ(r.screen, v.menu + v.prompt + key + "\n\n");
      EXPECT_TRUE(r.files.empty());
    }
    for (const std::string key : {"r", "R"}) {
      SCOPED_TRACE(std::string(v.program) + " " + key);
      const auto r = session::run(v.program, session::keys({key, "", "", "x"}));
      EXPECT_EQ(r.exit_status, 0);
      EXPECT_EQ(r.screen, v.menu + v.prompt + key + "\n" + launcher.screen);
      EXPECT_TRUE(r.files.empty());
    }
  }
}

}  // namespace
