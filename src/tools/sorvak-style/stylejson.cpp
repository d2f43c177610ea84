#include "tools/sorvak-style/stylejson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sorvak {

namespace {
QJsonValue toJson(const TColorRec &rec)
{
    return QJsonObject{{"SName", rec.SName}, {"Color", rec.Color}};
}

QJsonValue toJson(const TFontRec &rec)
{
    return QJsonObject{
        {"SName", rec.SName},         {"Name", rec.Name},           {"Charset", int(rec.Charset)},
        {"Size", rec.Size},           {"Height", rec.Height},       {"Style", int(rec.Style)},
        {"Color", rec.Color},         {"RefColor", rec.RefColor},   {"RefStyle", int(rec.RefStyle)},
        {"BkColor", rec.BkColor},     {"ShdwColor", rec.ShdwColor}, {"ShdwOffsX", rec.ShdwOffsX},
        {"ShdwOffsY", rec.ShdwOffsY},
    };
}

QJsonValue toJson(const TParStyle &rec)
{
    // QJsonDocument writes a double in its shortest form that reads back the
    // same; a value that JSON cannot hold (infinite, NaN) becomes null.
    return QJsonObject{
        {"SName", rec.SName},       {"Align", int(rec.Align)},    {"CharGap", rec.CharGap},
        {"LineGap", rec.LineGap},   {"SpBefore", rec.SpBefore},   {"SpAfter", rec.SpAfter},
        {"Font", rec.Font},         {"MargLeft", rec.MargLeft},   {"MargRight", rec.MargRight},
        {"FirstLeft", rec.FirstLeft}, {"Tabs", rec.Tabs},
    };
}

template <class Rec>
QJsonArray toJson(const StyleList<Rec> &list)
{
    QJsonArray array;
    for (int n = 0; n < list.count(); ++n) {
        const Rec *rec = list.at(n);
        array.append(rec ? toJson(*rec) : QJsonValue(QJsonValue::Null));
    }
    return array;
}
} // namespace

QByteArray StyleListsToJson(const TColorList &colors, const TFontList &fonts, const TParList &pars)
{
    const QJsonObject root{{"colors", toJson(colors)}, {"fonts", toJson(fonts)}, {"paragraphs", toJson(pars)}};
    return JsonBytes(QJsonDocument(root));
}

QByteArray JsonBytes(const QJsonDocument &document)
{
    const QByteArray raw = document.toJson(QJsonDocument::Indented);
    // Outside strings the JSON is ASCII without DEL, and in UTF-8 the lead
    // byte C2 before 80 to 9F is always one of U+0080 to U+009F.
    QByteArray json;
    json.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const uchar b = uchar(raw[i]);
        if (b == 0x7f)
            json += "\\u007f";
        else if (b == 0xc2 && i + 1 < raw.size() && uchar(raw[i + 1]) >= 0x80 && uchar(raw[i + 1]) <= 0x9f)
            json += "\\u00" + QByteArray::number(uchar(raw[++i]), 16);
        else
            json += char(b);
    }
    return json;
}

} // namespace sorvak
