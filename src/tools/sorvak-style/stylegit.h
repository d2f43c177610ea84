#pragma once
// sorvak-style diff and merge: style files compared and merged by style and
// key, for authors and for Git (a textconv driver and a merge driver).
#include "style/stylereader.h"

#include <QIODevice>
#include <QStringList>
#include <functional>
#include <optional>

namespace sorvak {

// A style file as the program's commands read it.
struct TStyleInput {
    QString Name; // as messages show it
    QString Text; // decoded from the code page
    StyleLists Lists;
    TSectionLines Sections;
    // Read to its end; otherwise the error has been reported and the lists
    // hold what stood before it.
    bool Complete = false;
};

// What the two commands take from the program: its reading of style files
// and its escaped output, so that every command reads and reports alike.
struct TStyleToolIO {
    QIODevice &Out;
    QIODevice &Err;
    // The file ('-': standard input); nothing when its text could not be had
    // (the message has gone to Err).
    std::function<std::optional<TStyleInput>(const QString &file)> Read;
    // Text to a device with its control characters escaped.
    std::function<void(QIODevice &, const QString &)> Print;
    // The command's usage error for a problem; gives the exit code.
    std::function<int(const QString &problem)> Usage;
};

// diff [--textconv] OLD NEW: the options and operands as the command line
// parser split them.
int RunStyleDiff(const QStringList &options, const QStringList &operands, const TStyleToolIO &io);

// merge BASE OURS THEIRS [-o OUT]: the arguments as given (the command reads
// its own "-o").
int RunStyleMerge(const QStringList &arguments, const TStyleToolIO &io);

} // namespace sorvak
