// The output statement: print items with their separators, written to the
// screen, the printer or the open report file, with 14-column print zones and
// the 80-column breaks of the screen and the printer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/arith.h"

namespace lk {

enum class Dest { Screen, Printer, File };

// Separators: an item followed by nothing is ";" (the next item follows
// directly); `comma` moves to the next print zone. A statement ends with a
// line end unless its last element is `comma` or `semi` (the line stays open).
enum class Sep { Semi, Comma };
inline constexpr Sep semi = Sep::Semi;
inline constexpr Sep comma = Sep::Comma;

class Item {
 public:
  enum class Kind { Text, Number, Separator };
  Item(const char* s) : kind_(Kind::Text), text_(s) {}           // NOLINT
  Item(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}  // NOLINT
  Item(std::string_view s) : kind_(Kind::Text), text_(s) {}      // NOLINT
  Item(F x) : kind_(Kind::Number), num_(x.value()) {}            // NOLINT
  Item(float x) : kind_(Kind::Number), num_(x) {}                // NOLINT
  Item(double x) : kind_(Kind::Number), num_(static_cast<float>(x)) {}  // NOLINT
  Item(int x) : kind_(Kind::Number), num_(static_cast<float>(x)) {}     // NOLINT
  Item(Sep s) : kind_(Kind::Separator), sep_(s) {}               // NOLINT

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }
  float number() const { return num_; }
  Sep sep() const { return sep_; }

 private:
  Kind kind_;
  std::string text_;
  float num_ = 0.0f;
  Sep sep_ = Sep::Semi;
};

using Row = std::vector<Item>;

// One output statement to one destination.
void print(Dest d, const Row& items);
void print(Dest d, std::initializer_list<Item> items);
// The same statement to two destinations, the first one first.
void print(Dest first, Dest second, const Row& items);

// Clears the screen; its column is then 0.
void clear_screen();

// Low-level writing, for the services of this directory: characters to a
// destination with its column kept and its 80-column break applied.
void put_text(Dest d, std::string_view s);
void put_line_end(Dest d);
int column(Dest d);
void flush_screen();

// A sink for a destination's bytes (the report file, the printer). The
// screen writes to standard output unless a sink is attached to it.
struct Sink {
  virtual ~Sink() = default;
  virtual void write(std::string_view bytes) = 0;
};
void attach_sink(Dest d, Sink* sink);  // nullptr detaches
void reset_column(Dest d);
void set_column(Dest d, int column);

// The screen bytes written but not yet flushed to standard output.
std::string_view pending_screen();

}  // namespace lk
