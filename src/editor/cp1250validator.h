#pragma once
// Refuses input holding a character that Windows-1250 cannot hold, with the
// program's beep, so that nothing typed is lost when the style text is saved.
#include <QValidator>

namespace sorvak {

class TCp1250Validator : public QValidator
{
    Q_OBJECT
public:
    explicit TCp1250Validator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
};

} // namespace sorvak
