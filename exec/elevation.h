#pragma once

// How a changing action gets root: the one place this is decided.
enum class Elevation {
    Direct,      // already root: each command runs as a step of its own
    Pkexec,      // one `pkexec /bin/sh -c` for the whole sequence: one password
    Unavailable, // neither: the action refuses before anything runs
};

// Whether the tools of the sequence are installed does not matter here: as
// root a missing one is reported by the runner, through pkexec by the shell.
Elevation choose_elevation(bool is_root, bool pkexec_found);
