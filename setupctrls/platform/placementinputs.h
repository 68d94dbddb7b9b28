// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef PLACEMENTINPUTS_H
#define PLACEMENTINPUTS_H

#include "windowplacement.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

class QWidget;

// The one reader of everything that the places of the windows over a main
// window are worked out from: the monitors with their work areas, the main
// window's frame, state and client area, and how far its content is
// scrolled. It follows the main window from its first showing and tells
// when any of them changes; nothing else reads them.
class PlacementInputs : public QObject
{
    Q_OBJECT

public:
    // The inputs of the windows over this main window, kept with it.
    static PlacementInputs *Of(QWidget *mainForm);

    // As they are now. What has changed since they were last read is read
    // first, and told once the event being handled is done, so that a
    // reader in the middle of a resize or a paint sets nothing else moving.
    const WindowPlacement::PlacementState &State();

signals:
    void changed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static const QEvent::Type WatchFrameEvent;

    explicit PlacementInputs(QWidget *mainForm);
    void FollowClientArea();
    void Follow(QPointer<QWidget> &followed, QWidget *widget);
    void Outdated();
    void Read();
    void Tell();
    WindowPlacement::MainFormState ReadMainForm() const;

    QWidget *m_MainForm;
    QPointer<QWidget> m_Client;
    QPointer<QWidget> m_Content;
    WindowPlacement::PlacementState m_State;
    bool m_Outdated = true;
    bool m_Untold = false;
    bool m_TellQueued = false;
};

#endif
