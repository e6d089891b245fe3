/*
 * Picks the task runner at build time from PA_THREADS and hands the slice over to it.
 */
#include "platform/task_runner.h"

#include "platform/frame_task_runner.h"
#if PA_THREADS
#include "platform/thread_task_runner.h"
#endif

namespace pa {

std::unique_ptr<TaskRunner> MakeTaskRunner(TaskRunner::Slice slice) {
#if PA_THREADS
  return std::make_unique<ThreadTaskRunner>(std::move(slice));
#else
  return std::make_unique<FrameTaskRunner>(std::move(slice));
#endif
}

}  // namespace pa
