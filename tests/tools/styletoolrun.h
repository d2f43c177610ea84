#pragma once
// sorvak-style's commands run in the test process: the arguments, standard
// input as bytes, and what the command wrote and answered.
#include "tools/sorvak-style/stylecommands.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sorvak {

struct StyleToolResult {
    int code;
    QByteArray out;
    QByteArray err;
};

inline StyleToolResult RunTool(const QStringList &args, const QByteArray &input = {})
{
    QByteArray inBytes = input, outBytes, errBytes;
    QBuffer in(&inBytes), out(&outBytes), err(&errBytes);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int code = RunStyleTool(args, in, out, err);
    return {code, outBytes, errBytes};
}

// A file's bytes, "<missing>" when it cannot be read.
inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A test with a folder of its own for the files the commands read and write.
class StyleToolFilesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Writes bytes to name in the folder; gives the file's path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

} // namespace sorvak
