// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "highlightmenu.h"

#include <QMenu>
#include <QMenuBar>

#include <iterator>
#include <vector>
#include <utility>

namespace {

struct TypeMenuInfo
{
    const char *caption;
    const char *stem;
    // A new type menu goes before the first top-level item with one of
    // these captions, so that the order is always Settings, Calibration,
    // Options, Help. The captions are matched as the user reads them, in
    // the program's language.
    std::vector<const char *> insertBefore;
};

//: The main window's Help menu, before which the spots' menus go.
const char *const HelpCaption = QT_TRANSLATE_NOOP("HighlightMenu", "&Help");
const char *const OptionsCaption = QT_TRANSLATE_NOOP("HighlightMenu", "&Options");
const char *const SettingsCaption = QT_TRANSLATE_NOOP("HighlightMenu", "&Settings");
const char *const CalibrationCaption = QT_TRANSLATE_NOOP("HighlightMenu", "&Calibration");

// By the kind's ordinal; a kind without a menu of its own is listed under
// Settings.
const TypeMenuInfo &TypeMenu(int kind)
{
    static const TypeMenuInfo options{ OptionsCaption, "Options", { HelpCaption } };
    static const TypeMenuInfo settings{ SettingsCaption, "Settings",
                                        { CalibrationCaption, OptionsCaption, HelpCaption } };
    static const TypeMenuInfo calibration{ CalibrationCaption, "Calibration", { OptionsCaption, HelpCaption } };
    static const TypeMenuInfo *const byKind[] = { &options, &settings, &calibration };
    if (kind < 0 || kind >= int(std::size(byKind)))
        return settings;
    return *byKind[kind];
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

HighlightMenu::HighlightMenu(QMenuBar *bar, int kind, const QString &title)
    : m_Bar(bar)
    , m_Kind(kind)
    , m_Title(title)
{
    const QString caption = tr(TypeMenu(kind).caption);
    for (const QAction *item : bar->actions()) {
        if (item->text() != caption || !item->menu())
            continue;
        if (!m_TypeMenu)
            m_TypeMenu = item->menu();
        for (QAction *entry : item->menu()->actions()) {
            if (!entry->isSeparator() && entry->text() == title) {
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
    const TypeMenuInfo &info = TypeMenu(m_Kind);
    auto *menu = new QMenu(tr(info.caption), Owner());
    menu->setObjectName(FreeName(Owner(), QLatin1String(info.stem)));
    QStringList insertBefore;
    for (const char *caption : info.insertBefore)
        insertBefore << tr(caption);
    QAction *before = nullptr;
    for (QAction *item : m_Bar->actions()) {
        if (insertBefore.contains(item->text())) {
            before = item;
            break;
        }
    }
    m_Bar->insertMenu(before, menu);
    return menu;
}

QAction *HighlightMenu::CreateEntry(QMenu *menu, QObject *spot, const QString &ident,
                                    std::function<void(QAction *entry)> chosen)
{
    auto *entry = new QAction(m_Title, Owner());
    entry->setObjectName(FreeName(Owner(), ident));
    entry->setCheckable(true);
    entry->setData(QVariant::fromValue(spot));
    QObject::connect(entry, &QAction::triggered, spot, [entry, chosen = std::move(chosen)] {
        // The check mark says whether the popup is pinned; Qt has already
        // turned it over, so it is turned back before the handler looks.
        entry->setChecked(!entry->isChecked());
        chosen(entry);
    });
    // An entry that outlives its spot leads nowhere.
    QObject::connect(spot, &QObject::destroyed, entry, [entry] { entry->setData(QVariant()); });
    menu->addAction(entry);
    return entry;
}

void HighlightMenu::Build(QObject *spot, const QString &ident, std::function<void(QAction *entry)> chosen)
{
    if (m_TypeMenu && m_EntryMenu == m_TypeMenu)
        return;
    if (!m_TypeMenu)
        m_TypeMenu = CreateTypeMenu();
    if (!m_Title.isEmpty()) {
        m_Entry = CreateEntry(m_TypeMenu, spot, ident, std::move(chosen));
        m_EntryMenu = m_TypeMenu;
    }
}

QObject *HighlightMenu::Neighbour(int step) const
{
    if (!m_Entry)
        return nullptr;
    const QList<QAction *> entries = m_EntryMenu->actions();
    const qsizetype count = entries.size();
    const qsizetype target = (entries.indexOf(m_Entry) + step + count) % count;
    return entries.at(target)->data().value<QObject *>();
}
