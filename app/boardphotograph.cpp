// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardphotograph.h"

#include "jpegloader.h"
#include "windowplacement.h"

#include <QResource>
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
    m_Thread = std::jthread([this] {
        m_Scaled = DecodeScaled();
        std::vector<std::function<void(const QImage &)>> jobs;
        {
            const std::lock_guard lock(m_JobsMutex);
            m_Decoded = true;
            jobs.swap(m_Jobs);
        }
        for (const auto &job : jobs)
            job(m_Scaled);
    });
    started = this;
}

BoardPhotograph::~BoardPhotograph()
{
    if (m_Thread.joinable())
        m_Thread.join();
    started = nullptr;
}

// The bytes where the program holds them, not a copy: they stay as long as
// the program runs.
QByteArray BoardPhotograph::Data()
{
    const QResource resource(QStringLiteral(":/board.jpg"));
    if (!resource.isValid())
        return QByteArray();
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

QImage BoardPhotograph::TakeScaled()
{
    if (!started || started->m_Taken)
        return DecodeScaled();
    started->m_Thread.join();
    started->m_Taken = true;
    return std::move(started->m_Scaled);
}

bool BoardPhotograph::WhileDecoding(std::function<void(const QImage &)> job)
{
    if (!started)
        return false;
    const std::lock_guard lock(started->m_JobsMutex);
    if (started->m_Decoded)
        return false;
    started->m_Jobs.push_back(std::move(job));
    return true;
}

// Scaled exactly as the board image would scale the decoded pixels at a
// pixel ratio of 1, so that what it draws is the same either way. The
// decoded pixels themselves are not kept: the board image holds the data
// and decodes it again should it ever need them.
QImage BoardPhotograph::DecodeScaled()
{
    return JpegLoader::decode(Data()).scaled(WindowPlacement::BoardBounds.size(), Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
}
