#pragma once
// The editor tests' fixture: a program folder of the test's own (where the
// language file, the default style file and the help file are looked for), an
// empty settings store, the language table set up from that folder, host areas
// and a host endpoint under the test process's own names, and the real window
// made from a command line, with its question, error report and help request
// recorded instead of shown.
#include "base/codec.h"
#include "base/lines.h"
#include "colour/colorset.h"
#include "controls/intedit.h"
#include "editor/fontsample.h"
#include "editor/styleeditor.h"
#include "host/hostareas.h"
#include "host/hostendpoint.h"
#include "host/sharedlink.h"
#include "host/strtext.h"
#include "lang/langtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include "qtprinters.h"

#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace sorvak {

// Types text as key presses carrying the characters (QTest's key clicks know
// ASCII only).
inline void TypeText(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// The control of root named name, of type T; a failure when there is none.
template <class T = QWidget>
T *Child(const QObject &root, const char *name)
{
    T *found = root.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no " << name;
    return found;
}

// The same of the window: a page the test has not shown yet has no controls,
// so it is built first, as its first show would.
template <class T = QWidget>
T *Child(TFormStyleEditor &editor, const char *name)
{
    if (!editor.findChild<T *>(QLatin1String(name)))
        editor.BuildPages();
    return Child<T>(static_cast<const QObject &>(editor), name);
}

// Whether the "not defined" note shows; the window makes it only when a page
// first needs it.
inline bool NoteShown(const QObject &root)
{
    const auto *memo = root.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
    return memo && memo->isVisible();
}

// What a control shows, as painted now.
inline QImage Shown(QWidget *control)
{
    return control->grab().toImage();
}

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        configDir = dir.path() + QStringLiteral("/config");
        QDir().mkpath(configDir);
        oldConfigDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", configDir.toLocal8Bit());
        // No settings of the user running the tests, and no locale's choice.
        oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/home-config")).toLocal8Bit());
        oldLocale = qgetenv("LC_ALL");
        qputenv("LC_ALL", "C");
        programFolder = dir.path() + QStringLiteral("/Prog");
        QDir().mkpath(programFolder);
        programFile = programFolder + QStringLiteral("/sorvak-style-editor");
        SetHostLinkNamePrefix(QStringLiteral("sorvakedtest%1_").arg(getpid()));
    }

    void TearDown() override
    {
        editor.reset();
        CloseSharedLink();
        SetHostLinkNamePrefix(QString());
        FreeLanguage();
        qputenv("XDG_CONFIG_DIRS", oldConfigDirs);
        qputenv("XDG_CONFIG_HOME", oldConfigHome);
        qputenv("LC_ALL", oldLocale);
    }

    // A file in the code page, its lines ended by CR LF.
    static void WriteCp1250(const QString &path, const QString &text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        const std::optional<QByteArray> bytes = EncodeCp1250(text);
        ASSERT_TRUE(bytes.has_value());
        f.write(*bytes);
    }

    static QString ReadCp1250(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<missing>");
        return DecodeCp1250(f.readAll());
    }

    QString StyleFile(const QString &name, const QString &text)
    {
        const QString path = dir.path() + u'/' + name;
        WriteCp1250(path, text);
        return path;
    }

    // The language table from a language file in the program folder (none: defaults).
    void InitLanguageWith(const QString &lngText = QString())
    {
        if (!lngText.isNull())
            WriteCp1250(programFolder + QStringLiteral("/Sorvak2_HUN.lng"), lngText);
        InitLanguage(programFile);
        langReady = true;
    }

    // The bundled English file beside the program and the settings choosing
    // it, as a user who picked English has them; then the language is loaded.
    void UseEnglish()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(SORVAK_ENGLISH_LNG), programFolder + QStringLiteral("/Sorvak2_ENG.lng")));
        QDir().mkpath(configDir + QStringLiteral("/Kestrane"));
        WriteCp1250(configDir + QStringLiteral("/Kestrane/Sorvak.conf"),
                    QStringLiteral("[Software\\Kestrane\\Sorvak]\nLanguageID=ENG\n"));
        InitLanguageWith();
    }

    // Creates and shows the window; the first activation sets up the font page.
    TFormStyleEditor &Open(const QStringList &args)
    {
        if (!langReady)
            InitLanguageWith();
        TEditorServices services;
        services.MsgDialog = [this](QWidget *, const QString &text, const QString &title, quint32 flags, qint32 help,
                                    quint8 charset, const QString &captions) {
            ++questions;
            lastQuestion = text;
            lastTitle = title;
            lastFlags = flags;
            lastHelp = help;
            lastCharset = charset;
            lastCaptions = captions;
            return answerWith ? answerWith(text, flags) : answer;
        };
        services.ErrorReport = [this](const QString &text) { errors << text; };
        services.HelpRequest = [this](const QString &file, int context) { helps.push_back({file, context}); };
        editor = std::make_unique<TFormStyleEditor>(TEditorStart{programFile, args}, services);
        editor->show();
        return *editor;
    }

    // Switches pages as a click on a tab does.
    void ShowPage(int index) { Child<QTabWidget>(*editor, "PageControl1")->setCurrentIndex(index); }

    // Host areas of a link with the STR text (font count and names first).
    void MakeHost(const QString &link, const QStringList &fonts, const QStringList &styleLines,
                  const QString &docName = QStringLiteral("Könyv"))
    {
        QString error;
        ASSERT_TRUE(host.Create(link, &error)) << error.toStdString();
        ASSERT_TRUE(FillHostStr(host.View(SharedArea::Str), kSharedStrSize, fonts, styleLines, &error))
            << error.toStdString();
        ASSERT_TRUE(FillHostInfo(host.View(SharedArea::Info), docName, false, &error)) << error.toStdString();
    }
    QString HostStrText() const { return ReadStrText(host.View(SharedArea::Str), kSharedStrSize); }

    QStringList ComboItems(const QComboBox *combo) const
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    QTemporaryDir dir;
    QString configDir, programFolder, programFile;
    QByteArray oldConfigDirs, oldConfigHome, oldLocale;
    bool langReady = false;
    HostAreas host;
    std::unique_ptr<TFormStyleEditor> editor;

    int answer = 2;   // IDCANCEL
    // When set, the answer to a question of the text and flags instead.
    std::function<int(const QString &text, quint32 flags)> answerWith;
    int questions = 0;
    QString lastQuestion, lastTitle, lastCaptions;
    quint32 lastFlags = 0;
    qint32 lastHelp = -1;
    quint8 lastCharset = 0;
    QStringList errors;
    struct Help {
        QString file;
        int context;
    };
    std::vector<Help> helps;
};

// Three colour styles A, B, C, font styles 0 and 2, paragraph style 0.
inline const char *kSampleStyles = "[C0]\r\nSNAME=A\r\nCOLOR=$FF\r\n\r\n"
                                   "[C1]\r\nSNAME=B\r\nCOLOR=$FF00\r\n\r\n"
                                   "[C2]\r\nSNAME=C\r\nCOLOR=$FF0000\r\n\r\n"
                                   "[F0]\r\nSNAME=Normál\r\nNAME=Arial\r\nSIZE=12\r\nCOLOR=$0\r\nREFCOLOR=$FF0000\r\n"
                                   "BKCOLOR=$FFFFFF\r\nSHDWCOLOR=$808080\r\nSHDWOFFSX=2\r\nSHDWOFFSY=2\r\n\r\n"
                                   "[F2]\r\nSNAME=Cím\r\nNAME=Times New Roman\r\nCHARSET=238\r\nSIZE=20\r\n"
                                   "STYLE=[BOLD,STRIKEOUT]\r\nREFSTYLE=[BOLD,ITALIC]\r\n\r\n"
                                   "[P0]\r\nSNAME=Alap\r\nFONT=2\r\nALIGN=CENTER\r\nCHARGAP=1,5\r\nSPBEFORE=3\r\n"
                                   "SPAFTER=6\r\nMARGLEFT=7\r\nMARGRIGHT=8\r\nLINEGAP=4\r\nFIRSTLEFT=-5\r\nTABL=10,20\r\n\r\n";

} // namespace sorvak
