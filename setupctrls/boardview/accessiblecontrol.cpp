// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "accessiblecontrol.h"

#include <QWidget>

AccessibleControl::AccessibleControl(QWidget *control)
    : QAccessibleWidget(control, QAccessible::Button)
{
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // The page's accessible name takes precedence; an empty one falls back to the subclass's
        // Name().
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return Name();
    case QAccessible::Description:
        return Description();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList AccessibleControl::actionNames() const
{
    // The press action is listed first, ahead of whatever actions the widget base class already
    // offers.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void AccessibleControl::doAction(const QString &actionName)
{
    // Only the press action is handled here; any other name is passed to the base class, so its
    // actions keep working.
    if (actionName == pressAction())
        Press();
    else
        QAccessibleWidget::doAction(actionName);
}
