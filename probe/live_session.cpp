#include "probe/live_session.h"

bool is_live_root(const QString &fstype)
{
    const QString type = fstype.trimmed();
    return type == QLatin1String("overlay") || type == QLatin1String("squashfs") || type == QLatin1String("aufs");
}
