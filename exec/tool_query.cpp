#include "exec/tool_query.h"

std::optional<ProcessResult> query_tool(const QStringList &argv)
{
    ProcessResult result = run_process(argv);
    switch (result.outcome) {
    case ProcessResult::Outcome::NotFound:
        return std::nullopt;
    case ProcessResult::Outcome::Exited:
        return result;
    default:
        throw ToolStartError(result.failure.toStdString());
    }
}
