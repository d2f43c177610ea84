#pragma once
// The system's words for an error number, in the user's locale.
#include <QString>
#include <cerrno>
#include <cstring>

namespace sorvak {

inline QString SystemErrorText(int err = errno)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace sorvak
