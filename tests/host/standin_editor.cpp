// A stand-in for the editor in host mode, for the end-to-end test of
// sorvak-host. It goes the editor's way through the project's host-link code:
// reads /P= and /SHA=, opens the link, takes the fonts and the style text from
// STR (writing the rest back), parses and rewrites the style text, writes it
// into STR and notifies the host. Options for the test:
//   --report=FILE       writes what it received (arguments, fonts, INFO) to FILE
//   --set-c0-name=TEXT  renames colour style 0 before writing back
//   --cancel            ends without writing back or notifying
//   --wait              prints "ready" and waits to be ended by a signal (or
//                       ends with the host, so that no test leaves it behind)
//   --resize=AREA:N     at the end, cuts (or grows) the area INFO, DATA, STR or
//                       COMM to N bytes, as a host's neighbour gone wrong might
//   --exit=N            exit code
//   --append=FILE       appends a line to FILE, as another program writing
//                       the host's output file meanwhile would
//   --relink=FILE:TO    puts a symbolic link to TO in the place of FILE
// The report also names the notification folder the host announced
// (SORVAK_RUNTIME_DIR, "<unset>" without one).
#include "base/intparse.h"
#include "base/textutil.h"
#include "host/hostnotify.h"
#include "host/sharedlink.h"
#include "host/strtext.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace sorvak;

namespace {
struct Resize {
    SharedArea area = SharedArea::Str;
    qint32 size = -1;   // -1: none
};

std::optional<Resize> parseResize(const QString &value)
{
    const QStringList parts = value.split(u':');
    const char *const names[] = {"INFO", "DATA", "STR", "COMM"};
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<qint32> size = ParseInt(parts[1]);
    for (SharedArea area : kSharedAreas)
        if (parts[0] == QLatin1String(names[int(area)]) && size && *size >= 0)
            return Resize{area, *size};
    return std::nullopt;
}
}

int main(int argc, char **argv)
{
    qint32 hostWindow = 0, linkNumber = 0;
    QString reportFile, newName;
    bool cancel = false, wait = false;
    int exitCode = 0;
    Resize resize;
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        args << arg;
        const QString upper = AsciiUpper(arg);
        if (upper.startsWith("/P="))
            hostWindow = ParseInt(QStringView(upper).mid(3)).value_or(0);
        else if (upper.startsWith("/SHA="))
            linkNumber = ParseInt(QStringView(upper).mid(5)).value_or(0);
        else if (arg.startsWith("--report="))
            reportFile = arg.mid(9);
        else if (arg.startsWith("--set-c0-name="))
            newName = arg.mid(14);
        else if (arg == "--cancel")
            cancel = true;
        else if (arg == "--wait")
            wait = true;
        else if (arg.startsWith("--exit="))
            exitCode = arg.mid(7).toInt();
        else if (arg.startsWith("--append=")) {
            QFile f(arg.mid(9));
            if (!f.open(QIODevice::Append) || f.write("[C9]\r\n") != 6)
                return 96;
        } else if (arg.startsWith("--relink=")) {
            const QStringList parts = arg.mid(9).split(u':');
            if (parts.size() != 2 || !QFile::remove(parts[0]) || !QFile::link(parts[1], parts[0]))
                return 97;
        }
        else if (arg.startsWith("--resize=")) {
            const std::optional<Resize> r = parseResize(arg.mid(9));
            if (!r)
                return 95;
            resize = *r;
        }
    }
    if (hostWindow == 0 || linkNumber == 0)
        return 90;

    OpenSharedLink(QString::number(linkNumber));
    const std::optional<HostStartText> start = TakeSharedStartText();
    if (!start)
        return 91;

    if (!reportFile.isEmpty()) {
        QFile f(reportFile);
        if (!f.open(QIODevice::WriteOnly))
            return 92;
        QStringList report;
        report << "args=" + args.join(u'|') << "fonts=" + start->FontNames.join(u'|')
               << "doc=" + SharedDocName().value_or("<none>")
               << QStringLiteral("private=%1").arg(SharedPrivateClipboard() ? 1 : 0)
               << QStringLiteral("writtenBack=%1").arg(start->WrittenBack ? 1 : 0)
               << "startStr=" + ReadSharedStr().value_or("<none>").replace("\r\n", "\\r\\n")
               << "runtimeDir=" + (qEnvironmentVariableIsSet("SORVAK_RUNTIME_DIR")
                                       ? qEnvironmentVariable("SORVAK_RUNTIME_DIR")
                                       : QStringLiteral("<unset>"));
        f.write((report.join(u'\n') + u'\n').toUtf8());
    }

    if (wait) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::puts("ready");
        std::fflush(stdout);
        for (;;)
            pause();
    }

    if (!cancel) {
        StyleLists lists;
        try {
            ReadStyles(start->StyleLines, &lists.ColorList, &lists.FontList, &lists.ParList);
        } catch (const ConversionError &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 93;
        }
        if (!newName.isEmpty() && lists.ColorList.at(0))
            lists.ColorList.at(0)->SName = newName;
        QStringList lines;
        WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
        QString error;
        if (!WriteSharedStr(lines, &error)) {
            std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
            return 94;
        }
        QString notifyError;
        if (!HostNotify(hostWindow, &notifyError))
            std::fprintf(stderr, "%s\n", notifyError.toLocal8Bit().constData());
    }
    CloseSharedLink();
    if (resize.size >= 0) {
        const QByteArray name = SharedAreaObjectName(resize.area, QString::number(linkNumber)).toLocal8Bit();
        const int fd = shm_open(name.constData(), O_RDWR, 0);
        if (fd < 0 || ftruncate(fd, off_t(resize.size)) != 0)
            return 96;
        close(fd);
    }
    return exitCode;
}
