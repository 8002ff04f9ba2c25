// The feeder through which bench/run gives a program its keyboard:
// `linekit_feed KEYS PROGRAM [ARGS...]` starts PROGRAM with the file KEYS as
// its standard input, by exec, so that nothing of the feeder stays in the
// measured process. Without arguments it returns at once: bench/run times
// that and takes it off every time measured through the feeder.
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc == 1) return 0;
  if (argc < 3) return 2;
  const int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) return 3;
  ::close(fd);
  ::execv(argv[2], argv + 2);
  return 4;
}
