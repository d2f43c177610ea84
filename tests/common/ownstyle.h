#pragma once
// A style of a test's own, by name ("Fusion", "Windows").
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace sorvak {

// Widgets do not own a style given to them: made before them, it goes after
// them.
inline std::unique_ptr<QStyle> OwnStyle(const char *name)
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QString::fromLatin1(name)));
}

} // namespace sorvak
