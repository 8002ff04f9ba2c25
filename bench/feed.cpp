// The "shell" bench/run gives hyperfine: `feed -c "KEYS PROGRAM [ARGS...]"`
// starts PROGRAM with the file KEYS as its standard input, by exec, so that
// nothing of the feeder stays in the measured process. `feed -c ""` returns at
// once: hyperfine times that as the shell's own start and subtracts it.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "-c") != 0) return 2;
  std::vector<char*> words;
  for (char* w = std::strtok(argv[2], " "); w != nullptr; w = std::strtok(nullptr, " ")) words.push_back(w);
  if (words.empty()) return 0;
  if (words.size() < 2) return 2;
  const int fd = ::open(words[0], O_RDONLY);
  if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) return 3;
  ::close(fd);
  words.push_back(nullptr);
  ::execv(words[1], words.data() + 1);
  return 4;
}
