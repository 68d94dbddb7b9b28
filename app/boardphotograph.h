// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef BOARDPHOTOGRAPH_H
#define BOARDPHOTOGRAPH_H

#include <QByteArray>
#include <QImage>

#include <thread>

// The photograph of the card for the board image: its JPEG data, and its
// pixels scaled to the size the board page shows them at. Decoding the
// progressive JPEG and scaling it are the largest costs of showing the main
// window, so the program starts them on a thread of their own as soon as
// the application object exists, and the board image takes the scaled
// pixels when it first draws the photograph. Without such a start, taking
// them decodes the photograph there and then.
class BoardPhotograph
{
public:
    // Starts decoding; at most one at a time. The destructor waits for the
    // thread, so a program that ends before the photograph was drawn leaves
    // no thread running behind it.
    BoardPhotograph();
    ~BoardPhotograph();
    BoardPhotograph(const BoardPhotograph &) = delete;
    BoardPhotograph &operator=(const BoardPhotograph &) = delete;

    static QByteArray Data();
    // The started decoding's pixels the first time after a start, waiting
    // for them if need be; freshly decoded ones otherwise.
    static QImage TakeScaled();

private:
    static QImage DecodeScaled();

    QImage m_Scaled;
    bool m_Taken = false;
    std::jthread m_Thread;
};

#endif
