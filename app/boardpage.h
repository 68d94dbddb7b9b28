// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef BOARDPAGE_H
#define BOARDPAGE_H

#include <QCoreApplication>

class TMainForm;

// The main window's built-in content: its components, their properties,
// texts and links, and the binding of their events to the window's
// handlers. The content is kept as tables and loaded in their order.
class BoardPage
{
    Q_DECLARE_TR_FUNCTIONS(BoardPage)

public:
    static void Load(TMainForm &form);
};

#endif
