// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FOCUSMARK_H
#define FOCUSMARK_H

#include <QPointer>
#include <QWidget>

// A frame round a control while it has the keyboard focus and its window
// shows focus cues (KeyboardCues), as the style's own focus frames do. The
// style draws the focus of buttons and radio buttons, but not of a plain
// container or of a read-only text box, where the user who tabs through a
// window would otherwise lose it. The mark stands beside the control, above
// it, so that the control's own children do not cover it, and lets the
// pointer through.
class FocusMark : public QWidget
{
    Q_OBJECT

public:
    // The mark goes to the control's parent, which must exist.
    static FocusMark *Attach(QWidget *control);

    static constexpr int Width = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusMark(QWidget *control);
    void Follow();

    QPointer<QWidget> m_Control;
};

#endif
