/*
 * Asks the window manager to drop the demands-attention state of one window, by sending a client
 * message to the root window over the xcb connection Qt already holds. Without X11, a connection
 * or a screen it returns before sending.
 */
#include "qt_host/window_attention.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace vexio::inline qt_host {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // Waits for the server's answer. The reply is malloc'ed by xcb, so it is released with free
    // once the atom is copied out.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
}

}  // namespace

void clear_attention(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return;
    // The request every window manager of the desktop standards reads: remove the state, asked
    // by an application.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom(c, "_NET_WM_STATE");
    message.data.data32[0] = 0;
    // Slot 2, for a second state, stays zero from the initialization, so only this one changes.
    message.data.data32[1] = atom(c, "_NET_WM_STATE_DEMANDS_ATTENTION");
    message.data.data32[3] = 1;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb only queues the event; without the flush it could wait in the buffer.
    xcb_flush(c);
}

}  // namespace vexio::inline qt_host
