// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef STARTPROBE_H
#define STARTPROBE_H

#include <QList>

#include <functional>

class QWidget;

// Built into the start-up programs that the bench spawns, so that the real
// main window and the floors' windows are timed by the same code. The
// spawning bench passes its steady-clock reading (nanoseconds) taken just
// before the spawn in SETUP_BENCH_SPAWNED_NS. The probe prints on one line
// of standard output, in milliseconds, and then ends the event loop:
// - since the spawn, the end of the first paint pass at which the window
//   has its maximized size (a window manager may paint it once at its own
//   size first);
// - since the spawn, the end of the first pass after which the frame is
//   the one the user keeps: the program says which widgets make it up, and
//   each of them has been painted where it now stands;
// - the processor time, user and system, of all the process's threads from
//   its start to that frame;
// - for a program that opens an instructions window by itself, since the
//   spawn, the end of that window's first paint pass.
// With SETUP_BENCH_FRAME set, the screen as it is at the final frame is
// saved there; with SETUP_BENCH_INSTRUCTIONS_FRAME, as it is once the
// instructions window is painted.
namespace StartProbe {

// The widgets that make up the frame the user keeps, or none while the
// window is not in its final state yet; asked after every paint pass.
using FinalWidgets = std::function<QList<const QWidget *>()>;
// The instructions window, or none while it has not been made.
using LaterWindow = std::function<const QWidget *()>;

void Watch(QWidget *window, FinalWidgets finalWidgets, LaterWindow instructions = {});

// Centred on its window's outer size, frame and menu bar included, the way
// the board image places itself.
bool CentredOnWindow(const QWidget *widget);

}

#endif
