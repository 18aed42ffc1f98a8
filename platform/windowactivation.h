#pragma once

#include <QString>

class QWidget;

// The token with which the desktop lets this start of the program take the
// focus: the X11 startup notification id (DESKTOP_STARTUP_ID) or the Wayland
// activation token (XDG_ACTIVATION_TOKEN); empty when it was given none. Read
// it before the application object exists, which takes the X11 one for itself.
QString desktopActivationToken();

// Brings a top-level window to the front at a request from outside, such as a
// passage handed over by a second start: shown again when minimised, raised and
// activated. The activation token of the start that asked, where it had one,
// lets window managers that prevent focus stealing grant the request.
void bringToFront(QWidget& window, const QString& activationToken);
