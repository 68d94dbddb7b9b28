// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef HIGHLIGHTMENU_H
#define HIGHLIGHTMENU_H

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TBoardHighlight;

// A highlight's place in the board image's menu bar: one top-level menu per
// kind of spot, kept in the order Settings, Calibration, Options, Help, each
// listing its spots by title. The place is looked up when it is made and
// not followed afterwards.
class HighlightMenu
{
public:
    HighlightMenu(QMenuBar *bar, TBoardHighlight *highlight);

    // The first entry captioned with the highlight's title in the first
    // top-level menu of its kind that has one; none when there is none.
    QAction *Entry() const { return m_Entry; }

    // Adds the highlight's entry to the first top-level menu of its kind,
    // making that menu first where it is missing (also for an empty title,
    // which gets no entry). A title already listed there adds nothing.
    void Build();

    // The highlight behind the entry step places away from Entry() in the
    // same menu, wrapping around at both ends; none for an entry whose
    // highlight has gone, or without an entry.
    TBoardHighlight *Neighbour(int step) const;

private:
    QWidget *Owner() const;
    QMenu *CreateTypeMenu();
    QAction *CreateEntry(QMenu *menu);

    QMenuBar *m_Bar;
    TBoardHighlight *m_Highlight;
    // The first top-level menu of the highlight's kind.
    QMenu *m_TypeMenu = nullptr;
    // The top-level menu that holds Entry().
    QMenu *m_EntryMenu = nullptr;
    QAction *m_Entry = nullptr;
};

#endif
