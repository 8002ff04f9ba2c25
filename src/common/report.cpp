#include "common/report.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/fatal.h"
#include "common/input.h"
#include "common/linebuffer.h"
#include "common/output.h"
#include "common/printer.h"

namespace lk {
namespace {

constexpr char kEndMark = 26;
constexpr size_t kFieldMax = 255;

[[noreturn]] void write_failure(int err) {
  if (err == ENOSPC || err == EDQUOT) fatal(msg::disk_full);
  if (err == EROFS || err == EACCES || err == EPERM) fatal(msg::disk_write_protect);
  fatal(msg::device_io_error);
}

class ReportFile : public Sink {
 public:
  void open(const std::string& name) {
    close();
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) write_failure(errno);
    name_ = name;
    size_ = 0;
    line_.clear();
    attach_sink(Dest::File, this);
    reset_column(Dest::File);
  }

  void write(std::string_view bytes) override {
    if (fd_ < 0) return;  // no report file open: the statement goes nowhere
    line_.add(bytes, [this](std::string_view whole) { put(whole); });
  }

  // The unfinished line, as it stands, and the end mark, in one write.
  void close() {
    if (fd_ < 0) return;
    const char mark = kEndMark;
    line_.drain([this](std::string_view rest) { put(rest); }, std::string_view(&mark, 1));
    if (::close(fd_) != 0 && errno != EINTR) {
      fd_ = -1;
      write_failure(errno);
    }
    fd_ = -1;
    attach_sink(Dest::File, nullptr);
  }

  const std::string& name() const { return name_; }

 private:
  void put(std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        const int err = errno;
        abandon();
        write_failure(err);
      }
      done += static_cast<size_t>(n);
    }
    size_ += static_cast<off_t>(bytes.size());
  }

  // A device that takes no more (full, or at the file-size limit): the part
  // of the line it did take is taken back, so that the file keeps its whole
  // lines and, where that leaves room, ends with its end mark.
  void abandon() {
    if (::ftruncate(fd_, size_) == 0) {
      const char mark = kEndMark;
      [[maybe_unused]] const ssize_t n = ::pwrite(fd_, &mark, 1, size_);
    }
    ::close(fd_);
    fd_ = -1;
    line_.clear();
    attach_sink(Dest::File, nullptr);
  }

  int fd_ = -1;
  off_t size_ = 0;  // bytes of whole writes so far: the file's length
  std::string name_;
  LineBuffer line_;
};

ReportFile g_report;
void (*g_reset)() = nullptr;

}  // namespace

void open_report(char letter) { g_report.open(std::string(1, letter) + "DATA"); }
void close_report() { g_report.close(); }

void set_working_values_reset(void (*reset)()) { g_reset = reset; }
void reset_working_values() {
  if (g_reset != nullptr) g_reset();
}

std::string read_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fatal(msg::file_not_found);
  std::string bytes;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      fatal(msg::device_io_error);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

namespace {

// The characters of a field from b[p] up to a stop character, line feeds
// left out, at most kFieldMax of them: p ends at the stop character, or just
// after the character that filled the field. Taken a run at a time.
template <typename Stop>
void take_field(std::string_view b, size_t& p, std::string& f, Stop stop) {
  while (p < b.size() && !stop(b[p]) && f.size() < kFieldMax) {
    if (b[p] == '\n') {
      ++p;
      continue;
    }
    const size_t limit = std::min(b.size(), p + (kFieldMax - f.size()));
    size_t end = p + 1;
    while (end < limit && !stop(b[end]) && b[end] != '\n') ++end;
    f.append(b.substr(p, end - p));
    p = end;
  }
}

}  // namespace

std::vector<std::string> read_fields(std::string_view b) {
  std::vector<std::string> fields;
  size_t p = 0;
  auto at_end = [&] { return p >= b.size() || b[p] == kEndMark; };
  do {
    if (at_end()) fatal(msg::input_past_end);
    while (p < b.size() && b[p] == ' ') ++p;
    std::string f;
    if (p < b.size() && b[p] == '"') {
      ++p;
      take_field(b, p, f, [](char c) { return c == '"' || c == kEndMark; });
      if (p < b.size() && b[p] == '"') ++p;
      // What follows the closing quote up to the field's end is passed over.
      while (p < b.size() && b[p] != ',' && b[p] != '\r' && b[p] != kEndMark) ++p;
    } else {
      take_field(b, p, f, [](char c) { return c == ',' || c == '\r' || c == kEndMark; });
      size_t lead = 0;
      while (lead < f.size() && (f[lead] == ' ' || f[lead] == '\t')) ++lead;
      f.erase(0, lead);
      while (!f.empty() && f.back() == ' ') f.pop_back();
    }
    if (p < b.size() && b[p] == ',') {
      ++p;
    } else if (p < b.size() && b[p] == '\r') {
      ++p;
      if (p < b.size() && b[p] == '\n') ++p;
    }
    fields.push_back(std::move(f));
  } while (!at_end());
  return fields;
}

void closing_sequence() {
  const std::string name = g_report.name();
  close_report();
  const std::string answer = ask_text("Do you want a hard copy print out (y or n)");
  if (answer != "y") return;
  const std::string bytes = read_file(name);
  for (const std::string& field : read_fields(bytes)) print(Dest::Printer, {field});
  printer_copy_done();
  reset_working_values();
}

}  // namespace lk
