#pragma once
// TLangTranslator: gives the core libraries' English messages (base/tr.h) in
// the language of the language table. InitLanguage installs one when an
// application object exists; FreeLanguage removes it.
#include <QTranslator>

namespace sorvak {

class TLangTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    // The language table's text of a source of messagesources.def; empty
    // (the source stays) for any other text.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace sorvak
