#include "tools/sorvak-host/hostoptions.h"

#include "base/intparse.h"

#include <QCommandLineParser>
#include <cstring>

namespace sorvak {

namespace {
std::optional<qint32> nonZeroNumber(const QString &text, const char *what, QString *error)
{
    const std::optional<qint32> n = ParseInt(text);
    if (!n || *n == 0) {
        *error = QStringLiteral("%1 must be a non-zero 32-bit integer, not '%2'").arg(QLatin1String(what), text);
        return std::nullopt;
    }
    return n;
}
}

QString HostOptions::Usage()
{
    return QStringLiteral(
        "usage: sorvak-host [--link N] [--handle H] [--doc NAME] [--private-clipboard]\n"
        "                   [--font NAME]... [--out FILE] STYLEFILE -- EDITOR [ARG...]\n"
        "Creates the shared areas of link N (default 1), fills them with the fonts and\n"
        "STYLEFILE's text, runs EDITOR /P=H /SHA=N [ARG...] (H defaults to this process's\n"
        "id), then prints the notifications received and the text the editor left in\n"
        "the text area (to FILE with --out). Exits with the editor's exit code.\n");
}

std::optional<HostOptions> HostOptions::Parse(int argc, char **argv, qint32 defaultHandle, QString *error)
{
    int dashes = 1;
    while (dashes < argc && std::strcmp(argv[dashes], "--") != 0)
        ++dashes;
    if (dashes >= argc - 1) {
        *error = QStringLiteral("the editor to start is missing (STYLEFILE -- EDITOR [ARG...])");
        return std::nullopt;
    }

    QStringList own{QStringLiteral("sorvak-host")};
    for (int i = 1; i < dashes; ++i)
        own << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption link(QStringLiteral("link"), QString(), QStringLiteral("N"));
    const QCommandLineOption handle(QStringLiteral("handle"), QString(), QStringLiteral("H"));
    const QCommandLineOption doc(QStringLiteral("doc"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption privateClipboard(QStringLiteral("private-clipboard"));
    const QCommandLineOption font(QStringLiteral("font"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("FILE"));
    parser.addOptions({link, handle, doc, privateClipboard, font, out});
    if (!parser.parse(own)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        *error = positional.isEmpty() ? QStringLiteral("the style file is missing")
                                      : QStringLiteral("one style file only, not '%1'").arg(positional.join(u' '));
        return std::nullopt;
    }

    HostOptions o;
    if (parser.isSet(link)) {
        const std::optional<qint32> n = nonZeroNumber(parser.value(link), "--link", error);
        if (!n)
            return std::nullopt;
        o.link = *n;
    }
    o.handle = defaultHandle;
    if (parser.isSet(handle)) {
        const std::optional<qint32> n = nonZeroNumber(parser.value(handle), "--handle", error);
        if (!n)
            return std::nullopt;
        o.handle = *n;
    }
    o.docName = parser.value(doc);
    o.privateClipboard = parser.isSet(privateClipboard);
    o.fonts = parser.values(font);
    o.outFile = parser.value(out);
    o.styleFile = positional.first();
    for (int i = dashes + 1; i < argc; ++i)
        o.editor.push_back(argv[i]);
    return o;
}

} // namespace sorvak
