/*
 * Turns the arguments into an exit status, or into nullopt when the program should go on. The
 * parser first learns Qt's options from a table, so that they parse; their values are never read
 * here. Parse errors, help, version and stray arguments are then checked in that order, and the
 * first that applies decides. Both the messages and the help text take names from
 * QCoreApplication, so an application object with its name set must exist before the call.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace vexio::inline app {

namespace {

struct QtOption {
    const char* name;
    bool takes_value;
};

// The options QApplication reads itself; they are its to check.
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
};

// Only prints; the caller still has to return the status 2.
void fail(const QString& why) {
    const QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.constData(),
                 qPrintable(why), name.constData());
}

// Qt's help names the program by the path it was started by; users know it by its name.
QString help_text(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString started_as = QCoreApplication::arguments().value(0);
    const QString usage = QStringLiteral("Usage: ");
    // Started as ./bin/vexio, "Usage: ./bin/vexio [options]" becomes "Usage: vexio [options]". A
    // text that begins otherwise, such as a translated one, stays as it is.
    if (!started_as.isEmpty() && text.startsWith(usage + started_as))
        text.replace(usage.size(), started_as.size(), QCoreApplication::applicationName());
    return text;
}

}  // namespace

std::optional<int> command_line_exit(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt spells its options with one dash (-style fusion).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Vexio!, a reverse-Polish scientific calculator for the keyboard.\n"
        "It keeps its settings and the state saved at exit in its per-user data folder.\n"
        "vexio-script drives the same windows without a display; see vexio(1) and "
        "vexio-script(1)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QLatin1String(qt.name));
        // The value name is what makes the parser expect a value. Without it, "fusion" in "-style
        // fusion" would count as a positional argument and be refused below.
        if (qt.takes_value) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() only reports an error, where process() would print and exit by itself.
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return 2;
    }
    // --help-all comes with the help option; Qt's options are not listed here either way.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(help_text(parser)), stdout);
        return 0;
    }
    // Comes after help, so a line with both options prints the help alone.
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail(QStringLiteral("unexpected argument '%1'")
                 .arg(parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}

}  // namespace vexio::inline app
