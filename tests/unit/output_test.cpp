// The output statement: the fit rule, 14-column print zones, the 80-column
// breaks of the screen and the printer, and the unlimited report file.
#include <gtest/gtest.h>

#include <string>

#include "common/output.h"

namespace {

using lk::comma;
using lk::Dest;

struct Capture : lk::Sink {
  std::string bytes;
  void write(std::string_view b) override { bytes.append(b); }
};

// Captures one destination for the life of the fixture.
class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Dest d : {Dest::Screen, Dest::Printer, Dest::File}) {
      lk::attach_sink(d, &sink(d));
      lk::reset_column(d);
    }
  }
  void TearDown() override {
    for (Dest d : {Dest::Screen, Dest::Printer, Dest::File}) lk::attach_sink(d, nullptr);
  }
  Capture& sink(Dest d) { return caps_[static_cast<int>(d)]; }
  std::string out(Dest d) { return sink(d).bytes; }

 private:
  Capture caps_[3];
};

TEST_F(OutputTest, ZonesAfterNumbersWithTheirSignAndBlank) {
  lk::print(Dest::Screen, {"Ke=", 6.5f, comma, "Zc=", 50});
  EXPECT_EQ(out(Dest::Screen), "Ke= 6.5" + std::string(7, ' ') + "Zc= 50 \n");
  lk::print(Dest::File, {"Zc=", -50, comma, "Zc=", 50});
  EXPECT_EQ(out(Dest::File), "Zc=-50        Zc= 50 \r\n");
}

TEST_F(OutputTest, CommaAtAZoneBoundaryMovesAFullZone) {
  // "abcdefghij" and " 50 " end exactly at column 14.
  lk::print(Dest::Screen, {"abcdefghij", 50, comma, "x"});
  EXPECT_EQ(out(Dest::Screen), "abcdefghij 50 " + std::string(14, ' ') + "x\n");
}

TEST_F(OutputTest, FiveZonesOnAScreenLineSixInTheReportFile) {
  const lk::Row row{"A", comma, "B", comma, "C", comma, "D", comma, "E", comma, "F"};
  const std::string pad(13, ' ');
  lk::print(Dest::Screen, row);
  EXPECT_EQ(out(Dest::Screen), "A" + pad + "B" + pad + "C" + pad + "D" + pad + "E\nF\n");
  lk::print(Dest::Printer, row);
  EXPECT_EQ(out(Dest::Printer), "A" + pad + "B" + pad + "C" + pad + "D" + pad + "E\r\nF\r\n");
  lk::print(Dest::File, row);
  const std::string file = out(Dest::File);
  EXPECT_EQ(file, "A" + pad + "B" + pad + "C" + pad + "D" + pad + "E" + pad + "F\r\n");
  EXPECT_EQ(file.find('F'), 70u);
}

TEST_F(OutputTest, StoredStringOfTwoBoxRowsBreaksAtColumnEighty) {
  const std::string row1 = "     *" + std::string(67, '-') + "*";  // 74
  const std::string row2 = "*" + std::string(67, ' ') + "*";        // 69
  lk::print(Dest::Screen, {row1 + std::string(11, ' ') + row2});
  EXPECT_EQ(out(Dest::Screen), row1 + std::string(6, ' ') + "\n" + std::string(5, ' ') + row2 + "\n");
}

TEST_F(OutputTest, EightyCharactersThenLineEndGiveAnEmptyRow) {
  const std::string t80(80, 'x'), t79(79, 'y');
  lk::print(Dest::Screen, {t80});
  lk::print(Dest::Screen, {t79});
  EXPECT_EQ(out(Dest::Screen), t80 + "\n\n" + t79 + "\n");
  lk::print(Dest::Printer, {t80});
  EXPECT_EQ(out(Dest::Printer), t80 + "\r\n\r\n");
  lk::print(Dest::File, {t80 + t80});
  EXPECT_EQ(out(Dest::File), t80 + t80 + "\r\n");
}

TEST_F(OutputTest, CarriageReturnRestartsTheColumnAndOtherControlsTakeNone) {
  // After "0123456789\r" and 60 characters the column is 60: 19 more fit.
  const std::string first = "0123456789\r" + std::string(60, 'b'), second(19, 'c');
  lk::print(Dest::Screen, {first, second});
  EXPECT_EQ(out(Dest::Screen), first + second + "\n");
  // A bell and 79 characters end at column 79: no break.
  const std::string bell = "\a" + std::string(79, 'd');
  lk::print(Dest::Printer, {bell});
  EXPECT_EQ(out(Dest::Printer), bell + "\r\n");
}

TEST_F(OutputTest, FitRuleBreaksBeforeAnItemLongerThanTheRest) {
  const std::string t75(75, 'a'), t76(76, 'b');
  // " 1.234568E+07 " is 14 characters: more than the 5 left after column 75.
  lk::print(Dest::Screen, {t75, 12345678.0f});
  // " 50 " is exactly the 4 left after column 76: it stays, then the row breaks.
  lk::print(Dest::Screen, {t76, 50});
  EXPECT_EQ(out(Dest::Screen), t75 + "\n 1.234568E+07 \n" + t76 + " 50 \n\n");
  // The report file has no line width: nothing is broken.
  lk::print(Dest::File, {t75, 12345678.0f});
  EXPECT_EQ(out(Dest::File), t75 + " 1.234568E+07 \r\n");
}

TEST_F(OutputTest, OpenEndsAndEmptyLines) {
  lk::print(Dest::Screen, {"a", lk::semi});
  lk::print(Dest::Screen, {"b", comma});
  lk::print(Dest::Screen, {"c"});
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {" "});
  EXPECT_EQ(out(Dest::Screen), "ab" + std::string(12, ' ') + "c\n\n \n");
}

TEST_F(OutputTest, CommaAtColumnFiftySixStartsANewScreenLine) {
  lk::print(Dest::Screen, {std::string(56, 'z'), comma, "q"});
  lk::print(Dest::Screen, {std::string(55, 'z'), comma, "q"});
  EXPECT_EQ(out(Dest::Screen),
            std::string(56, 'z') + "\nq\n" + std::string(55, 'z') + " q\n");
}

}  // namespace
