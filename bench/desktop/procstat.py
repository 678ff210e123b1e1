"""What /proc says of a running process: memory, CPU time and wake-ups, summed over its threads."""

import os

_TICKS_PER_S = os.sysconf("SC_CLK_TCK")


def memory_kib(pid):
    """VmRSS and VmHWM in KiB."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM"):
                fields[name] = int(value.split()[0])
    return fields["VmRSS"], fields["VmHWM"]


def cpu_ms(pid):
    """utime + stime of the whole process (clock ticks, so 1000 / SC_CLK_TCK ms resolution)."""
    with open(f"/proc/{pid}/stat") as stat:
        after_name = stat.read().rsplit(")", 1)[1].split()
    utime, stime = int(after_name[11]), int(after_name[12])  # fields 14 and 15
    return (utime + stime) * 1000.0 / _TICKS_PER_S


def _threads(pid):
    return os.listdir(f"/proc/{pid}/task")


def run_ns(pid):
    """Time on a CPU in ns over all threads (schedstat): finer than cpu_ms."""
    total = 0
    for tid in _threads(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except FileNotFoundError:  # the thread just ended
            pass
    return total


def wakeups(pid):
    """Context switches over all threads: each one a thread waking up or being put aside."""
    total = 0
    for tid in _threads(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as status:
                for line in status:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def sample(pid):
    return {"cpu_ms": cpu_ms(pid), "run_ns": run_ns(pid), "wakeups": wakeups(pid)}


def between(before, after):
    return {key: after[key] - before[key] for key in before}
