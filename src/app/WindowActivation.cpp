#include "app/WindowActivation.h"

#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace tendrilo {

namespace {

// How long a window manager is given to activate the window before it is asked to flash it.
constexpr int activationPatienceMs = 1000;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// A short-lived connection of its own: its events are its own to wait for, where Qt's
// connection has its events read by Qt's thread.
class X11 {
public:
    X11()
        : m_connection(xcb_connect(nullptr, nullptr)) {}

    bool ok() const { return xcb_connection_has_error(m_connection.get()) == 0; }
    xcb_connection_t* get() const { return m_connection.get(); }

    xcb_atom_t atom(const char* name) const {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            get(), xcb_intern_atom(get(), 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::optional<uint32_t> cardinal(xcb_window_t window, xcb_atom_t property) const {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            get(), xcb_get_property(get(), 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    }

    // A request to the window manager about `window`, as the window-manager hints lay down.
    void ask(xcb_window_t root, xcb_window_t window, xcb_atom_t type,
             const std::array<uint32_t, 3>& data) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = type;
        std::copy(data.begin(), data.end(), event.data.data32);
        xcb_send_event(get(), 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    }

    // The server's time now, which only an event tells: a property changed on a window of this
    // connection's own reports it.
    xcb_timestamp_t now(xcb_window_t root) const {
        const xcb_window_t probe = xcb_generate_id(get());
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(get(), XCB_COPY_FROM_PARENT, probe, root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        xcb_change_property(get(), XCB_PROP_MODE_APPEND, probe, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                            8, 0, nullptr);
        xcb_flush(get());
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        while (xcb_generic_event_t* event = xcb_wait_for_event(get())) {
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (changed)
                time = reinterpret_cast<const xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (changed)
                break;
        }
        xcb_destroy_window(get(), probe);
        return time;
    }

    // The root window of the screen `window` is on, if the window is there to ask about.
    std::optional<xcb_window_t> rootOf(xcb_window_t window) const {
        if (!ok())
            return std::nullopt;
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(get(), xcb_get_geometry(get(), window), nullptr));
        return geometry ? std::optional<xcb_window_t>(geometry->root) : std::nullopt;
    }

    // Waits until the server has read every request: one still on the way when the connection
    // closes may be dropped with it.
    void sync() const {
        std::free(xcb_get_input_focus_reply(get(), xcb_get_input_focus(get()), nullptr));
    }

private:
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
};

// The time of the user's action in a startup id ("…_TIME<server time>"), if it names one.
std::optional<xcb_timestamp_t> startupTime(const QString& startupId) {
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch match = time.match(startupId);
    bool ok = false;
    const uint value = match.hasMatch() ? match.captured(1).toUInt(&ok) : 0;
    return ok ? std::optional<xcb_timestamp_t>(value) : std::nullopt;
}

// Moves a window the window manager already manages to the current workspace, then asks
// for it to be active, both as the user's request.
void activateOnX11(WId id, const QString& startupId) {
    constexpr uint32_t fromUser = 2;
    constexpr uint32_t everyDesktop = 0xffffffff;
    const X11 x11;
    const auto window = xcb_window_t(id);
    const std::optional<xcb_window_t> screen = x11.rootOf(window);
    if (!screen)
        return;
    const xcb_window_t root = *screen;
    const xcb_atom_t desktop = x11.atom("_NET_WM_DESKTOP");
    const std::optional<uint32_t> current = x11.cardinal(root, x11.atom("_NET_CURRENT_DESKTOP"));
    const std::optional<uint32_t> own = x11.cardinal(window, desktop);
    if (current && own && *own != *current && *own != everyDesktop)
        x11.ask(root, window, desktop, {*current, fromUser, 0});
    const std::optional<xcb_timestamp_t> launched = startupTime(startupId);
    const xcb_timestamp_t time = launched ? *launched : x11.now(root);
    x11.ask(root, window, x11.atom("_NET_ACTIVE_WINDOW"), {fromUser, time, XCB_WINDOW_NONE});
    x11.sync();
}

// Asks the window manager to iconify a window it manages.
void minimiseOnX11(WId id) {
    constexpr uint32_t iconic = 3;
    const X11 x11;
    const auto window = xcb_window_t(id);
    const std::optional<xcb_window_t> root = x11.rootOf(window);
    if (!root)
        return;
    x11.ask(*root, window, x11.atom("WM_CHANGE_STATE"), {iconic, 0, 0});
    x11.sync();
}

// Asks until the window manager has the window iconic, for two seconds at most: a request
// made while it still settles the window's first frames (the window grows as the later tabs
// come) was dropped.
void minimiseWhenManaged(QWidget& window, int attempts) {
    if (window.isMinimized() || attempts == 0)
        return;
    minimiseOnX11(window.winId());
    QTimer::singleShot(250, &window,
                       [&window, attempts] { minimiseWhenManaged(window, attempts - 1); });
}

} // namespace

void showMinimised(QWidget& window) {
    window.show();
    // On X11 the request counts only once the window manager manages the window, and under
    // load Qt's came too early and was lost: it waits for the window's first frame and is
    // made again until it holds. Elsewhere Qt minimises a window it has just shown.
    if (QApplication::platformName() == QLatin1String("xcb"))
        FirstPaintProbe::install(&window, [&window] { minimiseWhenManaged(window, 8); });
    else
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
}

void bringToUser(QWidget& window, const QString& launchToken) {
    const bool managed = window.isVisible();
    const QString platform = QApplication::platformName();
    if (platform == QLatin1String("xcb") && managed) {
        activateOnX11(window.winId(), launchToken);
    } else {
        // A window coming out of the tray is mapped anew, on the current workspace.
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        // Qt's Wayland activation takes the token from the environment, and leaves it there
        // when the compositor offers no activation; the programs the window starts must not
        // inherit it.
        const bool wayland = platform.startsWith(QLatin1String("wayland"));
        if (wayland && !launchToken.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", launchToken.toLatin1());
        window.activateWindow();
        if (wayland)
            qunsetenv("XDG_ACTIVATION_TOKEN");
    }
    QTimer::singleShot(activationPatienceMs, &window, [&window] {
        if (!window.isActiveWindow())
            QApplication::alert(&window);
    });
}

} // namespace tendrilo
