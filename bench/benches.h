// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef BENCHES_H
#define BENCHES_H

#include "figure.h"

#include <QList>
#include <QString>

// How one start-up comparison is run: the programs, spawned in turns, and
// the platform they are given.
struct StartSetup
{
    QString label; // "offscreen" or "Xvfb"
    QString minimalProgram; // an empty maximized window, for context; none to leave it out
    QString floorProgram; // the same content built plainly
    QString settingsProgram;
    QString platform; // QT_QPA_PLATFORM for all
    QString display; // DISPLAY for all, if any
    int runs = 0; // of each program
    bool oneProcessor = false; // every program pinned to the same single processor
};

struct StartFigures
{
    // Beside the floor program.
    Figure finalFrame;
    Figure instructions;
    // From the final frame to the instructions window painted: at least the
    // supporter's interval, the floor's beside it.
    Figure instructionsAfterFinalFrame;
    Figure processor;
    Figure memory;
    // Beside the empty window, reported only.
    Figure firstPaint;
};

StartFigures MeasureStart(const StartSetup &setup);

// Pointing at a circle until its popup is painted, spawned in a private X
// server with a window manager: first time and again beside a tooltip of
// the popup's size, then the same beside a plain tool window.
QList<Figure> PopupFigures(const QString &program, const QString &display);

// These run in the bench's own process, which must have a QApplication on
// the offscreen platform.
Figure RingFigure(int repetitions);
Figure JpegFigure(int repetitions);

#endif
