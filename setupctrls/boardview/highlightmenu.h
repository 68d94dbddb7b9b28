// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef HIGHLIGHTMENU_H
#define HIGHLIGHTMENU_H

#include <QCoreApplication>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

// A spot's place in the board image's menu bar: one top-level menu per
// kind of spot, kept in the order Settings, Calibration, Options, Help, each
// listing its spots by title. The place is looked up when it is made and
// not followed afterwards.
class HighlightMenu
{
    Q_DECLARE_TR_FUNCTIONS(HighlightMenu)

public:
    // The spot by its kind's ordinal (options, settings, calibration) and
    // its title.
    HighlightMenu(QMenuBar *bar, int kind, const QString &title);

    // The first entry captioned with the title in the first top-level menu
    // of the kind that has one; none when there is none.
    QAction *Entry() const { return m_Entry; }

    // Adds an entry for the spot to the first top-level menu of its kind,
    // making that menu first where it is missing (also for an empty title,
    // which gets no entry). A title already listed there adds nothing. The
    // entry is named after ident, stands for spot and runs chosen when it
    // is chosen, with the check mark as it was before the choice.
    void Build(QObject *spot, const QString &ident, std::function<void(QAction *entry)> chosen);

    // The spot behind the entry step places away from Entry() in the same
    // menu, wrapping around at both ends; none for an entry whose spot has
    // gone, or without an entry.
    QObject *Neighbour(int step) const;

private:
    QWidget *Owner() const;
    QMenu *CreateTypeMenu();
    QAction *CreateEntry(QMenu *menu, QObject *spot, const QString &ident,
                         std::function<void(QAction *entry)> chosen);

    QMenuBar *m_Bar;
    int m_Kind;
    QString m_Title;
    // The first top-level menu of the spot's kind.
    QMenu *m_TypeMenu = nullptr;
    // The top-level menu that holds Entry().
    QMenu *m_EntryMenu = nullptr;
    QAction *m_Entry = nullptr;
};

#endif
