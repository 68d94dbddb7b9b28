// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardpagewindow.h"

#include "figure.h"
#include "tboardhighlight.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

// Returns only once every highlight reports Prepared, so callers can measure the board page
// without its first paint mixed in.
std::unique_ptr<TMainForm> ShownMainForm()
{
    auto form = std::make_unique<TMainForm>();
    form->showMaximized();
    // The ten-second limit counts from just after showMaximized, so it covers the first layout and
    // paint as well as the wait.
    const auto start = std::chrono::steady_clock::now();
    const QList<TBoardHighlight *> highlights = Highlights(*form);
    // Checks every highlight, and processEvents runs the pending show, layout and paint events
    // between checks; a highlight that never prepares ends in an exception rather than a hang.
    while (!std::all_of(highlights.begin(), highlights.end(),
                        [](const TBoardHighlight *highlight) { return highlight->Prepared(); })) {
        if (MillisecondsSince(start) > 10000)
            throw std::runtime_error("the board page's highlights were never painted");
        QCoreApplication::processEvents();
    }
    return form;
}

QList<TBoardHighlight *> Highlights(const TMainForm &form)
{
    // The form's eight highlights, in the order it declares them.
    return { form.PullHighlight,  form.PowerHighlight,  form.USBHighlight,   form.DCINHighlight,
             form.DataHighlight0, form.LedHighlight,    form.DataHighlight1, form.MiniUSBHighlight };
}
