// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "floorsupportwindows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The instructions as HTML with inline styles, rendered by setHtml in the read-only text box; the
// body style sets the default face, size and colour, so each paragraph's own style only overrides
// size or colour.
const char *instructions = R"(<body style="font-family: Verdana; font-size: 16pt; color: #404040">
<p><b>KELDO QRV-PIN-40 Series Settings Program</b></p>
<p style="font-size: 12pt">This program will help you configure the option jumpers and settings associated with
this product. You should have the product in-hand when first using this program.</p>
<p style="font-size: 12pt"><b style="color: #ffff40">Yellow circles</b> provide information on configuring
jumpers and switches.</p>
<p style="font-size: 12pt"><b style="color: #4040ff">Blue circles</b> are informational only. They provide
information on standard and optional features of the product family.</p>
<p style="font-size: 12pt"><b style="color: #ff4040">Red circles</b> handle calibration and types of
configuration that require actually controlling the hardware device. Run this settings program again once the
card is installed. Repeat the <span style="color: #ffff40">setup circles</span> (using the same settings) to
configure this program, then perform the <span style="color: #ff4040">calibration circles</span>.</p>
<p style="font-size: 12pt">Mouse over the highlight circles to see configuration or information popups for
<span style="color: #ffff40">setup</span>, <span style="color: #4040ff">features</span>, and
<span style="color: #ff4040">calibration</span>. Click a highlight circle to make its popup remain on-screen.
You can have all or as many of these popups onscreen at the same time as you desire.</p>
<p style="font-size: 12pt"><b style="font-size: 16pt">Note:</b> Make sure to set the jumpers for each option
group &mdash; the configuration options for each port are handled identically; this program only shows the
setup once, but you need to perform this setup for each group of options on your device.</p>
</body>)";

// Plain text for a QPlainTextEdit, so no markup is interpreted and the two newlines make the only
// paragraph break.
const char *support =
    "There are several ways to get technical support. First and fastest is to skim the relevant sections of the "
    "manual. However, some questions require personal assistance, and KELDO stands ready to provide that help. "
    "You can call us between 8 am and 5 pm Pacific Time at (555) 014-7200 for any of your product questions.\n\n"
    "In order to provide the best and fastest support possible, we ask that you be at your computer when you "
    "call, and have the KELDO product manual and Software Master CD at hand.";

// Builds a hidden top-level window: Qt::Window makes it a window of its own although it has a
// parent, so it is framed separately but is deleted with owner, and the stays-on-top hint keeps it
// above the main window.
QWidget *Window(QWidget *owner, const QString &caption, const QSize &size)
{
    auto *window = new QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
                                          | Qt::WindowStaysOnTopHint);
    window->setWindowTitle(caption);
    // The style hint lets Qt substitute a sans-serif face wherever the named family is not
    // installed.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    window->setFont(font);
    // Base role with auto-fill paints the whole background in the palette's Base colour, the
    // colour of text fields, instead of the window colour.
    window->setBackgroundRole(QPalette::Base);
    window->setAutoFillBackground(true);
    // The client size only; the layout can still enlarge the window if its children's minimum
    // sizes need more.
    window->resize(size);
    return window;
}

// The button only hides the window, never closes or deletes it, so the caller can show the same
// window again with its state intact.
QPushButton *Button(const QString &caption, QWidget *window, QVBoxLayout *layout)
{
    auto *button = new QPushButton(caption, window);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::hide);
    // Stretch 0 with AlignHCenter keeps the button at its size hint in the middle instead of
    // spreading it across the window.
    layout->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

} // namespace

QWidget *FloorSupportWindows::Instructions(QWidget *owner)
{
    QWidget *window = Window(owner, QStringLiteral("Instructions for Settings utility"), QSize(390, 177));
    auto *layout = new QVBoxLayout(window);

    auto *heading = new QLabel(QStringLiteral("How to use this program"), window);
    heading->setAlignment(Qt::AlignHCenter);
    QFont headingFont(QStringLiteral("Verdana"));
    headingFont.setStyleHint(QFont::SansSerif);
    headingFont.setPointSize(12);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    // QTextEdit rather than QPlainTextEdit because the instructions are HTML.
    auto *text = new QTextEdit(window);
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A copy of the widget's palette with only Base changed, so every other role keeps the style's
    // colours and only the area behind the text turns grey.
    QPalette grey = text->palette();
    grey.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
    text->setPalette(grey);
    text->setHtml(QString::fromUtf8(instructions));
    // Stretch 1 gives the text box all spare height, so the heading and button keep their natural
    // heights when the window grows.
    layout->addWidget(text, 1);

    // Focus set while hidden is remembered, so the button has the keyboard once the window is
    // shown.
    Button(QStringLiteral("Start"), window, layout)->setFocus();
    return window;
}

QWidget *FloorSupportWindows::Support(QWidget *owner)
{
    QWidget *window = Window(owner, QStringLiteral("Technical Support"), QSize(305, 122));
    auto *layout = new QVBoxLayout(window);

    // The same text box as the instructions, but plain text, with no heading above it.
    auto *text = new QPlainTextEdit(QString::fromUtf8(support), window);
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(text, 1);

    Button(QStringLiteral("Close"), window, layout)->setFocus();
    return window;
}
