// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// make bench: every figure of the program beside its floor, measured in
// one run, printed as a table and written as JSON for programs to read.
#include "benches.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

namespace {

// The handler that was in place before QuietPlatform, taken from qInstallMessageHandler's return
// value in main; every message that is not dropped goes on to it.
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so whenever a popup is raised; that is no
// news here and would bury the table.
void QuietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Drops only messages that begin with this prefix; everything else, warnings included, is
    // passed on unchanged.
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, message);
}

// A missing value prints as "-", e.g. no floor or no ratio; otherwise fixed-point, so 3.14159 with
// 2 decimals gives "3.14".
QString Number(std::optional<double> value, int decimals)
{
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("-");
}

void PrintTable(const QList<Figure> &figures)
{
    // The longest figure name sets the first column's width through %-*s, so every row's later
    // columns line up.
    int nameWidth = 0;
    for (const Figure &figure : figures)
        nameWidth = std::max(nameWidth, int(figure.name.size()));
    // printf widths are minimums: longer text pushes the rest of the row right instead of being
    // cut.
    const char *format = "%-*s %9s %9s %7s %-22s %-4s %s\n";
    std::printf(format, nameWidth, "figure", "value", "floor", "ratio", "target", "unit", "meets");
    for (const Figure &figure : figures) {
        // An absent answer prints "-", otherwise "yes" or "NO".
        const std::optional<bool> meets = figure.Meets();
        std::printf(format, nameWidth, qPrintable(figure.name), qPrintable(Number(figure.value, 2)),
                    qPrintable(Number(figure.floor, 2)), qPrintable(Number(figure.Ratio(), 2)),
                    qPrintable(figure.TargetText()), qPrintable(figure.unit),
                    meets ? (*meets ? "yes" : "NO") : "-");
    }
}

// Writes {"figures": [...]} and returns false if the file cannot be opened or not every byte was
// written.
bool WriteJson(const QList<Figure> &figures, const QString &path)
{
    QJsonArray rows;
    for (const Figure &figure : figures)
        rows.append(figure.ToJson());
    // Parent directories are created first, so the default build/bench.json works before build
    // exists; if this fails, the open below fails and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = QJsonDocument(QJsonObject{ { QStringLiteral("figures"), rows } }).toJson();
    return file.write(text) == text.size();
}

} // namespace

int main(int argc, char *argv[])
{
    // The in-process figures run offscreen whatever the spawned programs
    // are given.
    qputenv("QT_QPA_PLATFORM", SETUP_BENCH_OFFSCREEN);
    QApplication application(argc, argv);
    // Messages from QApplication's own construction go to the default handler, as the filter is
    // installed only after it.
    defaultHandler = qInstallMessageHandler(QuietPlatform);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption minimal(QStringLiteral("minimal"),
                                     QStringLiteral("An empty maximized window's start-up, for context."),
                                     QStringLiteral("path"));
    const QCommandLineOption floor(QStringLiteral("floor"),
                                   QStringLiteral("The floor's start-up: the same content built plainly."),
                                   QStringLiteral("path"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("The program's start-up with the probe."), QStringLiteral("path"));
    const QCommandLineOption popup(QStringLiteral("popup"),
                                   QStringLiteral("The popup against a tooltip, run under --display."),
                                   QStringLiteral("path"));
    const QCommandLineOption display(QStringLiteral("display"),
                                     QStringLiteral("An X server with a window manager, for the runs under X."),
                                     QStringLiteral("name"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Where the figures go."),
                                  QStringLiteral("path"), QStringLiteral("build/bench.json"));
    // Default of 31 start-ups; a value that is not a number gives toInt's 0.
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Start-ups of each program per platform."),
                                  QStringLiteral("count"), QStringLiteral("31"));
    parser.addOptions({ minimal, floor, settings, popup, display, json, runs });
    parser.process(application);
    // Only the three start-up programs are required; --popup and --display just add rows.
    if (!parser.isSet(minimal) || !parser.isSet(floor) || !parser.isSet(settings)) {
        std::fprintf(stderr, "setup_bench: --minimal, --floor and --settings are needed\n");
        return 2;
    }

    QList<Figure> figures;
    try {
        StartSetup start;
        start.minimalProgram = parser.value(minimal);
        start.floorProgram = parser.value(floor);
        start.settingsProgram = parser.value(settings);
        start.runs = parser.value(runs).toInt();
        start.label = QStringLiteral("offscreen");
        start.platform = QStringLiteral(SETUP_BENCH_OFFSCREEN);
        // The offscreen start-up is always measured; the Xvfb one only when --display is given.
        const StartFigures offscreen = MeasureStart(start);
        std::optional<StartFigures> underX;
        if (parser.isSet(display)) {
            start.label = QStringLiteral("Xvfb");
            start.platform = QStringLiteral("xcb");
            start.display = parser.value(display);
            underX = MeasureStart(start);
        }
        // The same setup is reused for a one-core run, so label, platform and display are reset to
        // offscreen and the minimal program is cleared before oneProcessor is set.
        start.label = QStringLiteral("offscreen");
        start.platform = QStringLiteral(SETUP_BENCH_OFFSCREEN);
        start.display.clear();
        start.minimalProgram.clear();
        start.oneProcessor = true;
        // Without a second core the program gains nothing from its threads,
        // so this shows the whole of its work beside the floor's.
        Figure oneProcessor = MeasureStart(start).finalFrame;
        oneProcessor.name = QStringLiteral("start to final frame on one core, offscreen");
        oneProcessor.limit = 1.05;

        figures << offscreen.finalFrame;
        if (underX)
            figures << underX->finalFrame;
        figures << offscreen.memory << offscreen.firstPaint;
        if (underX)
            figures << underX->firstPaint;
        // 101 repetitions each for the ring pictures and the JPEG decode.
        figures << RingFigure(101) << JpegFigure(101);
        QList<Figure> popupFigures;
        // Without both --display and --popup the list stays empty, so mid(0, 2) and mid(2) below
        // add no rows.
        if (parser.isSet(display) && parser.isSet(popup))
            popupFigures = PopupFigures(parser.value(popup), parser.value(display));
        // The rows from before the floors showed the program's whole
        // content keep their places; the later ones follow.
        figures << popupFigures.mid(0, 2) << offscreen.instructions;
        if (underX)
            figures << underX->instructions;
        // mid(2) gives the two tool-window rows, after the first two tooltip rows placed above.
        figures << offscreen.processor << oneProcessor << popupFigures.mid(2);
        figures << offscreen.instructionsAfterFinalFrame;
        if (underX)
            figures << underX->instructionsAfterFinalFrame;
    } catch (const std::exception &error) {
        // Any failing measurement ends the run with status 1 before anything is printed or
        // written, so no partial table or JSON appears.
        std::fprintf(stderr, "setup_bench: %s\n", error.what());
        return 1;
    }

    // The table is printed even when writing the JSON then fails; the exit status is 1 in that
    // case.
    PrintTable(figures);
    if (!WriteJson(figures, parser.value(json))) {
        std::fprintf(stderr, "setup_bench: cannot write %s\n", qPrintable(parser.value(json)));
        return 1;
    }
    std::printf("\nwritten to %s\n", qPrintable(parser.value(json)));
    return 0;
}
