#include "qt/DescriptorRoom.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>

namespace {

// Free descriptor numbers below limit, counted up to wanted.
int FreeBelow(rlim_t limit, int wanted)
{
    int free = 0;
    for (rlim_t fd = 0; fd < limit && free < wanted; ++fd) {
        if (fcntl(static_cast<int>(fd), F_GETFD) == -1 && errno == EBADF)
            ++free;
    }
    return free;
}

}  // namespace

bool RoomForDescriptors(std::string& line)
{
    rlimit limits{};
    if (getrlimit(RLIMIT_NOFILE, &limits) != 0)
        return true;
    if (FreeBelow(limits.rlim_cur, StartDescriptors) >= StartDescriptors)
        return true;
    // Those in use stay, so the soft limit goes up by what is missing, as far as the hard one.
    if (limits.rlim_cur < limits.rlim_max) {
        rlimit raised = limits;
        raised.rlim_cur = limits.rlim_max == RLIM_INFINITY || limits.rlim_cur + StartDescriptors < limits.rlim_max
            ? limits.rlim_cur + StartDescriptors
            : limits.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0 && FreeBelow(raised.rlim_cur, StartDescriptors) >= StartDescriptors)
            return true;
    }
    const std::string limit = std::to_string(limits.rlim_cur);
    const std::string needed = std::to_string(StartDescriptors);
    line = "morvek: 可用的文件描述符太少（ulimit -n " + limit + "），启动至少需要 " + needed
        + " 个。 Too few file descriptors free (ulimit -n " + limit + "): the game needs " + needed + " to start.";
    return false;
}
