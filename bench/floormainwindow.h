// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FLOORMAINWINDOW_H
#define FLOORMAINWINDOW_H

#include <QImage>
#include <QMainWindow>

#include <future>

class FloorBoard;
class QLabel;

// The floor for the start-up figures: the program's main window with the
// same content, written the way a Qt programmer would write it plainly.
// The menus, the title, the photograph with its rings, the hidden panels
// with their controls and the instructions and support windows are all
// built before it is shown; the instructions window opens 100 ms after
// the photograph has first been painted.
class FloorMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit FloorMainWindow(std::future<QImage> photograph);

    QLabel *Title() const { return m_Title; }
    FloorBoard *Board() const { return m_Board; }
    QWidget *InstructionsWindow() const { return m_Instructions; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void AddMenus();
    void AddPanels(QWidget *client);
    void ShowInstructions();

    QLabel *m_Title = nullptr;
    FloorBoard *m_Board = nullptr;
    QWidget *m_Instructions = nullptr;
    QWidget *m_Support = nullptr;
};

#endif
