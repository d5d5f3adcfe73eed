// Runs a test's body as the user "nobody" where the test runs as root, who
// reads and writes any file whatever its mode; as another user it changes
// nothing. Only the effective ids change, so root comes back after.
#pragma once

#include <QtGlobal>

#include <unistd.h>

namespace support {

class AsNobody
{
public:
    AsNobody()
    {
        if (::geteuid() == 0)
            m_switched = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsNobody()
    {
        if (m_switched && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot become root again");
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    bool m_switched = false;
};

}  // namespace support
