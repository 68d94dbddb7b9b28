// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "highlightmenu.h"

#include "tboardhighlight.h"

#include <QMenu>
#include <QMenuBar>

namespace {

struct TypeMenuInfo
{
    const char *caption;
    const char *stem;
    // A new type menu goes before the first top-level item with one of
    // these captions, so that the order is always Settings, Calibration,
    // Options, Help.
    QStringList insertBefore;
};

const TypeMenuInfo &TypeMenu(TBoardHighlight::THighlightType type)
{
    static const TypeMenuInfo options{ "&Options", "Options", { QStringLiteral("&Help") } };
    static const TypeMenuInfo settings{
        "&Settings",
        "Settings",
        { QStringLiteral("&Calibration"), QStringLiteral("&Options"), QStringLiteral("&Help") }
    };
    static const TypeMenuInfo calibration{ "&Calibration",
                                           "Calibration",
                                           { QStringLiteral("&Options"), QStringLiteral("&Help") } };
    switch (type) {
    case TBoardHighlight::htOptions:
        return options;
    case TBoardHighlight::htCalibration:
        return calibration;
    case TBoardHighlight::htSettings:
        break;
    }
    return settings;
}

// The stem followed by the smallest positive number that names nothing the
// owner holds yet.
QString FreeName(const QObject *owner, const QString &stem)
{
    int n = 1;
    while (owner->findChild<QObject *>(stem + QString::number(n)))
        ++n;
    return stem + QString::number(n);
}

} // namespace

HighlightMenu::HighlightMenu(QMenuBar *bar, TBoardHighlight *highlight)
    : m_Bar(bar)
    , m_Highlight(highlight)
{
    const QString caption = QLatin1String(TypeMenu(highlight->HighlightType()).caption);
    for (const QAction *item : bar->actions()) {
        if (item->text() != caption || !item->menu())
            continue;
        if (!m_TypeMenu)
            m_TypeMenu = item->menu();
        for (QAction *entry : item->menu()->actions()) {
            if (!entry->isSeparator() && entry->text() == highlight->Title()) {
                m_EntryMenu = item->menu();
                m_Entry = entry;
                return;
            }
        }
    }
}

// Entries and type menus belong to the menu's window, or to the menu
// itself when it stands alone.
QWidget *HighlightMenu::Owner() const
{
    return m_Bar->parentWidget() ? m_Bar->parentWidget() : m_Bar;
}

QMenu *HighlightMenu::CreateTypeMenu()
{
    const TypeMenuInfo &info = TypeMenu(m_Highlight->HighlightType());
    auto *menu = new QMenu(QLatin1String(info.caption), Owner());
    menu->setObjectName(FreeName(Owner(), QLatin1String(info.stem)));
    QAction *before = nullptr;
    for (QAction *item : m_Bar->actions()) {
        if (info.insertBefore.contains(item->text())) {
            before = item;
            break;
        }
    }
    m_Bar->insertMenu(before, menu);
    return menu;
}

QAction *HighlightMenu::CreateEntry(QMenu *menu)
{
    TBoardHighlight *highlight = m_Highlight;
    auto *entry = new QAction(highlight->Title(), Owner());
    entry->setObjectName(FreeName(Owner(), highlight->TitleIdent()));
    entry->setCheckable(true);
    entry->setData(QVariant::fromValue<QObject *>(highlight));
    QObject::connect(entry, &QAction::triggered, highlight, [highlight, entry] {
        // The check mark says whether the popup is pinned; Qt has already
        // turned it over, so it is turned back before the handler looks.
        entry->setChecked(!entry->isChecked());
        highlight->MenuEntryClick(entry);
    });
    // An entry that outlives its highlight leads nowhere.
    QObject::connect(highlight, &QObject::destroyed, entry, [entry] { entry->setData(QVariant()); });
    menu->addAction(entry);
    return entry;
}

void HighlightMenu::Build()
{
    if (m_TypeMenu && m_EntryMenu == m_TypeMenu)
        return;
    if (!m_TypeMenu)
        m_TypeMenu = CreateTypeMenu();
    if (!m_Highlight->Title().isEmpty()) {
        m_Entry = CreateEntry(m_TypeMenu);
        m_EntryMenu = m_TypeMenu;
    }
}

TBoardHighlight *HighlightMenu::Neighbour(int step) const
{
    if (!m_Entry)
        return nullptr;
    const QList<QAction *> entries = m_EntryMenu->actions();
    const qsizetype count = entries.size();
    const qsizetype target = (entries.indexOf(m_Entry) + step + count) % count;
    return qobject_cast<TBoardHighlight *>(entries.at(target)->data().value<QObject *>());
}
