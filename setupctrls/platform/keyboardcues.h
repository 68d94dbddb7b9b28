// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef KEYBOARDCUES_H
#define KEYBOARDCUES_H

#include <QObject>

class QWidget;

// Focus cues as desktops show them: a window marks where the keyboard
// focus is once the keyboard is used in it (Tab, an arrow key, a mnemonic)
// and from the start when it was opened from the keyboard; opened by
// pointing, it shows none until then. The cues are Qt's own window flag,
// Qt::WA_KeyboardFocusChange, which the style reads for its focus frames,
// which Qt clears as it shows a window and sets when such a key moves the
// focus; what it leaves out (a key that moves nothing, a window opened
// from the keyboard) is done here.
class KeyboardCues : public QObject
{
    Q_OBJECT

public:
    // Watches the program's input from now on; the first call must come
    // before any input that may open a window.
    static KeyboardCues *Instance();

    // Whether the input the program received last came from the keyboard
    // rather than the pointer.
    static bool LastInputFromKeyboard();
    // For a window that has just been shown: cues shown when the input that
    // opened it came from the keyboard, hidden otherwise.
    static void Opened(QWidget *window);
    // Whether the widget's window shows focus cues now.
    static bool Shown(const QWidget *widget);

signals:
    // The window's cues were shown or hidden here.
    void changed(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardCues();
    void Set(QWidget *window, bool shown);

    bool m_FromKeyboard = false;
};

#endif
