// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLECONTROL_H
#define ACCESSIBLECONTROL_H

#include <QAccessible>
#include <QAccessibleWidget>

// What assistive technology learns of one of the board's own controls: a
// button that answers to a press, named by the page where it gives a name
// and by the control otherwise, and described by the control.
class AccessibleControl : public QAccessibleWidget
{
public:
    explicit AccessibleControl(QWidget *control);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    virtual QString Name() const = 0;
    virtual QString Description() const = 0;
    virtual void Press() = 0;

    // Makes every control of exactly the class Control answer through
    // Interface; harmless to repeat.
    template<class Interface, class Control>
    static void InstallFor()
    {
        static const bool installed = (QAccessible::installFactory(&Factory<Interface, Control>), true);
        Q_UNUSED(installed);
    }

private:
    template<class Interface, class Control>
    static QAccessibleInterface *Factory(const QString &className, QObject *object)
    {
        if (className == QLatin1String(Control::staticMetaObject.className()))
            return new Interface(static_cast<Control *>(object));
        return nullptr;
    }
};

#endif
