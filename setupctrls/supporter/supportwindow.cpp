// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "supportwindow.h"

#include "namedfont.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QWidget>

namespace {

// Where a window made without a stored layout starts, before it is fitted to its controls.
constexpr QSize PlainSize(320, 240);

} // namespace

namespace SupportWindow {

void Prepare(QWidget *window, const QString &name, const QString &caption)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    // Kept on top of other windows, and otherwise an ordinary window of the
    // program: type normal, not transient for the main window. Every
    // manager tried (openbox, xfwm4, metacity, mutter, kwin, icewm) then
    // gives it a taskbar entry and its minimize and maximize boxes. Marked
    // as a dialog, or made transient for the main window, it loses them:
    // metacity and mutter take minimizing away from a transient dialog,
    // xfwm4 draws no minimize box for one, and taskbars leave transients
    // out. Kept on top by the manager's layer for such windows, it stands
    // over every window that is not in that layer too, other programs'
    // included (openbox and metacity alike), so that a click on the main
    // window cannot bury it.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint);
    window->resize(PlainSize);

    window->setFont(NamedFont::sans(QStringLiteral("MS Sans Serif"), 8));
    window->setBackgroundRole(QPalette::Base);
    window->setAutoFillBackground(true);
}

void Open(QWidget *window)
{
    if (window->isVisible())
        return;
    window->show();
    // Raised above the program's other windows kept on top (a popup, the
    // other support windows) as it opens; and it takes the keyboard
    // whatever window of the program had it: icewm leaves a new window
    // inactive unless the program's active window is the main window, and
    // the user who opened it from the keyboard goes on with Escape or
    // Return there.
    window->raise();
    window->activateWindow();
}

void FitToChildren(QWidget *window)
{
    QRect box;
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        if (!child->isWindow() && child->isVisibleTo(window))
            box |= child->geometry();
    }
    if (box.isNull())
        return;

    for (QWidget *child : children) {
        if (!child->isWindow() && child->isVisibleTo(window))
            child->move(child->pos() - box.topLeft());
    }
    window->resize(box.size());
}

void MakeCancelButton(QAbstractButton *button)
{
    auto *escape = new QShortcut(Qt::Key_Escape, button->window());
    QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
}

} // namespace SupportWindow
