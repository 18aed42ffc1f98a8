/*
 * Brings a window to the front at an outside request, passing on the desktop's activation token so
 * that focus-stealing prevention lets the request through. desktopActivationToken() reads the
 * token from the environment. bringToFront() restores, shows, raises and activates the window,
 * then passes the token on in the platform's own way. On Wayland it goes through the environment
 * variable that Qt reads. On X11, when built with XCB, the code sets the window's startup id,
 * sends an activation request stamped with the time of the user's action, and ends the startup
 * notification; all of these are client messages to the root window.
 */
#include "windowactivation.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef VELLAMOR_HAS_XCB
#include <QRegularExpression>

#include <cstring>
#include <xcb/xcb.h>

namespace {

// Interns the atom by name, creating it if absent (only_if_exists is 0); a failed request gives
// XCB_ATOM_NONE. xcb allocates the reply with malloc, so it is freed here.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Finds the root window of the window's screen through a blocking tree query; gives
// XCB_WINDOW_NONE when the query fails.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}

void sendToRoot(xcb_connection_t* connection, xcb_window_t root, const xcb_client_message_event_t& message)
{
    // Requests meant for the window manager go to the root window with the substructure redirect
    // and notify masks, as EWMH client messages are sent; propagate is 0.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                       XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&message));
}

// The time of the user's action that started the request, which a startup id
// carries as "_TIME" and a number.
uint32_t startupTime(const QString& startupId)
{
    const QRegularExpressionMatch time = QRegularExpression(QStringLiteral("_TIME(\\d+)$")).match(startupId);
    // An id such as "abc_TIME12345" gives 12345; an id without that ending gives XCB_CURRENT_TIME.
    return time.hasMatch() ? time.captured(1).toUInt() : XCB_CURRENT_TIME;
}

// The startup notification ends: the launcher stops showing that a program starts.
void endStartupNotification(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                            const QByteArray& startupId)
{
    // The text ends in a NUL so the receiver knows where it stops. For an id "x" the text is 15
    // bytes, which fits one message.
    const QByteArray text = "remove: ID=\"" + startupId + "\"" + '\0';
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 8;
    message.window = window;
    message.type = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // A format-8 client message carries 20 bytes. The first piece goes as _NET_STARTUP_INFO_BEGIN
    // and every later one as _NET_STARTUP_INFO. A 45-byte text goes as 20, 20 and 5 bytes, and the
    // memset zero-pads the last piece.
    for (int start = 0; start < text.size(); start += 20) {
        std::memset(message.data.data8, 0, 20);
        std::memcpy(message.data.data8, text.constData() + start, std::min<size_t>(20, text.size() - start));
        sendToRoot(connection, root, message);
        message.type = more;
    }
}

// What a window manager needs to grant the request as the user's: the startup
// id on the window and an activation request at the time of the user's action.
void activateWithStartupId(const QWidget& window, const QString& startupId)
{
    // On a platform without the X11 native interface, nothing is done.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto handle = xcb_window_t(window.winId());
    const xcb_window_t root = rootOf(connection, handle);
    const QByteArray id = startupId.toUtf8();
    // The window carries the startup id as a UTF-8 property, replacing any earlier one, before the
    // activation request that refers to it is sent.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, handle, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(id.size()), id.constData());

    xcb_client_message_event_t activate{};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = handle;
    activate.type = atom(connection, "_NET_ACTIVE_WINDOW");
    activate.data.data32[0] = 1; // from an application
    activate.data.data32[1] = startupTime(startupId);
    sendToRoot(connection, root, activate);
    endStartupNotification(connection, handle, root, id);
    // The requests are only queued until they are flushed.
    xcb_flush(connection);
}

} // namespace
#endif

QString desktopActivationToken()
{
    // XDG_ACTIVATION_TOKEN is tried first and the first non-empty value wins; when neither
    // variable is set, the result is an empty string.
    for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QString token = qEnvironmentVariable(variable);
        if (!token.isEmpty())
            return token;
    }
    return QString();
}

void bringToFront(QWidget& window, const QString& activationToken)
{
    // Clearing only the minimised bit keeps a maximised or full-screen state.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    // Qt's Wayland activation takes the token from the environment.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window.raise();
    window.activateWindow();
#ifdef VELLAMOR_HAS_XCB
    // The X11 request comes after Qt's own raise and activate, with the startup id the window
    // manager can check.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb"))
        activateWithStartupId(window, activationToken);
#endif
}
