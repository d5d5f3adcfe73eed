#include "platform.h"

#include <QtGlobal>

namespace platform {

Session currentSession()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")};
}

QByteArray chosenPlatform(const Session &session)
{
    // Qt takes Wayland first when WAYLAND_DISPLAY is set, even empty, or the
    // session says it is a Wayland one. An empty DISPLAY names no X server.
    const bool wayland = !session.waylandDisplay.isNull() || session.sessionType == "wayland";
    if (!session.qtPlatform.isEmpty() || !wayland || session.display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

bool placesWindows(QStringView platformName) { return !platformName.startsWith(u"wayland"); }

}  // namespace platform
