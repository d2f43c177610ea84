#include "app/editormain.h"

#include "app/displaycheck.h"
#include "app/editorapplication.h"
#include "base/filename.h"
#include "base/textfile.h"
#include "base/version.h"
#include "controls/afterfirstpaint.h"
#include "controls/groupboxframe.h"
#include "dialogs/errorreport.h"
#include "editor/editorstart.h"
#include "editor/styleeditor.h"
#include "lang/langtable.h"
#include "lang/langtexts.h"

#include <QGuiApplication>
#include <QEvent>
#include <QIcon>
#include <cstdio>
#include <optional>

// The resources of a static library are brought in by name, from the global
// namespace.
static void InitEditorResources()
{
    Q_INIT_RESOURCE(editorapp);
}

namespace sorvak {

namespace {
const char kProgram[] = "sorvak-style-editor";

void PrintTo(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

void SetIconAfterFirstPaint(QWidget &window)
{
    // Looking the icon up in the theme (its index files) and decoding the
    // picture (which makes the toolkit list its image-format plugins) would
    // take a fifth of the start.
    AfterFirstPaint(window, [] {
        QGuiApplication::setWindowIcon(
            QIcon::fromTheme(QLatin1String(kProgram), QIcon(QStringLiteral(":/sorvak/sorvak-style-editor.png"))));
    });
}

int RunStyleEditor(int argc, char **argv, const std::function<void(QWidget &window)> &beforeShow)
{
    // What needs no window is answered before any is opened.
    // File names are taken as the bytes they are, so that a name that is
    // not UTF-8 opens and saves the very file it names.
    const auto argumentsOf = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << FileNameFromBytes(argv[i]);
        return list;
    };
    const QStringList arguments = argumentsOf();
    const TEarlyOptions early = ScanEarlyOptions(arguments);
    if (!early.Unknown.isEmpty()) {
        PrintTo(stderr, QStringLiteral("%1: unknown option '%2'\nTry '%1 --help'.\n")
                            .arg(QLatin1String(kProgram), early.Unknown));
        return 2;
    }
    if (early.Help) {
        // In the user's language: the language table looks for its file
        // beside the program, whose path the core application knows.
        QCoreApplication core(argc, argv);
        InitLanguage(QCoreApplication::applicationFilePath());
        PrintTo(stdout, EditorUsage());
        FreeLanguage();
        return 0;
    }
    if (early.Version) {
        PrintTo(stdout, VersionLine(QLatin1String(kProgram)));
        return 0;
    }
    const QString noDisplay = QStringLiteral("%1: no display to show the window on (neither DISPLAY nor "
                                             "WAYLAND_DISPLAY reaches a running display server)\n")
                                  .arg(QLatin1String(kProgram));
    if (!DisplayNamed(arguments)) {
        PrintTo(stderr, noDisplay);
        return 1;
    }

    // A file size limit fails a save with a message instead of ending the editor.
    IgnoreFileSizeSignal();
    // Whether the display answers, the application's own connection finds.
    std::optional<TUnreachableDisplayExit> unreachable(std::in_place, noDisplay);
    TEditorApplication app(argc, argv);
    unreachable.reset();
    InitEditorResources();
    // The first paint's group boxes load no image plugin.
    PreloadGroupBoxFrame();
    // Docks and task bars find the program's desktop entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(kProgram));
    // The texts of every window come from the language table.
    InitLanguage(QCoreApplication::applicationFilePath());
    int exitCode = 0;
    try {
        // The application has taken its own options (-platform, ...) out of argv.
        TFormStyleEditor window({QCoreApplication::applicationFilePath(), argumentsOf()});
        SetIconAfterFirstPaint(window);
        OneFillThreadUntilFirstPaint(window);
        // Last, so that a hook on the first paint sees it before the work
        // put off until then (a window's last event filter sees events first).
        if (beforeShow)
            beforeShow(window);
        window.show();
        exitCode = app.exec();
    } catch (const TStartupError &e) {
        // Also for the terminal or the log that started the editor.
        PrintTo(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), e.Text()));
        ShowErrorReport(nullptr, LangText(Txt::EditorCaption), e.Text());
        exitCode = e.ExitCode();
    }
    FreeLanguage();
    return exitCode;
}

} // namespace sorvak
