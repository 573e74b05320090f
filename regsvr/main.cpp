// regsvr [-u] [-s] LIBRARY
//   Registers the server library at LIBRARY in the current user's settings hive (its
//   DllRegisterServer), or with -u removes its records (DllUnregisterServer). -s prints nothing.
//   Exit status 0 on success, 1 when the library can't be loaded or the call fails, 2 on misuse.
#include "platform/com/Activation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {
void say(bool silent, FILE* to, const QString& text)
{
    if (!silent)
        std::fprintf(to, "%s\n", qPrintable(text));
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool unregister = false;
    bool silent = false;
    QString library;
    const QStringList args = app.arguments().mid(1);
    for (const QString& a : args) {
        if (a == QLatin1String("-u") || a == QLatin1String("/u"))
            unregister = true;
        else if (a == QLatin1String("-s") || a == QLatin1String("/s"))
            silent = true;
        else if (library.isEmpty() && !a.startsWith(u'-'))
            library = a;
        else
            return std::fprintf(stderr, "usage: regsvr [-u] [-s] LIBRARY\n"), 2;
    }
    if (library.isEmpty()) {
        std::fprintf(stderr, "usage: regsvr [-u] [-s] LIBRARY\n");
        return 2;
    }
    const QString path = QFileInfo(library).absoluteFilePath();
    const com::HRESULT hr = unregister ? com::ServerUnregister(path) : com::ServerRegister(path);
    if (com::SUCCEEDED(hr)) {
        say(silent, stdout,
            QStringLiteral("%1 %2.").arg(unregister ? "Unregistered" : "Registered", path));
        return 0;
    }
    const QString why = com::lastLoadError();
    say(silent, stderr,
        QStringLiteral("%1 of %2 failed (0x%3)%4")
            .arg(unregister ? "Unregistration" : "Registration", path)
            .arg(quint32(hr), 8, 16, QLatin1Char('0'))
            .arg(why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why));
    return 1;
}
