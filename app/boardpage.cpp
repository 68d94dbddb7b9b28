// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardpage.h"

#include "boardphotograph.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tmainform.h"
#include "tradiopanel.h"
#include "tsetupsupporter.h"
#include "tthreejumper.h"
#include "windowplacement.h"

#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>

namespace {

using THighlightType = TBoardHighlight::THighlightType;
using enum TBoardHighlight::THighlightType;

// One row per circle on the board image. The highlight is created as a child of the board image,
// so its bounds are in the board image's coordinates, and it is later linked to the panel named in
// radioPanel.
struct HighlightData
{
    const char *name;
    QRect bounds;
    THighlightType type;
    // The object name of a row in panels. Several highlights may share one panel: both
    // DataHighlight rows name DataPanel.
    const char *radioPanel;
    // Untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction; BoardPage::tr
    // translates it at load time, under the same "BoardPage" context.
    const char *title;
};

// Children of BoardImage1, over the photograph stretched to 600 x 661.
constexpr HighlightData highlights[] = {
    { "PullHighlight", { 177, 0, 251, 41 }, htSettings, "PullPanel",
      QT_TRANSLATE_NOOP("BoardPage", "&Pull-Up Configuration") },
    { "PowerHighlight", { 324, 568, 37, 64 }, htSettings, "PowerPanel",
      QT_TRANSLATE_NOOP("BoardPage", "&External Power") },
    { "USBHighlight", { 219, 532, 94, 125 }, htOptions, "USBPanel",
      QT_TRANSLATE_NOOP("BoardPage", "&USB Connector") },
    { "DCINHighlight", { 434, 546, 79, 109 }, htOptions, "DCINPanel",
      QT_TRANSLATE_NOOP("BoardPage", "DC Input") },
    { "DataHighlight0", { 480, 56, 121, 479 }, htOptions, "DataPanel",
      QT_TRANSLATE_NOOP("BoardPage", "&Digital/Counter Connector") },
    { "LedHighlight", { 115, 550, 36, 110 }, htOptions, "LEDPanel",
      QT_TRANSLATE_NOOP("BoardPage", "LED Light") },
    { "DataHighlight1", { 0, 60, 121, 479 }, htOptions, "DataPanel",
      QT_TRANSLATE_NOOP("BoardPage", "&Digital/Counter Connector") },
    { "MiniUSBHighlight", { 157, 574, 19, 50 }, htOptions, "MiniUSBPanel",
      QT_TRANSLATE_NOOP("BoardPage", "Compact USB Connector") },
};

// One row per TRadioPanel, created under the client area with a single line of text.
struct PanelData
{
    const char *name;
    QRect bounds;
    // Untranslated. It is passed through BoardPage::tr and then given to SetLines as a one-element
    // list.
    const char *line;
};

// Children of the main window, invisible there; each popup is placed from
// its panel's Left and Top. In tab order.
constexpr PanelData panels[] = {
    { "PowerPanel", { 273, 296, 296, 121 },
      QT_TRANSLATE_NOOP("BoardPage",
      "If you have ordered the -P version of this card you can use the provided external power "
      "supply for higher current capabilities. To do so, set the jumper position to VEXT and plug "
      "in power before plugging in the USB cable.") },
    { "PullPanel", { 600, 152, 153, 121 },
      QT_TRANSLATE_NOOP("BoardPage",
      "Each connector's digital bits can be pulled up or down, or left floating, when in input "
      "mode or tristated. For pull-ups (most common), install these jumpers in the +5V position. "
      "For pull-downs, install these jumpers in the GND position. For neither, remove these "
      "jumpers.") },
    { "USBPanel", { -104, 272, 242, 9 },
      QT_TRANSLATE_NOOP("BoardPage", "The USB connector on this board is a USB type B socket.") },
    { "DataPanel", { 352, 144, 242, 9 },
      QT_TRANSLATE_NOOP("BoardPage", "The digital pins are on these 50-pin headers.") },
    { "LEDPanel", { -8, 136, 145, 9 }, QT_TRANSLATE_NOOP("BoardPage", "LED indicates Power and Activity") },
    { "DCINPanel", { 8, 400, 113, 9 }, QT_TRANSLATE_NOOP("BoardPage", "DC Input power connector") },
    { "MiniUSBPanel", { 8, 528, 113, 9 },
      QT_TRANSLATE_NOOP("BoardPage",
      "This connector is linked to the USB interface to provide a compact interface within "
      "embedded devices.") },
};

// Chooses which widget class loadControl creates for a row, and which of the row's fields it
// reads.
enum class Kind { Image, Jumper, Label, RadioButton };

// Designated initializers let each row set only the fields its kind uses; the defaults below cover
// the rest.
struct ControlData
{
    const char *name;
    Kind kind;
    // Matched by content against each panel's name in loadPanels. A row whose parent matches no
    // panel is never created, and bindFields then stops the program on its name.
    const char *parent;
    QRect bounds;
    // Labels show it as UTF-8 without translation; radio buttons pass it through tr.
    const char *caption = "";
    // Read for labels only; loadControl always adds Qt::AlignTop to it.
    Qt::Alignment alignment = Qt::AlignLeft;
    // Read for radio buttons only; it is set before any handler is connected.
    bool checked = false;
    TThreeJumper::TJumperState state = TThreeJumper::jsOpen;
    TThreeJumper::TOrientationType orientation = TThreeJumper::otUp;
    const char *picture = "";
    // What the pins mean, for assistive technology; the jumper itself only
    // knows where its cap sits.
    const char *accessibleName = "";
};

// The children of the two jumper panels, in creation order; the radio
// buttons of one panel form one group. The labels beside the jumpers repeat
// what is printed on the card, and stay as printed in every language.
const ControlData controls[] = {
    { .name = "Image1", .kind = Kind::Image, .parent = "PowerPanel", .bounds = { 154, 16, 112, 48 },
      .picture = ":/polarity.bmp" },
    { .name = "BusPowerJumper", .kind = Kind::Jumper, .parent = "PowerPanel", .bounds = { 72, 8, 18, 43 },
      .state = TThreeJumper::jsRight, .orientation = TThreeJumper::otLeft,
      .accessibleName = QT_TRANSLATE_NOOP("BoardPage", "Power jumper, VUSB at the top, VEXT at the bottom") },
    { .name = "Label1", .kind = Kind::Label, .parent = "PowerPanel", .bounds = { 24, 32, 41, 17 },
      .caption = "VEXT", .alignment = Qt::AlignRight },
    { .name = "Label2", .kind = Kind::Label, .parent = "PowerPanel", .bounds = { 24, 8, 41, 17 },
      .caption = "VUSB", .alignment = Qt::AlignRight },
    { .name = "ExtPowerRadio", .kind = Kind::RadioButton, .parent = "PowerPanel",
      .bounds = { 16, 80, 121, 17 }, .caption = QT_TRANSLATE_NOOP("BoardPage", "External Powered") },
    { .name = "BusPowerRadio", .kind = Kind::RadioButton, .parent = "PowerPanel",
      .bounds = { 16, 64, 121, 17 }, .caption = QT_TRANSLATE_NOOP("BoardPage", "USB Bus Powered"), .checked = true },

    { .name = "Label4", .kind = Kind::Label, .parent = "PullPanel", .bounds = { 48, 8, 41, 17 },
      .caption = "PX", .alignment = Qt::AlignHCenter },
    { .name = "PullJumper", .kind = Kind::Jumper, .parent = "PullPanel", .bounds = { 48, 26, 43, 18 },
      .state = TThreeJumper::jsLeft,
      .accessibleName = QT_TRANSLATE_NOOP("BoardPage", "Pull-up jumper, +5V, PX and GND from left to right") },
    { .name = "Label14", .kind = Kind::Label, .parent = "PullPanel", .bounds = { 88, 8, 41, 17 },
      .caption = "GND" },
    { .name = "Label13", .kind = Kind::Label, .parent = "PullPanel", .bounds = { 8, 8, 41, 17 },
      .caption = "+5V", .alignment = Qt::AlignRight },
    { .name = "PullUpRadio", .kind = Kind::RadioButton, .parent = "PullPanel",
      .bounds = { 32, 56, 121, 17 }, .caption = QT_TRANSLATE_NOOP("BoardPage", "Pulled Up"), .checked = true },
    { .name = "PullDownRadio", .kind = Kind::RadioButton, .parent = "PullPanel",
      .bounds = { 32, 72, 121, 17 }, .caption = QT_TRANSLATE_NOOP("BoardPage", "Pulled Down") },
    { .name = "PullNoRadio", .kind = Kind::RadioButton, .parent = "PullPanel",
      .bounds = { 32, 88, 121, 17 }, .caption = QT_TRANSLATE_NOOP("BoardPage", "Floating") },
};

// Tab order inside the jumper panels, first to last.
constexpr const char *tabOrders[][3] = {
    { "BusPowerRadio", "ExtPowerRadio", nullptr },
    { "PullUpRadio", "PullDownRadio", "PullNoRadio" },
};

// One row per menu-bar entry: a QMenu where parent is empty, otherwise a QAction added to the menu
// that parent names.
struct MenuItemData
{
    const char *name;
    const char *parent; // empty for a top-level item
    const char *caption;
};

// Each menu must come before its items, because loadMainMenu looks up an item's parent menu at the
// moment it adds the item.
constexpr MenuItemData menuItems[] = {
    { "File1", "", QT_TRANSLATE_NOOP("BoardPage", "&File") },
    { "Exit2", "File1", QT_TRANSLATE_NOOP("BoardPage", "&Exit") },
    { "Help1", "", QT_TRANSLATE_NOOP("BoardPage", "&Help") },
    { "Howtousethisprogram1", "Help1", QT_TRANSLATE_NOOP("BoardPage", "H&ow to use this program") },
    { "TechnicalSupport1", "Help1", QT_TRANSLATE_NOOP("BoardPage", "&Technical Support") },
};

// The tables name components by hand: a name misspelt, or given to a
// component of another class, would leave a field null or a link unset
// and fail much later, far from the cause. It stops the program here.
template<typename T>
T *component(const TMainForm &form, const char *name)
{
    // findChild searches every descendant of the form. A component with the right name but another
    // class is not found and is treated like a missing name.
    T *found = form.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The board page has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Creates the board image in the client area, with one highlight child per row of highlights.
void loadBoardImage(TMainForm &form)
{
    auto *board = new TBoardImage(form.ClientArea());
    board->setObjectName(QStringLiteral("BoardImage1"));
    // BoardBounds is also the size DecodeScaled scales to, so the prescaled pixels match the size
    // the image is shown at.
    board->setGeometry(WindowPlacement::BoardBounds);
    board->SetAutoSize(false);
    board->SetStretch(true);
    // TakeScaled is passed as a function, not called. The image can then get the pixels from the
    // decoding thread when it needs them; after the first call, TakeScaled decodes afresh.
    board->SetJpegPicture(BoardPhotograph::Data(), BoardPhotograph::TakeScaled);

    for (const HighlightData &data : highlights) {
        auto *highlight = new TBoardHighlight(board);
        highlight->setObjectName(QLatin1String(data.name));
        highlight->setGeometry(data.bounds);
        highlight->SetHighlightType(data.type);
        highlight->SetTitle(BoardPage::tr(data.title));
    }
    // The circles' idle pictures are shaded on the photograph's own thread
    // as soon as it is decoded, while this one builds and shows the window.
    BoardPhotograph::WhileDecoding(board->ShadeRingsAhead());
}

// Creates one widget of data.kind under parent, then gives it the name and bounds shared by every
// kind. The switch handles all four kinds, so control is never null after it.
void loadControl(TRadioPanel *parent, const ControlData &data)
{
    QWidget *control = nullptr;
    switch (data.kind) {
    case Kind::Image: {
        auto *image = new QLabel(parent);
        // A resource path that fails to load gives a null pixmap, and the resize below then makes
        // the label zero by zero.
        const QPixmap picture(QLatin1String(data.picture));
        image->setPixmap(picture);
        control = image;
        break;
    }
    case Kind::Jumper: {
        auto *jumper = new TThreeJumper(parent);
        jumper->SetJumperState(data.state);
        jumper->SetOrientation(data.orientation);
        // Only a jumper reads accessibleName, so every jumper row must set it; tr of an empty
        // string would name nothing.
        jumper->setAccessibleName(BoardPage::tr(data.accessibleName));
        control = jumper;
        break;
    }
    case Kind::Label: {
        auto *label = new QLabel(QString::fromUtf8(data.caption), parent);
        // Qt::AlignTop keeps one line of text at the top of its 17-pixel box, whichever horizontal
        // alignment the row gives.
        label->setAlignment(data.alignment | Qt::AlignTop);
        control = label;
        break;
    }
    case Kind::RadioButton: {
        auto *radio = new QRadioButton(BoardPage::tr(data.caption), parent);
        radio->setChecked(data.checked);
        control = radio;
        break;
    }
    }
    control->setObjectName(QLatin1String(data.name));
    control->setGeometry(data.bounds);
    // A picture sizes its control to itself.
    if (data.kind == Kind::Image)
        control->resize(static_cast<QLabel *>(control)->pixmap().size());
    // The radio buttons' width was laid out for their English captions; a
    // translated caption that needs more widens its button to the right,
    // where the panels leave room.
    if (data.kind == Kind::RadioButton) {
        // The cast holds because the check above has just matched Kind::RadioButton.
        auto *radio = static_cast<QRadioButton *>(control);
        // The text differs from the source caption only when a translation is installed. For a
        // 121-pixel row, a size hint of 140 widens the button to 140, while a hint of 100 keeps
        // 121. The height always stays the row's.
        if (radio->text() != QLatin1String(data.caption))
            radio->resize(std::max(data.bounds.width(), radio->sizeHint().width()), data.bounds.height());
    }
}

// Each panel takes its controls in the order of controls. Tab orders are set only after the loop,
// because they need every radio button of every panel to exist.
void loadPanels(TMainForm &form)
{
    for (const PanelData &data : panels) {
        auto *panel = new TRadioPanel(form.ClientArea());
        panel->setObjectName(QLatin1String(data.name));
        panel->setGeometry(data.bounds);
        // The panel's text is a one-element list holding the translated line.
        panel->SetLines({ BoardPage::tr(data.line) });
        for (const ControlData &control : controls) {
            // qstrcmp compares the strings' contents, so matching does not depend on the two
            // tables sharing pointers.
            if (qstrcmp(control.parent, data.name) == 0)
                loadControl(panel, control);
        }
    }
    // Each row is chained pairwise: (0,1), then (1,2). A nullptr ends a shorter row early, so the
    // power row makes a single pair.
    for (const auto &order : tabOrders) {
        for (int i = 1; i < 3 && order[i]; ++i)
            QWidget::setTabOrder(component<QWidget>(form, order[i - 1]), component<QWidget>(form, order[i]));
    }
}

// Menus and actions are parented to the form, not to the menu bar, so component can find them by
// name through the form.
void loadMainMenu(TMainForm &form)
{
    auto *menuBar = new QMenuBar(&form);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuItemData &item : menuItems) {
        const QString caption = BoardPage::tr(item.caption);
        // An empty parent string marks a top-level menu; no row has a null parent.
        if (*item.parent == '\0') {
            auto *menu = new QMenu(caption, &form);
            menu->setObjectName(QLatin1String(item.name));
            menuBar->addMenu(menu);
        } else {
            auto *action = new QAction(caption, &form);
            action->setObjectName(QLatin1String(item.name));
            // component stops the program here if the parent menu has not been created yet or is
            // misnamed.
            component<QMenu>(form, item.parent)->addAction(action);
        }
    }
    form.setMenuBar(menuBar);
}

// Creates the one supporter and sets it up with fixed values. Of its texts, only the call-hours
// text is passed through tr.
void loadSetupSupporter(TMainForm &form)
{
    auto *supporter = new TSetupSupporter(&form);
    supporter->setObjectName(QStringLiteral("SetSup"));
    supporter->SetCompanyName(QStringLiteral("KELDO"));
    supporter->SetCardNameA(QStringLiteral("QRV-PIN-40"));
    supporter->SetCardNameB(QStringLiteral("QRV-PIN40"));
    supporter->SetCallHow(BoardPage::tr("between 8 am and 5 pm Pacific Time at (555) 014-7200"));
    supporter->SetMultiPort(true);
    supporter->SetChannels(4);
    supporter->SetChangeButtons(true);
}

// The form's fields refer to its components by name, as soon as they all
// exist.
void bindFields(TMainForm &form)
{
    // After this function, every field assigned here is non-null, since each lookup stops the
    // program on a missing name or a wrong class.
    form.BoardImage1 = component<TBoardImage>(form, "BoardImage1");
    form.PullHighlight = component<TBoardHighlight>(form, "PullHighlight");
    form.PowerHighlight = component<TBoardHighlight>(form, "PowerHighlight");
    form.USBHighlight = component<TBoardHighlight>(form, "USBHighlight");
    form.DCINHighlight = component<TBoardHighlight>(form, "DCINHighlight");
    form.DataHighlight0 = component<TBoardHighlight>(form, "DataHighlight0");
    form.LedHighlight = component<TBoardHighlight>(form, "LedHighlight");
    form.DataHighlight1 = component<TBoardHighlight>(form, "DataHighlight1");
    form.MiniUSBHighlight = component<TBoardHighlight>(form, "MiniUSBHighlight");
    form.PowerPanel = component<TRadioPanel>(form, "PowerPanel");
    // Image1 was created as a plain QLabel holding a pixmap, so it is looked up as QLabel.
    form.Image1 = component<QLabel>(form, "Image1");
    form.BusPowerJumper = component<TThreeJumper>(form, "BusPowerJumper");
    form.Label1 = component<QLabel>(form, "Label1");
    form.Label2 = component<QLabel>(form, "Label2");
    form.ExtPowerRadio = component<QRadioButton>(form, "ExtPowerRadio");
    form.BusPowerRadio = component<QRadioButton>(form, "BusPowerRadio");
    form.PullPanel = component<TRadioPanel>(form, "PullPanel");
    form.Label4 = component<QLabel>(form, "Label4");
    form.PullJumper = component<TThreeJumper>(form, "PullJumper");
    form.Label14 = component<QLabel>(form, "Label14");
    form.Label13 = component<QLabel>(form, "Label13");
    form.PullUpRadio = component<QRadioButton>(form, "PullUpRadio");
    form.PullDownRadio = component<QRadioButton>(form, "PullDownRadio");
    form.PullNoRadio = component<QRadioButton>(form, "PullNoRadio");
    form.USBPanel = component<TRadioPanel>(form, "USBPanel");
    form.DataPanel = component<TRadioPanel>(form, "DataPanel");
    form.LEDPanel = component<TRadioPanel>(form, "LEDPanel");
    form.DCINPanel = component<TRadioPanel>(form, "DCINPanel");
    form.MiniUSBPanel = component<TRadioPanel>(form, "MiniUSBPanel");
    // The menu bar, menus and actions are all children of the form, so the same lookup finds them.
    form.MainMenu1 = component<QMenuBar>(form, "MainMenu1");
    form.File1 = component<QMenu>(form, "File1");
    form.Exit2 = component<QAction>(form, "Exit2");
    form.Help1 = component<QMenu>(form, "Help1");
    form.Howtousethisprogram1 = component<QAction>(form, "Howtousethisprogram1");
    form.TechnicalSupport1 = component<QAction>(form, "TechnicalSupport1");
    form.SetSup = component<TSetupSupporter>(form, "SetSup");
}

// References may name components created after the referrer.
void resolveReferences(TMainForm &form)
{
    // This has to be a second pass: highlights are created in loadBoardImage, before loadPanels
    // creates the panels they refer to.
    for (const HighlightData &data : highlights)
        component<TBoardHighlight>(form, data.name)->SetRadioPanel(component<TRadioPanel>(form, data.radioPanel));
    // These calls use the fields set by bindFields, so resolveReferences must run after it.
    form.BoardImage1->SetFirst(form.PullHighlight);
    form.BoardImage1->SetMenu(form.MainMenu1);
}

// Handlers are bound only once everything is loaded, so that loading
// raises none of them. A radio button's click is raised whenever it
// becomes checked, by the user or by code, and never when it already was:
// that is what lets a jumper and its radio buttons settle each other.
void bindEvents(TMainForm &form)
{
    // Turns toggled(bool) into a call to handler. In an exclusive group, a change toggles two
    // buttons. For example, clicking PullDownRadio while PullUpRadio is checked emits false from
    // PullUpRadio and true from PullDownRadio, and only the true one calls PullRadioClick.
    const auto onRadioClick = [&form](QRadioButton *radio, void (TMainForm::*handler)()) {
        // With the form as the context object, Qt removes the connection when the form is
        // destroyed, so the captured reference is not used after that.
        QObject::connect(radio, &QRadioButton::toggled, &form, [&form, handler](bool checked) {
            if (checked)
                (form.*handler)();
        });
    };

    // Each menu action calls its handler directly, with no filtering.
    QObject::connect(form.Exit2, &QAction::triggered, &form, &TMainForm::Exit2Click);
    QObject::connect(form.Howtousethisprogram1, &QAction::triggered, &form, &TMainForm::Howtousethisprogram1Click);
    QObject::connect(form.TechnicalSupport1, &QAction::triggered, &form, &TMainForm::TechnicalSupport1Click);
    // A jumper's clicked signal goes straight to its handler, unlike the radio buttons, which pass
    // through onRadioClick.
    QObject::connect(form.PullJumper, &TThreeJumper::clicked, &form, &TMainForm::PullJumperClick);
    // The three pull buttons share one handler, and so do the two power buttons below.
    for (QRadioButton *radio : { form.PullUpRadio, form.PullDownRadio, form.PullNoRadio })
        onRadioClick(radio, &TMainForm::PullRadioClick);
    QObject::connect(form.BusPowerJumper, &TThreeJumper::clicked, &form, &TMainForm::BusPowerJumperClick);
    for (QRadioButton *radio : { form.BusPowerRadio, form.ExtPowerRadio })
        onRadioClick(radio, &TMainForm::BusPowerRadioClick);
}

} // namespace

// The steps depend on their order. Components must all exist before bindFields finds them,
// references use the bound fields, and events are connected last, after every initial state has
// been set.
void BoardPage::Load(TMainForm &form)
{
    loadBoardImage(form);
    loadPanels(form);
    loadMainMenu(form);
    loadSetupSupporter(form);
    bindFields(form);
    resolveReferences(form);
    bindEvents(form);
}
