#ifndef BOARDPHOTOGRAPH_H
#define BOARDPHOTOGRAPH_H

#include <QByteArray>
#include <QImage>

#include <thread>

// The photograph of the card for the board image, decoded and scaled to
// the size the board page shows it at. Decoding the progressive JPEG and
// scaling it are the largest costs of building the main window, so the
// program starts them on a thread of their own before it creates the
// application object, and the board page takes the result when it puts the
// photograph on the board image. Without such a start, taking the
// photograph decodes it there and then.
class BoardPhotograph
{
public:
    // The decoded pixels themselves are not kept: the board image draws the
    // scaled ones and decodes the data again should it ever need them.
    struct Pictures
    {
        QByteArray data;
        QImage scaled;
    };

    // Starts decoding; at most one at a time. The destructor waits for the
    // thread, so a program that ends before the main window took the
    // photograph leaves no thread running behind it.
    BoardPhotograph();
    ~BoardPhotograph();
    BoardPhotograph(const BoardPhotograph &) = delete;
    BoardPhotograph &operator=(const BoardPhotograph &) = delete;

    // The started decoding's pictures the first time after a start, waiting
    // for them if need be; freshly decoded ones otherwise.
    static Pictures Take();

private:
    static Pictures Decode();

    Pictures m_Pictures;
    bool m_Taken = false;
    std::jthread m_Thread;
};

#endif
