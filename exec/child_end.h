#pragma once

#include <sys/types.h>

#include "exec/fd.h"

// How the end of a child and of its process group is seen and collected.

// A pidfd turns "the child has ended" into a poll event; kernels before 5.3 have
// none (an invalid Fd), and the caller then looks at the child on a short tick.
Fd open_pidfd(pid_t pid);

// The exit status, or minus the signal that ended the child.
int status_code(int status);

// waitpid without blocking, retried on EINTR.
pid_t wait_no_hang(pid_t pid, int &status);

// Collects a child nobody waits for any more, whenever it ends, so it never
// lingers as a zombie.
void reap_in_background(pid_t pid);

// Whether a member of process group `group` has not ended yet; true when it
// cannot be told.
bool group_has_running_member(pid_t group);
