// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tpciform.h"

#include "anchorrules.h"
#include "namedfont.h"
#include "supportwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

TPCIForm::TPCIForm(QWidget *owner, const QString &cardName)
    : QWidget(owner)
{
    SupportWindow::Prepare(this, QStringLiteral("PCIForm"), tr("%1 Cards installed").arg(cardName));
    show();

    PCIMemo = new QPlainTextEdit(this);
    PCIMemo->setObjectName(QStringLiteral("PCIMemo"));
    PCIMemo->setGeometry(8, 8, 305, 89);
    PCIMemo->setFont(NamedFont::sans(QStringLiteral("Tahoma"), 10, QFont::Bold));
    PCIMemo->setReadOnly(true);
    PCIMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Centred in the window's width as it was before fitting; fitting then
    // moves it with the list and does not centre it again.
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry((width() - 73) / 2, 105, 73, 25);
    CloseButton->setAutoDefault(true);
    SupportWindow::MakeCancelButton(CloseButton);
    setTabOrder(CloseButton, PCIMemo);

    PCIMemo->show();
    CloseButton->show();
    CloseButton->setFocus();

    SupportWindow::FitToChildren(this);
    AnchorRules::Set(PCIMemo, akLeft | akTop | akRight | akBottom);
    AnchorRules::Set(CloseButton, akBottom);
}
