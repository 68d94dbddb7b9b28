// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "ttechform.h"

#include "anchorrules.h"
#include "supportwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

// The company's name fills both %1 places; the line ends are turned into CR LF before the names go
// in, so a name or call text keeps its own line ends.
QString TTechForm::SupportText(const QString &companyName, const QString &callHow)
{
    // The text box shows Windows's line ends, which a translation need not
    // carry; the names keep theirs.
    //: %1 is the company's name, %2 when and where to call it.
    return tr("There are several ways to get technical support. First and fastest is to skim the "
              "relevant sections of the manual. However, some questions require personal "
              "assistance, and %1 stands ready to provide that help. You can call us %2 for any "
              "of your product questions.\n"
              "\n"
              "In order to provide the best and fastest support possible, we ask that you be at "
              "your computer when you call, and have the %1 product manual and Software Master CD "
              "at hand.")
        .replace(QLatin1Char('\n'), QLatin1String("\r\n"))
        .arg(companyName, callHow);
}

// The memo and button get fixed design places; the window is then fitted around them before any
// anchors are set.
TTechForm::TTechForm(QWidget *owner, const QString &supportText)
    : QWidget(owner)
{
    SupportWindow::Prepare(this, QStringLiteral("TechForm"), tr("Technical Support"));

    TechMemo = new QPlainTextEdit(this);
    TechMemo->setObjectName(QStringLiteral("TechMemo"));
    TechMemo->setGeometry(8, 8, 305, 89);
    TechMemo->setReadOnly(true);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TechMemo->setPlainText(supportText);

    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(165, 105, 73, 25);
    CloseButton->setAutoDefault(true);
    SupportWindow::MakeCancelButton(CloseButton);
    // Tab goes from the Close button to the memo, and Close holds the focus at the start.
    setTabOrder(CloseButton, TechMemo);
    CloseButton->setFocus();

    SupportWindow::FitToChildren(this);
    AnchorRules::Set(TechMemo, akLeft | akTop | akRight | akBottom);
    // The button is centred on the fitted width, so this must follow FitToChildren; for a width of
    // 321 its left edge is (321 - 73) / 2 = 124, rounded down by integer division.
    CloseButton->move((width() - CloseButton->width()) / 2, CloseButton->y());
    // The button is anchored to the bottom alone, after it has been centred.
    AnchorRules::Set(CloseButton, akBottom);
}
