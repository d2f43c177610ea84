/*
 * Turns the command line into a HostOptions, or into an error text and no value. The first "--"
 * splits the arguments: what stands before it is decoded and read as the host's options and the
 * style file, what follows is kept as raw pointers for starting the editor. Option values are
 * first collected as text and converted only after the whole host part has been read, so a mistake
 * in the form is reported before a bad number.
 */
#include "tools/sorvak-host/hostoptions.h"

#include "base/filename.h"

#include "base/intparse.h"

#include <cstring>

namespace sorvak {

namespace {
// Refuses 0 as well as text that is no number, and writes *error only then. The option's name goes
// into the message through what.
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
        "Usage: sorvak-host [--link N] [--handle H] [--doc NAME] [--private-clipboard]\n"
        "                   [--font NAME]... [--out FILE] STYLEFILE -- EDITOR [ARG...]\n"
        "Creates the shared areas of link N (default 1), fills them with the fonts and\n"
        "STYLEFILE's text, runs EDITOR /P=H /SHA=N [ARG...] (H defaults to this process's\n"
        "id), then prints the notifications received and the text the editor left in\n"
        "the text area (to FILE with --out). Exits with the editor's exit code (1 when\n"
        "the host itself failed, 2 for a wrong command line).\n"
        "\n"
        "  --help      print this text\n"
        "  --version   print the program's version\n");
}

std::optional<HostOptions> HostOptions::Parse(int argc, char **argv, qint32 defaultHandle, QString *error)
{
    int dashes = 1;
    while (dashes < argc && std::strcmp(argv[dashes], "--") != 0)
        ++dashes;
    // True both when there is no "--" (dashes is then argc) and when it is the last argument. For
    // "host a.sty -- ed" argc is 4 and dashes 2, so 2 >= 3 fails and parsing goes on; without "ed"
    // argc is 3 and 2 >= 2 stops it.
    if (dashes >= argc - 1) {
        *error = QStringLiteral("the editor to start is missing (STYLEFILE -- EDITOR [ARG...])");
        return std::nullopt;
    }

    // The options before "--", each as "--name VALUE" or "--name=VALUE".
    struct Values {
        QString link, handle, doc, out;
        bool linkSet = false, handleSet = false;
        bool privateClipboard = false;
        QStringList fonts;
    } v;
    QStringList positional;
    for (int i = 1; i < dashes; ++i) {
        // File names as the bytes they are (base/filename.h).
        const QString arg = FileNameFromBytes(argv[i]);
        if (!arg.startsWith(QLatin1String("--")) || arg.size() == 2) {
            positional << arg;
            continue;
        }
        const qsizetype eq = arg.indexOf(u'=');
        const QString name = arg.left(eq < 0 ? arg.size() : eq);
        if (name == u"--private-clipboard") {
            if (eq >= 0) {
                *error = QStringLiteral("the option '--private-clipboard' takes no value");
                return std::nullopt;
            }
            v.privateClipboard = true;
            continue;
        }
        // Stays null for --font alone, whose values add up in a list; for the other options a
        // repeated one replaces the earlier value.
        QString *target = nullptr;
        if (name == u"--link") {
            target = &v.link;
            v.linkSet = true;
        } else if (name == u"--handle") {
            target = &v.handle;
            v.handleSet = true;
        } else if (name == u"--doc") {
            target = &v.doc;
        } else if (name == u"--out") {
            target = &v.out;
        } else if (name != u"--font") {
            *error = QStringLiteral("unknown option '%1'").arg(name);
            return std::nullopt;
        }
        QString value;
        if (eq >= 0) {
            // Only the first '=' separates, so "--doc=a=b" gives the value "a=b", and "--doc=" an
            // empty one.
            value = arg.mid(eq + 1);
        } else if (i + 1 < dashes) {
            // The next argument is taken whatever it looks like, even when it starts with "--",
            // but the bound above keeps it from reaching the separator or the editor's part.
            value = FileNameFromBytes(argv[++i]);
        } else {
            *error = QStringLiteral("the option '%1' needs a value").arg(name);
            return std::nullopt;
        }
        if (target)
            *target = value;
        else
            v.fonts << value;
    }
    if (positional.size() != 1) {
        *error = positional.isEmpty() ? QStringLiteral("the style file is missing")
                                      : QStringLiteral("one style file only, not '%1'").arg(positional.join(u' '));
        return std::nullopt;
    }

    HostOptions o;
    // The flag, not the text, tells whether the option was given, so that "--link=" is put to
    // nonZeroNumber rather than passing for the default.
    if (v.linkSet) {
        const std::optional<qint32> n = nonZeroNumber(v.link, "--link", error);
        if (!n)
            return std::nullopt;
        o.link = *n;
    }
    o.handle = defaultHandle;
    if (v.handleSet) {
        const std::optional<qint32> n = nonZeroNumber(v.handle, "--handle", error);
        if (!n)
            return std::nullopt;
        o.handle = *n;
    }
    o.docName = v.doc;
    o.privateClipboard = v.privateClipboard;
    o.fonts = v.fonts;
    o.outFile = v.out;
    o.styleFile = positional.first();
    // The pointers are not copies: argv must outlive the result. The check on dashes above makes
    // sure there is at least one entry, which startEditor relies on when it reads editor[0].
    for (int i = dashes + 1; i < argc; ++i)
        o.editor.push_back(argv[i]);
    return o;
}

} // namespace sorvak
