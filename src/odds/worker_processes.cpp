/*
 * Forks one child per worker, collects each child's string through its own pipe and reaps the
 * children in worker order. The parent closes its copy of a write end right after the fork;
 * otherwise ReadAll would never see the end of the data. A failed start stops further forks, yet
 * the children already running are still read and waited for.
 */
#include "odds/worker_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pa::odds {
namespace {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes written counts as failure too, which keeps the loop from spinning.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes) {
  char buffer[1 << 14];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

struct Child {
  pid_t pid = -1;
  int fd = -1;
};

}  // namespace

WorkerOutputs RunWorkerProcesses(int count, const std::function<void(int, std::string&)>& work) {
  WorkerOutputs result;
  result.outputs.assign(static_cast<std::size_t>(count), {});
  if (count == 1) {
    work(0, result.outputs[0]);
    return result;
  }
  std::vector<Child> children;
  for (int w = 0; w < count; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) {
      result.error = std::string("cannot make a pipe: ") + std::strerror(errno);
      break;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      // The child leaves by _exit, so exit handlers and unflushed stdio buffers inherited from the
      // parent are not run or written a second time.
      std::string out;
      work(w, out);
      ::_exit(WriteAll(fds[1], out) ? 0 : 1);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      result.error = std::string("cannot start a worker: ") + std::strerror(errno);
      break;
    }
    children.push_back({pid, fds[0]});
  }
  // Each pipe is read to its end before the child is waited for, so no child blocks on a
  // full pipe.
  for (std::size_t w = 0; w < children.size(); ++w) {
    const bool read = ReadAll(children[w].fd, result.outputs[w]);
    ::close(children[w].fd);
    int status = 0;
    while (::waitpid(children[w].pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      // The first error stays; outputs may still hold partial data beside it.
      if (!result.error) result.error = "worker " + std::to_string(w) + " did not finish";
    }
  }
  return result;
}

}  // namespace pa::odds
