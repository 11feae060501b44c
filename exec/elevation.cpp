#include "exec/elevation.h"

Elevation choose_elevation(bool is_root, bool pkexec_found)
{
    if (is_root)
        return Elevation::Direct;
    return pkexec_found ? Elevation::Pkexec : Elevation::Unavailable;
}
