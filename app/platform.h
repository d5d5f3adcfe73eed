// The window system the program runs on. In a Wayland session that also
// offers X11 (XWayland), the program asks Qt for its X11 platform, where a
// window can be placed and learn where it stands; on Wayland alone the
// compositor places every window and tells no one where. No widgets.
#pragma once

#include <QByteArray>
#include <QStringView>

namespace platform {

// What the session's environment says about the window systems on offer.
struct Session {
    QByteArray qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
    QByteArray display;         // DISPLAY: an X11 server
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY: a Wayland compositor (null: unset)
    QByteArray sessionType;     // XDG_SESSION_TYPE
};

// The session of this process.
Session currentSession();

// The platform list to hand Qt before the application is made: X11 first,
// Wayland if X11 cannot be reached, where a Wayland session offers X11 too
// and the user chose no platform; empty where Qt's own choice stands.
QByteArray chosenPlatform(const Session &session);

// Whether a window on this Qt platform can be put at a place and learn
// where it is: false on Wayland.
bool placesWindows(QStringView platformName);

}  // namespace platform
