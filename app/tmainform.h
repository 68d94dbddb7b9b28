// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef TMAINFORM_H
#define TMAINFORM_H

#include <QMainWindow>
#include <QRect>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;
class TBoardHighlight;
class TBoardImage;
class TRadioPanel;
class TSetupSupporter;
class TThreeJumper;

// The one main window: the photograph of the card with its circles, the
// main menu, and the setup supporter behind the instructions and support
// windows. Its client area is what the central scroll area scrolls; the
// positions of the board page are relative to it.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);

    QWidget *ClientArea() const;

    // Components, named like the components they refer to.
    TBoardImage *BoardImage1 = nullptr;
    TBoardHighlight *PullHighlight = nullptr;
    TBoardHighlight *PowerHighlight = nullptr;
    TBoardHighlight *USBHighlight = nullptr;
    TBoardHighlight *DCINHighlight = nullptr;
    TBoardHighlight *DataHighlight0 = nullptr;
    TBoardHighlight *LedHighlight = nullptr;
    TBoardHighlight *DataHighlight1 = nullptr;
    TBoardHighlight *MiniUSBHighlight = nullptr;
    TRadioPanel *PowerPanel = nullptr;
    QLabel *Image1 = nullptr;
    TThreeJumper *BusPowerJumper = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QRadioButton *ExtPowerRadio = nullptr;
    QRadioButton *BusPowerRadio = nullptr;
    TRadioPanel *PullPanel = nullptr;
    QLabel *Label4 = nullptr;
    TThreeJumper *PullJumper = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label13 = nullptr;
    QRadioButton *PullUpRadio = nullptr;
    QRadioButton *PullDownRadio = nullptr;
    QRadioButton *PullNoRadio = nullptr;
    TRadioPanel *USBPanel = nullptr;
    TRadioPanel *DataPanel = nullptr;
    TRadioPanel *LEDPanel = nullptr;
    TRadioPanel *DCINPanel = nullptr;
    TRadioPanel *MiniUSBPanel = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *Exit2 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Howtousethisprogram1 = nullptr;
    QAction *TechnicalSupport1 = nullptr;
    TSetupSupporter *SetSup = nullptr;

public slots:
    void FormCreate();
    void Exit2Click();
    void Howtousethisprogram1Click();
    void TechnicalSupport1Click();
    void PullJumperClick();
    void PullRadioClick();
    void BusPowerJumperClick();
    void BusPowerRadioClick();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool Restored() const;
    bool ChangedByUser() const;
    void AlignToWorkArea();
    void Realign();
    void FollowWorkArea();

    // Aligned to the work area, and not moved or resized by the user since.
    bool m_FollowsWorkArea = false;
    QRect m_AlignedWorkArea;
};

#endif
