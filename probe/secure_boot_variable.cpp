#include "probe/secure_boot_variable.h"

std::optional<bool> parse_secure_boot(const QByteArray &variable)
{
    if (variable.size() < 5)
        return std::nullopt;
    return variable.at(4) == 1;
}
