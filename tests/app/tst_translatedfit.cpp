// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tapplication.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "thelpform.h"
#include "tmainform.h"
#include "tpciform.h"
#include "tpopupform.h"
#include "translations.h"
#include "tsetupsupporter.h"
#include "ttechform.h"

#include "idleloop.h"

#include <QtTest>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {

// What a title bar keeps beside the title, at about the height of the bar
// each: the window's icon and its minimize, maximize and close boxes, or a
// tool window's close box alone.
constexpr int TitleBarButtons = 4 * 24;
constexpr int ToolTitleBarButtons = 24;

QString Shown(const QString &text)
{
    return QString(text).remove(u'&');
}

QString Describe(const QWidget *widget, const QString &text)
{
    const QWidget *window = widget->window();
    return QStringLiteral("%1 %2 in %3 \"%4\": \"%5\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
             QLatin1String(window->metaObject()->className()), window->windowTitle(), text);
}

// Where a control's text is wider or taller than the room its control
// leaves for it; the room of a button or radio button is what the style
// lays out inside it.
QStringList Overflows(const QWidget *control)
{
    QStringList found;
    const QFontMetrics metrics(control->font());
    const auto check = [&](const QString &text, int width, int height, int roomWidth, int roomHeight) {
        if (width > roomWidth || height > roomHeight)
            found << Describe(control, text)
                         + QStringLiteral(" needs %1 x %2, has %3 x %4").arg(width).arg(height).arg(roomWidth).arg(roomHeight);
    };
    const QStyle *style = control->style();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            return found;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        check(label->text(), metrics.horizontalAdvance(label->text()), metrics.height(), room.width(),
              room.height());
    } else if (const auto *radio = qobject_cast<const QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        check(radio->text(), metrics.horizontalAdvance(Shown(radio->text())), metrics.height(), room.width(),
              room.height());
    } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        check(button->text(), metrics.horizontalAdvance(Shown(button->text())) + margin, metrics.height(),
              contents.width(), contents.height());
    }
    return found;
}

// Every entry of a menu bar has its place in the bar, none is pushed into
// its overflow button; and each of its menus fits on the screen.
QStringList MenuOverflows(const QMenuBar *bar, const QRect &screen)
{
    QStringList found;
    for (QAction *action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || !bar->rect().contains(place))
            found << Describe(bar, action->text()) + QStringLiteral(" has no room in the menu bar");
        if (QMenu *menu = action->menu()) {
            const QSize size = menu->sizeHint();
            if (size.width() > screen.width() || size.height() > screen.height())
                found << Describe(menu, action->text()) + QStringLiteral(" is larger than the screen");
        }
    }
    return found;
}

QStringList WindowOverflows(const QWidget *window)
{
    QStringList found;
    const QRect screen = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    if (size.width() > screen.width() || size.height() > screen.height())
        found << Describe(window, window->windowTitle())
                     + QStringLiteral(" is %1 x %2, larger than its screen").arg(size.width()).arg(size.height());
    const int buttons = window->windowType() == Qt::Tool ? ToolTitleBarButtons : TitleBarButtons;
    const int title = QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + buttons;
    if (title > size.width())
        found << Describe(window, window->windowTitle())
                     + QStringLiteral(" title needs %1, window is %2 wide").arg(title).arg(size.width());
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isVisible())
            found << Overflows(control);
    }
    if (const auto *main = qobject_cast<const QMainWindow *>(window)) {
        if (const auto *bar = qobject_cast<const QMenuBar *>(main->menuWidget()))
            found << MenuOverflows(bar, screen);
    }
    return found;
}

} // namespace

// The program's windows, every popup open, in English and in German: each
// text has the room it needs in its control, and no window is larger than
// the screen.
class tst_TranslatedFit : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFits_data();
    void everyTextFits();
};

void tst_TranslatedFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
}

void tst_TranslatedFit::everyTextFits()
{
    QFETCH(QString, language);
    if (!language.isEmpty()) {
        QCOMPARE(Translations::Install(*qApp, { language }, Translations::ProgramFolder, Translations::QtFolders()),
                 language);
    }
    const auto removeTranslators = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator *>()); });

    QCursor::setPos(0, 0);
    TApplication::ScopedOnIdle idle(nullptr);
    const auto form = std::make_unique<TMainForm>();
    TApplication::ScopedMainForm registered(form.get());
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QList<TBoardHighlight *> highlights =
        form->BoardImage1->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly);
    QVERIFY(QTest::qWaitFor([&] {
        return std::all_of(highlights.begin(), highlights.end(), [](auto *h) { return h->Prepared(); });
    }));
    QVERIFY(RunEventLoopUntil([&] { return form->SetSup->HelpForm() && form->SetSup->HelpForm()->isVisible(); }));

    for (TBoardHighlight *highlight : highlights)
        highlight->PointClickAndLeave(false);
    form->TechnicalSupport1->trigger();
    // The installed-cards window is made only where the host lists cards;
    // its texts are the program's all the same.
    auto *cards = new TPCIForm(form.get(), form->SetSup->CardNameA());
    cards->show();
    QVERIFY(RunEventLoopUntilIdle());

    QStringList overflows;
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        ++windows;
        overflows << WindowOverflows(window);
    }
    // The main window, the instructions, technical support, installed
    // cards and the popups (the two digital connectors share one).
    QCOMPARE(windows, 4 + 7);
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_TranslatedFit)
#include "tst_translatedfit.moc"
