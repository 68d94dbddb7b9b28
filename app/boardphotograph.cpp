// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardphotograph.h"

#include "jpegloader.h"
#include "windowplacement.h"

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

QByteArray BoardPhotograph::Data()
{
    QFile file(QStringLiteral(":/board.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
