// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef BOARDPHOTOGRAPH_H
#define BOARDPHOTOGRAPH_H

#include <QByteArray>
#include <QImage>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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

    // The photograph's JPEG bytes, as compiled into the program.
    static QByteArray Data();
    // The started decoding's pixels the first time after a start, waiting
    // for them if need be; freshly decoded ones otherwise.
    static QImage TakeScaled();
    // Has the decoding thread run the job with the scaled pixels as soon as
    // it has them, before they are taken: work that needs the photograph is
    // done there while the user-interface thread is busy with the window.
    // False, and the job dropped, where no decoding is under way any more.
    static bool WhileDecoding(std::function<void(const QImage &scaled)> job);

private:
    static QImage DecodeScaled();

    QImage m_Scaled;
    bool m_Taken = false;
    std::mutex m_JobsMutex;
    bool m_Decoded = false;
    std::vector<std::function<void(const QImage &)>> m_Jobs;
    std::jthread m_Thread;
};

#endif
