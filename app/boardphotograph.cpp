#include "boardphotograph.h"

#include "boardpage.h"
#include "jpegloader.h"

#include <QFile>
#include <QThread>

#include <stdexcept>

namespace {

BoardPhotograph *started = nullptr;

} // namespace

BoardPhotograph::BoardPhotograph()
{
    if (started)
        throw std::logic_error("The board photograph is being decoded already");
    // Qt takes the first thread that asks it about threads for its main
    // thread; that must be this one, not the decoder.
    QThread::currentThread();
    m_Thread = std::jthread([this] { m_Pictures = Decode(); });
    started = this;
}

BoardPhotograph::~BoardPhotograph()
{
    if (m_Thread.joinable())
        m_Thread.join();
    started = nullptr;
}

BoardPhotograph::Pictures BoardPhotograph::Take()
{
    if (!started || started->m_Taken)
        return Decode();
    started->m_Thread.join();
    started->m_Taken = true;
    return std::move(started->m_Pictures);
}

// Scaled exactly as the board image would scale it at a pixel ratio of 1,
// so that what it draws is the same either way.
BoardPhotograph::Pictures BoardPhotograph::Decode()
{
    Pictures pictures;
    QFile file(QStringLiteral(":/board.jpg"));
    if (file.open(QIODevice::ReadOnly))
        pictures.data = file.readAll();
    pictures.scaled = JpegLoader::decode(pictures.data)
                              .scaled(BoardPage::BoardBounds.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pictures;
}
