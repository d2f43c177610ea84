// A stand-in for the desktop portal's colour picker on a private session bus:
// it owns org.freedesktop.portal.Desktop and answers
// org.freedesktop.portal.Screenshot.PickColor as the real portal does, with
// the request object's Response signal after the method's reply. Each pick
// takes the next answer of --answers (the last one repeats): "cancel", "end"
// (the portal ended it), "text" (a colour that is no (ddd)), or a colour as
// RRGGBB or as three doubles R:G:B. Every call is logged to --log
// as one line "PickColor parent=<id> token=<token>".
//
//   fake-portal [--version N] [--answers A,B,...] [--delay MS] [--log FILE]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");

class FakePortal : public QDBusVirtualObject
{
public:
    uint Version = 2;
    QStringList Answers{QStringLiteral("cancel")};
    int DelayMs = 100;
    QString LogFile;

    QString introspect(const QString &) const override
    {
        return QStringLiteral("<interface name=\"org.freedesktop.portal.Screenshot\">"
                              "<method name=\"PickColor\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>"
                              "<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString iface = message.interface();
        if (iface == QLatin1String("org.freedesktop.DBus.Properties") && message.member() == QLatin1String("Get")) {
            const QList<QVariant> args = message.arguments();
            if (args.size() == 2 && args[0].toString() == kScreenshot && args[1].toString() == QLatin1String("version"))
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(Version))));
            else
                connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                                         QStringLiteral("no such property")));
            return true;
        }
        if (iface != kScreenshot || message.member() != QLatin1String("PickColor") || Version < 2)
            return false;
        const QList<QVariant> args = message.arguments();
        const QString parent = args.value(0).toString();
        const QVariantMap options = qdbus_cast<QVariantMap>(args.value(1));
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        Log(QStringLiteral("PickColor parent=%1 token=%2").arg(parent, token));
        QString sender = message.service();
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));

        const QString answer = Answers.value(FPicks < Answers.size() ? FPicks : Answers.size() - 1);
        ++FPicks;
        const QString caller = message.service();
        QTimer::singleShot(DelayMs, [connection, caller, request, answer] {
            QDBusMessage response = QDBusMessage::createTargetedSignal(
                caller, request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QVariantMap results;
            uint code = 2;
            if (answer == QLatin1String("cancel")) {
                code = 1;
            } else if (answer == QLatin1String("text")) {
                results.insert(QStringLiteral("color"), QStringLiteral("#336699"));
                code = 0;
            } else if (answer != QLatin1String("end")) {
                double rgb[3];
                const QStringList parts = answer.split(QLatin1Char(':'));
                const uint hex = answer.toUInt(nullptr, 16);
                for (int i = 0; i < 3; ++i)
                    rgb[i] = parts.size() == 3 ? parts[i].toDouble() : ((hex >> (16 - 8 * i)) & 0xFF) / 255.0;
                QDBusArgument colour;
                colour.beginStructure();
                colour << rgb[0] << rgb[1] << rgb[2];
                colour.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
                code = 0;
            }
            response << code << results;
            QDBusConnection(connection).send(response);
        });
        return true;
    }

private:
    void Log(const QString &line)
    {
        if (LogFile.isEmpty())
            return;
        QFile f(LogFile);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write(line.toUtf8() + '\n');
    }
    int FPicks = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("version"), QStringLiteral("Screenshot interface version."), QStringLiteral("N"), QStringLiteral("2")},
                       {QStringLiteral("answers"), QStringLiteral("Answers of the picks."), QStringLiteral("LIST"), QStringLiteral("cancel")},
                       {QStringLiteral("delay"), QStringLiteral("Milliseconds before each answer."), QStringLiteral("MS"), QStringLiteral("100")},
                       {QStringLiteral("log"), QStringLiteral("Log of the calls."), QStringLiteral("FILE")}});
    parser.process(app);

    FakePortal portal;
    portal.Version = parser.value(QStringLiteral("version")).toUInt();
    portal.Answers = parser.value(QStringLiteral("answers")).split(QLatin1Char(','));
    portal.DelayMs = parser.value(QStringLiteral("delay")).toInt();
    portal.LogFile = parser.value(QStringLiteral("log"));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(kPath, &portal, QDBusConnection::SingleNode)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fake-portal: cannot take the portal's name: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
