// The device-file reader for the web page (web/page/device.js), as plain C
// functions of a small WebAssembly module of its own. One file is held at a
// time; a returned text stays valid until the next call.
#include <emscripten.h>

#include <optional>
#include <string>
#include <variant>

#include "touchstone/answers.h"
#include "touchstone/touchstone.h"

namespace {

namespace ts = lk::touchstone;

std::optional<ts::Network> device;
std::string status;  // the file's summary, or what is wrong with it
std::string result;

const char* keep(std::string s) {
  result = std::move(s);
  return result.c_str();
}

}  // namespace

extern "C" {

// Reads `length` bytes of a file named `name`; 1 when it is a device file.
EMSCRIPTEN_KEEPALIVE int lk_device_read(const char* bytes, int length, const char* name) {
  auto r = ts::read(std::string_view(bytes, static_cast<size_t>(length)), name);
  if (auto* e = std::get_if<ts::Error>(&r)) {
    device.reset();
    status = ts::describe(*e);
    return 0;
  }
  device = std::move(std::get<ts::Network>(r));
  status = ts::summary(*device);
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* lk_device_status() { return status.c_str(); }

EMSCRIPTEN_KEEPALIVE int lk_device_points() {
  return device ? static_cast<int>(device->points.size()) : 0;
}

// The frequency of point i in hertz (plain decimal), and its label.
EMSCRIPTEN_KEEPALIVE const char* lk_device_hz(int i) {
  return keep(device->points[static_cast<size_t>(i)].hz);
}
EMSCRIPTEN_KEEPALIVE const char* lk_device_label(int i) {
  return keep(ts::label(*device, static_cast<size_t>(i)));
}

// The answer at a prompt: "T" and the text to type, "R" and why the file
// types nothing there, or "N" where the question is none of the file's;
// a tab after the letter.
EMSCRIPTEN_KEEPALIVE const char* lk_device_answer(const char* prompt, const char* hz,
                                                  const char* description) {
  if (!device) return "N\t";
  const ts::Answer a = ts::answer(*device, prompt, hz, description);
  switch (a.kind) {
    case ts::Answer::Kind::Typed: return keep("T\t" + a.text);
    case ts::Answer::Kind::Refused: return keep("R\t" + a.reason);
    case ts::Answer::Kind::None: break;
  }
  return "N\t";
}

}  // extern "C"
