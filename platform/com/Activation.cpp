/*
 * Finds and activates COM-style classes. A class is looked up by ProgID or CLSID in the
 * HKEY_CLASSES_ROOT records, falling back to a built-in table of classes shipped beside the
 * program, and its server library is loaded with dlopen. CoCreateInstance goes through
 * CoGetClassObject, which tries the registered InprocServer32 path and then the shipped library.
 * Both reach a library through loadServer, which keeps every opened library, keyed by canonical
 * path, for the life of the process. Registry reads go through a cache that empties whenever the
 * hive's change stamp moves.
 */
#include "platform/com/Activation.h"

#include "platform/forms/Paths.h"
#include "platform/registry/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <dlfcn.h>
#include <mutex>

namespace com {

namespace {
    // The classes the program ships beside itself, for activation without registration.
    struct ShippedClass {
        const char* progId;
        Guid clsid;
        const char* file;
    };
    // Consulted only when the registry has no usable record, so registered records take precedence
    // over these entries.
    constexpr ShippedClass kShipped[] = {
        { "cv_ocxcontrols.Pane", guid("{6B8DF25F-93AC-4C55-8A8A-EB057AEAE293}"),
            "libcvocxctrls.so" },
        { "cv_ocxcontrols.Colors", guid("{EEE17B89-4055-4EDF-9C93-0AA96ED4DFF2}"),
            "libcvocxctrls.so" },
        { "cv_ocxcontrols.Pages", guid("{02DD5566-74A6-42F5-A281-5C17CA9046C1}"),
            "libcvocxctrls.so" },
        { "cv_ocxcontrols.Spin", guid("{75D3E93A-B635-49FF-9539-7117E1A61569}"),
            "libcvocxctrls.so" },
    };

    struct Server {
        void* handle = nullptr;
        DllCanUnloadNowFn canUnloadNow = nullptr;
        DllGetClassObjectFn getClassObject = nullptr;
        DllRegisterServerFn registerServer = nullptr;
        DllUnregisterServerFn unregisterServer = nullptr;
    };

    // Text of the last failed load, cleared by a successful new load; a cache hit returns without
    // touching it.
    QString& loadError()
    {
        static QString e;
        return e;
    }

    // Loads a server library once; null when the file is missing or lacks the entry points.
    const Server* loadServer(const QString& path, HRESULT* hr)
    {
        // Keyed by canonical path, so different spellings of one file share one handle; entries
        // are never removed or closed.
        static QHash<QString, Server> loaded;
        const QFileInfo info(path);
        // Checked before the cache, so a cached library whose file has since been deleted now
        // fails with CO_E_DLLNOTFOUND.
        if (!info.isFile()) {
            loadError() = QStringLiteral("%1: no such file").arg(path);
            *hr = CO_E_DLLNOTFOUND;
            return nullptr;
        }
        const QString key = info.canonicalFilePath();
        if (auto it = loaded.constFind(key); it != loaded.constEnd())
            return &*it;
        void* h = dlopen(QFile::encodeName(key).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            loadError() = QString::fromLocal8Bit(dlerror());
            *hr = CO_E_DLLNOTFOUND;
            return nullptr;
        }
        Server s;
        s.handle = h;
        s.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(h, "DllCanUnloadNow"));
        s.getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(h, "DllGetClassObject"));
        s.registerServer = reinterpret_cast<DllRegisterServerFn>(dlsym(h, "DllRegisterServer"));
        s.unregisterServer
            = reinterpret_cast<DllUnregisterServerFn>(dlsym(h, "DllUnregisterServer"));
        // All four entry points are required. A library missing any one of them is closed again
        // and not cached, so a later call tries dlopen anew.
        if (!s.canUnloadNow || !s.getClassObject || !s.registerServer || !s.unregisterServer) {
            loadError() = QStringLiteral("%1: not a server library").arg(path);
            dlclose(h);
            *hr = CO_E_ERRORINDLL;
            return nullptr;
        }
        loadError().clear();
        return &*loaded.insert(key, s);
    }

    std::optional<QString> readDefault(const QString& path)
    {
        auto v = reg::readString(reg::HKEY_CLASSES_ROOT, path, QString());
        // An empty default value counts as no record, so the caller falls through to the shipped
        // table.
        if (v && v->isEmpty())
            return std::nullopt;
        return v;
    }

    // The class records read, kept while the hive stays as it was: a window creates many controls
    // of one class (26 letter keys), and each creation reads the class's records, each read a
    // walk of the hive key by key. A write to the hive (a registration, by this program or
    // another) drops them all.
    std::optional<QString> defaultValue(const QString& path)
    {
        static std::mutex lock;
        static reg::ChangeStamp readAt;
        static QHash<QString, std::optional<QString>> records;
        const std::lock_guard guard(lock);
        const reg::ChangeStamp now = reg::changeStamp();
        // A different stamp means the hive was written after the cache was filled, and the whole
        // cache is dropped, not just the key that changed.
        if (!(now == readAt)) {
            records.clear();
            readAt = now;
        }
        auto found = records.constFind(path);
        // Missing records are cached too, as nullopt, so repeated lookups of an unregistered class
        // do not walk the hive either.
        if (found == records.cend())
            found = records.insert(path, readDefault(path));
        return *found;
    }
}

std::optional<Guid> CLSIDFromProgID(const QString& progId)
{
    // A backslash would let the ProgID reach into another key path, so it is rejected.
    if (progId.isEmpty() || progId.contains(u'\\'))
        return std::nullopt;
    if (const auto text = defaultValue(progId + QStringLiteral("\\CLSID")))
        if (const auto g = Guid::parse(*text))
            return g;
    for (const ShippedClass& c : kShipped)
        if (progId.compare(QLatin1String(c.progId), Qt::CaseInsensitive) == 0)
            return c.clsid;
    return std::nullopt;
}

std::optional<QString> ProgIDFromCLSID(const Guid& clsid)
{
    if (const auto text = defaultValue(QStringLiteral("CLSID\\%1\\ProgID").arg(clsid.toString())))
        return text;
    for (const ShippedClass& c : kShipped)
        if (c.clsid == clsid)
            return QString::fromLatin1(c.progId);
    return std::nullopt;
}

std::optional<Guid> CLSIDFromText(const QString& text)
{
    // A text that begins with "{" after trimming is read only as a GUID and never falls back to a
    // ProgID lookup.
    if (text.trimmed().startsWith(u'{'))
        return Guid::parse(text);
    return CLSIDFromProgID(text.trimmed());
}

std::optional<QString> InprocServerPath(const Guid& clsid)
{
    return defaultValue(QStringLiteral("CLSID\\%1\\InprocServer32").arg(clsid.toString()));
}

std::optional<QString> LibraryBesideProgram(const Guid& clsid)
{
    for (const ShippedClass& c : kShipped)
        if (c.clsid == clsid)
            return QDir(forms::programFolder()).filePath(QString::fromLatin1(c.file));
    return std::nullopt;
}

HRESULT CoGetClassObject(const Guid& clsid, const Guid& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    HRESULT hr = REGDB_E_CLASSNOTREG;
    const auto registered = InprocServerPath(clsid);
    if (registered) {
        hr = ServerGetClassObject(*registered, clsid, iid, out);
        if (SUCCEEDED(hr))
            return hr;
    }
    // A stale record (a moved or deleted file) still finds the library shipped beside us.
    if (const auto beside = LibraryBesideProgram(clsid); beside && beside != registered)
        hr = ServerGetClassObject(*beside, clsid, iid, out);
    return hr;
}

HRESULT CoCreateInstance(const Guid& clsid, IUnknown* outer, const Guid& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    ComPtr<IClassFactory> factory;
    const HRESULT hr = CoGetClassObject(clsid, IClassFactory::iid, factory.put());
    if (FAILED(hr))
        return hr;
    return factory->CreateInstance(outer, iid, out);
}

HRESULT ServerRegister(const QString& path)
{
    HRESULT hr = S_OK;
    const Server* s = loadServer(path, &hr);
    return s ? s->registerServer() : hr;
}

HRESULT ServerUnregister(const QString& path)
{
    HRESULT hr = S_OK;
    const Server* s = loadServer(path, &hr);
    return s ? s->unregisterServer() : hr;
}

HRESULT ServerCanUnloadNow(const QString& path)
{
    HRESULT hr = S_OK;
    const Server* s = loadServer(path, &hr);
    return s ? s->canUnloadNow() : hr;
}

HRESULT ServerGetClassObject(const QString& path, const Guid& clsid, const Guid& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    HRESULT hr = S_OK;
    const Server* s = loadServer(path, &hr);
    return s ? s->getClassObject(&clsid, &iid, out) : hr;
}

QString lastLoadError() { return loadError(); }

} // namespace com
