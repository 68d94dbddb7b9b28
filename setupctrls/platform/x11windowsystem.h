// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef X11WINDOWSYSTEM_H
#define X11WINDOWSYSTEM_H

#include "windowsystem.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QSet>

#include <memory>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

// X11, asked through Qt's own connection to the server. The manager tells
// a window's frame and state by properties on the client window, which the
// server has as soon as the manager sets them and Qt only once it has
// handled their notices; the frame is also told before the window is
// mapped when asked for, and hints that Qt has no word for are set here.
class X11WindowSystem : public WindowSystem, public QAbstractNativeEventFilter
{
public:
    // Null where Qt has no connection to an X server.
    static std::unique_ptr<X11WindowSystem> Create();

    void ReadFrame(QWidget *window) override;
    void WatchFrame(QWidget *window) override;
    bool Maximized(QWidget *window) override;
    QRect OuterGeometry(QWidget *window) override;
    void SetClientGeometry(QWidget *window, const QRect &client) override;
    void KeepOffTaskbar(QWidget *window) override;
    bool KeyboardHeldElsewhere() override;
    bool PointerButtonHeld() override;
    WindowPlacement::PublishedWorkAreas PublishedWorkAreas() override;

    // Hears the manager announce a watched window's frame, publish other
    // work areas, and a manager come or go.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Atoms
    {
        xcb_atom_t frameExtents = XCB_ATOM_NONE;
        xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
        xcb_atom_t supported = XCB_ATOM_NONE;
        xcb_atom_t supportingCheck = XCB_ATOM_NONE;
        xcb_atom_t state = XCB_ATOM_NONE;
        xcb_atom_t maximizedVert = XCB_ATOM_NONE;
        xcb_atom_t maximizedHorz = XCB_ATOM_NONE;
        xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
        xcb_atom_t skipPager = XCB_ATOM_NONE;
        xcb_atom_t workArea = XCB_ATOM_NONE;
        xcb_atom_t currentDesktop = XCB_ATOM_NONE;
    };

    explicit X11WindowSystem(xcb_connection_t *connection);

    const Atoms &AtomsNow();
    xcb_get_property_cookie_t AskProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                          quint32 longs);
    std::vector<quint32> PropertyValues(xcb_get_property_cookie_t asked, xcb_atom_t type);
    xcb_get_property_cookie_t AskExtents(xcb_window_t window);
    std::optional<QMargins> ExtentsAnswer(xcb_get_property_cookie_t asked);
    bool ManagerAnswersRequests();
    void SendToRoot(const xcb_client_message_event_t &message);

    xcb_connection_t *m_Connection;
    xcb_window_t m_Root;
    // Asked for as the window system is chosen, and awaited only when
    // first needed, by when the server has long answered.
    std::vector<xcb_intern_atom_cookie_t> m_AtomsAsked;
    Atoms m_Atoms;
    QSet<xcb_window_t> m_Watched;
    std::optional<bool> m_AnswersRequests;
    // The per-monitor work areas of the desktop last read, whose name
    // holds the desktop's number.
    xcb_atom_t m_MonitorWorkAreas = XCB_ATOM_NONE;
    std::optional<WindowPlacement::PublishedWorkAreas> m_WorkAreas;
};

#endif
