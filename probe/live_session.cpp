#include "probe/live_session.h"

#include "exec/tool_query.h"

bool is_live_root(const QString &fstype)
{
    const QString type = fstype.trimmed();
    return type == QLatin1String("overlay") || type == QLatin1String("squashfs") || type == QLatin1String("aufs");
}

bool probe_live_session(const QString &root_transport)
{
    if (root_transport != UNKNOWN_TRANSPORT)
        return false;
    const auto result = query_tool(ROOT_FILE_SYSTEM_TYPE_ARGV);
    return result && result->code == 0 && is_live_root(result->out);
}
