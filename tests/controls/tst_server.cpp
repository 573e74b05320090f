// The control library's server frame, loaded as the built module through the component layer:
// class objects, live-object counting, registration records and the exported entry points.
#include "ModuleUnderTest.h"
#include "controls/base/Server.h"
#include "controls/base/TypeLibrary.h"
#include "controls/base/UserControl.h"
#include "platform/com/Activation.h"
#include "platform/com/Host.h"
#include "platform/registry/Registry.h"
#include "support/TestProfile.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace com;

namespace {
// Class id of the Pane control; the same value heads the Pane row in
// registrationWritesEveryRecord.
constexpr Guid kPane = guid("{6B8DF25F-93AC-4C55-8A8A-EB057AEAE293}");
// Library id that every class and interface record must name as its TypeLib, and that the type
// library itself reports.
constexpr Guid kLibId = guid("{EF90A53A-100F-461D-82DB-5F6D3EDC0054}");

// Every key and value below a key of root, as "path" and "path=value" lines.
void dump(reg::HKEY root, const QString& path, QStringList& out)
{
    // A key that cannot be opened adds nothing to the output.
    reg::HKEY h = 0;
    if (reg::RegOpenKeyEx(root, path, reg::KEY_READ, &h) != reg::ERROR_SUCCESS)
        return;
    QString name;
    QStringList values, keys;
    // Values and subkey names are collected, and the handle is closed before recursing, so only
    // one handle is open while the tree is walked.
    for (std::uint32_t i = 0; reg::RegEnumValue(h, i, &name) == reg::ERROR_SUCCESS; ++i)
        values << name;
    for (std::uint32_t i = 0; reg::RegEnumKey(h, i, &name) == reg::ERROR_SUCCESS; ++i)
        keys << name;
    reg::RegCloseKey(h);
    for (const QString& v : values)
        out << path + QLatin1Char('=') + v + QLatin1Char(':')
                + reg::readString(root, path, v).value_or(QString());
    for (const QString& k : keys) {
        // Children of the root carry no leading backslash, so paths take the same form that
        // RegOpenKeyEx is given.
        const QString child = path.isEmpty() ? k : path + QLatin1Char('\\') + k;
        out << child;
        dump(root, child, out);
    }
}

// A complete listing of the classes root, so that before and after states can be compared line by
// line.
QStringList classesRoot()
{
    QStringList out;
    dump(reg::HKEY_CLASSES_ROOT, QString(), out);
    return out;
}

// The whole of the current user's settings.
QStringList userTree()
{
    QStringList out;
    dump(reg::HKEY_CURRENT_USER, QString(), out);
    return out;
}

// A control that records its lifecycle handlers.
class Recorder : public cvocx::UserControl {
public:
    // Takes the Pane's class description, so the frame treats it as a Pane, but every dispatch
    // call is refused. Only the lifecycle calls are recorded.
    explicit Recorder(QStringList* log)
        : UserControl(*cvocx::findClass(kPane))
        , log(log)
    {
    }
    void UserControl_Initialize() override { *log << "Initialize"; }
    void UserControl_InitProperties() override { *log << "InitProperties"; }
    void UserControl_Resize() override { *log << "Resize"; }
    void UserControl_Show() override { *log << "Show"; }
    void UserControl_Terminate() override { *log << "Terminate"; }
    HRESULT invokeMember(DISPID, std::uint16_t, Arguments&, Variant*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    // Not owned: the list belongs to the test that passes it in.
    QStringList* log;
};

QString hkcr(const QString& path, const QString& value = QString())
{
    return reg::readString(reg::HKEY_CLASSES_ROOT, path, value).value_or(QStringLiteral("<none>"));
}
}

class tst_server : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exportsExactlyTheFourEntryPoints();
    void unknownClassGivesNoClassObject();
    void classObjectRefusesAnOuterObject();
    void classObjectOnlyForRowsWithAFactory_data();
    void classObjectOnlyForRowsWithAFactory();
    void canUnloadWhileAPaneLives();
    void cannotUnloadWhileAControlWindowRemains();
    void lockedClassObjectKeepsTheServer();
    void closedControlTerminatesWithItsLastReference();
    void registrationWritesEveryRecord();
    void registerThenUnregisterLeavesNoRecord();
    void unregisterLeavesTheSettingsAsTheyWere_data();
    void unregisterLeavesTheSettingsAsTheyWere();
    void unregisterLeavesAForeignProgIdAlone();
    void progIdToClassAndBack();
    void activationFallsBackToTheLibraryBesideTheProgram();
    void classRecordsFollowEveryRegistration_data();
    void classRecordsFollowEveryRegistration();
    void unknownProgIdIsNotRegistered();
    void typeLibraryHoldsItsTypesInOrder();
    void identityResourcesAreTwentyBytes_data();
    void identityResourcesAreTwentyBytes();
    void toolboxBitmapsAreSixteenByFifteen();

private:
    TestProfile profile;
    // Path of the built library, set once in initTestCase and passed to every Server* call.
    QString module;
};

void tst_server::initTestCase()
{
    module = moduleUnderTest();
    QVERIFY2(QFileInfo::exists(module), qPrintable(module));
    // Runs once, before the first test. Each later test removes the records it writes itself.
    reg::resetHive();
}

void tst_server::exportsExactlyTheFourEntryPoints()
{
    QProcess nm;
    // nm -D --defined-only lists the dynamic symbols that the library defines, one per line, with
    // the name as the last field.
    nm.start(
        QStringLiteral("nm"), { QStringLiteral("-D"), QStringLiteral("--defined-only"), module });
    QVERIFY(nm.waitForFinished(30000));
    QCOMPARE(nm.exitCode(), 0);
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (!f.isEmpty())
            names << f.last();
    }
    // Sorting makes the comparison independent of the order nm prints in.
    names.sort();
    QCOMPARE(names,
        QStringList({ "DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
            "DllUnregisterServer" }));
}

void tst_server::unknownClassGivesNoClassObject()
{
    // The out pointer is preset to non-null to show that a failed call clears it.
    void* out = reinterpret_cast<void*>(0x1);
    const Guid other = guid("{00000000-1111-2222-3333-444444444444}");
    QCOMPARE(
        ServerGetClassObject(module, other, IClassFactory::iid, &out), CLASS_E_CLASSNOTAVAILABLE);
    QCOMPARE(out, nullptr);
    // The type library's identity is no class either.
    QCOMPARE(
        ServerGetClassObject(module, kLibId, IClassFactory::iid, &out), CLASS_E_CLASSNOTAVAILABLE);
    QCOMPARE(out, nullptr);
}

void tst_server::classObjectRefusesAnOuterObject()
{
    ComPtr<IClassFactory> factory;
    QCOMPARE(ServerGetClassObject(module, kPane, IClassFactory::iid, factory.put()), S_OK);
    // Any outer object will do; a font object is used only to have an IUnknown to pass.
    ComPtr<IUnknown> outer = makeFontObject(QFont()).query<IUnknown>();
    void* out = reinterpret_cast<void*>(0x1);
    QCOMPARE(factory->CreateInstance(outer.get(), IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
    QCOMPARE(out, nullptr);
}

void tst_server::classObjectOnlyForRowsWithAFactory_data()
{
    QTest::addColumn<int>("row");
    // One data row per control-table entry, named after the class.
    for (std::size_t i = 0; i < cvocx::controlTable().size(); ++i)
        QTest::newRow(qPrintable(cvocx::controlTable()[i].cls.name)) << int(i);
}

void tst_server::classObjectOnlyForRowsWithAFactory()
{
    QFETCH(int, row);
    const cvocx::ControlRow& r = cvocx::controlTable()[row];
    ComPtr<IClassFactory> factory;
    const HRESULT hr = ServerGetClassObject(module, r.cls.clsid, IClassFactory::iid, factory.put());
    // A row without a create function has no class object at all.
    if (!r.create) {
        QCOMPARE(hr, CLASS_E_CLASSNOTAVAILABLE);
        return;
    }
    QCOMPARE(hr, S_OK);
    // The factory makes a control of its own row: it answers to the row's default interface.
    ComPtr<IControl> ctl;
    QCOMPARE(factory->CreateInstance(nullptr, IControl::iid, ctl.put()), S_OK);
    ComPtr<IDispatch> dispatch;
    // The control made by the factory must answer to the default interface of its own row, not
    // just to IControl.
    QCOMPARE(ctl->QueryInterface(r.cls.iid, dispatch.put()), S_OK);
    // Everything is released before the unload check. QTRY is needed because the control's window
    // is deleted later from the event loop.
    ctl.reset();
    dispatch.reset();
    factory.reset();
    QTRY_COMPARE(ServerCanUnloadNow(module), S_OK);
}

void tst_server::canUnloadWhileAPaneLives()
{
    // Precondition: nothing of the library is alive before the test starts.
    QCOMPARE(ServerCanUnloadNow(module), S_OK);
    QWidget window;
    auto* pane = HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Pane"), &window, QRect(0, 0, 1350, 750), PropertyBag {});
    QVERIFY(pane);
    QCOMPARE(ServerCanUnloadNow(module), S_FALSE);
    delete pane;
    // QTRY_COMPARE because the window goes later from the event loop, as
    // cannotUnloadWhileAControlWindowRemains shows.
    QTRY_COMPARE(ServerCanUnloadNow(module), S_OK);

    // The same through the bare class object, holding only the control's interface.
    ComPtr<IControl> ctl;
    // The control counts as live even when made through CoCreateInstance alone and never attached
    // to a window.
    QCOMPARE(CoCreateInstance(kPane, nullptr, IControl::iid, ctl.put()), S_OK);
    QCOMPARE(ServerCanUnloadNow(module), S_FALSE);
    ctl.reset();
    QTRY_COMPARE(ServerCanUnloadNow(module), S_OK);
}

void tst_server::cannotUnloadWhileAControlWindowRemains()
{
    // A released control's window is destroyed later, from the event loop; until then the
    // library's code still runs for it and the library must stay loaded.
    QWidget window;
    auto* pane = HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Pane"), &window, QRect(0, 0, 1350, 750), PropertyBag {});
    QVERIFY(pane);
    QPointer<QWidget> face = pane->control()->Window();
    QVERIFY(face);
    delete pane;
    // After delete, the face widget still exists, and the count keeps the library loaded until it
    // goes.
    QVERIFY(face);
    QCOMPARE(ServerCanUnloadNow(module), S_FALSE);
    QTRY_VERIFY(!face);
    QCOMPARE(ServerCanUnloadNow(module), S_OK);

    // A window destroyed with its parent, before the control is released, is counted once.
    ComPtr<IControl> ctl;
    QCOMPARE(CoCreateInstance(kPane, nullptr, IControl::iid, ctl.put()), S_OK);
    auto* parent = new QWidget;
    // Attaching parents the control's window to parent, so deleting parent destroys the window
    // while ctl is still held.
    QCOMPARE(ctl->Attach(parent), S_OK);
    delete parent;
    QCOMPARE(ServerCanUnloadNow(module), S_FALSE);
    ctl.reset();
    // No QTRY is needed here: the window is already gone, and releasing ctl must bring the count
    // to zero, not below it.
    QCOMPARE(ServerCanUnloadNow(module), S_OK);
}

void tst_server::lockedClassObjectKeepsTheServer()
{
    ComPtr<IClassFactory> factory;
    QCOMPARE(ServerGetClassObject(module, kPane, IClassFactory::iid, factory.put()), S_OK);
    // The lock holds the server after its class object is released.
    factory->LockServer(true);
    factory.reset();
    QCOMPARE(ServerCanUnloadNow(module), S_FALSE);
    // It is unlocked through a second class object, so the lock count belongs to the library, not
    // to one factory.
    QCOMPARE(ServerGetClassObject(module, kPane, IClassFactory::iid, factory.put()), S_OK);
    factory->LockServer(false);
    factory.reset();
    QCOMPARE(ServerCanUnloadNow(module), S_OK);
}

void tst_server::closedControlTerminatesWithItsLastReference()
{
    // As a container ends a control: Close, then the last Release.
    QStringList log;
    // The recorder is itself the control's widget; the QPointer shows when it is finally deleted.
    QPointer<QWidget> face = new Recorder(&log);
    ComPtr<IControl> ctl = cvocx::wrapControl(static_cast<Recorder*>(face.data()));
    QWidget window;
    window.resize(90, 50);
    // InitNew, Attach and show produce Initialize, InitProperties, Resize and Show in that order.
    QCOMPARE(ctl->InitNew(), S_OK);
    QCOMPARE(ctl->Attach(&window), S_OK);
    window.show();
    QCOMPARE(ctl->Close(), S_OK);
    // Close detaches the window at once, but Terminate waits for the last Release.
    QVERIFY(!ctl->Window());
    QVERIFY(!log.contains(QStringLiteral("Terminate")));
    ctl.reset();
    QCOMPARE(log, QStringList({ "Initialize", "InitProperties", "Resize", "Show", "Terminate" }));
    // The widget itself is deleted later, from the event loop.
    QTRY_VERIFY(!face);
}

void tst_server::registrationWritesEveryRecord()
{
    QCOMPARE(ServerRegister(module), S_OK);
    // Registration writes the canonical path, with symbolic links resolved.
    const QString path = QFileInfo(module).canonicalFilePath();
    struct Expect {
        const char* name;
        const char* clsid;
        const char* iid;
        const char* eventIid;
        int bitmap;
        int misc;
    };
    const Expect classes[] = {
        { "Pane", "{6B8DF25F-93AC-4C55-8A8A-EB057AEAE293}",
            "{5DF99A74-75A0-4783-A4CE-273A4958E269}", "{AB6DFAEE-8562-46AD-B2B8-14869FFC1529}",
            30000, 0x24191 },
        { "Colors", "{EEE17B89-4055-4EDF-9C93-0AA96ED4DFF2}",
            "{A19F61AC-985B-4887-9F82-929BDF53A87B}", "{CA50F538-4F0A-4835-A768-760147027E47}",
            30001, 0x31191 },
        { "Pages", "{02DD5566-74A6-42F5-A281-5C17CA9046C1}",
            "{55CAAC77-DAAA-4895-9D0F-3C6EA28A53A5}", "{07C7B03E-BA18-4FE0-8DCB-1D0E5C794899}",
            30002, 0x38191 },
        { "Spin", "{75D3E93A-B635-49FF-9539-7117E1A61569}",
            "{42773121-1B8D-4900-B0C3-9E93C163FF7E}", "{AED87038-98E1-429B-B9D4-D5F8B7B3CF6E}",
            30003, 0x20191 },
    };
    // For each class: the server path and threading model, the ProgID in both directions, the
    // Control key, the toolbox bitmap as "path, id", MiscStatus as decimal text, the TypeLib, the
    // Version, and the TypeLib of both the default and the event interface.
    for (const Expect& c : classes) {
        const QString key = QStringLiteral("CLSID\\%1").arg(QLatin1String(c.clsid));
        const QString progId = QStringLiteral("cv_ocxcontrols.%1").arg(QLatin1String(c.name));
        QCOMPARE(hkcr(key + "\\InprocServer32"), path);
        QCOMPARE(hkcr(key + "\\InprocServer32", "ThreadingModel"), QStringLiteral("Apartment"));
        QCOMPARE(hkcr(key + "\\ProgID"), progId);
        QCOMPARE(hkcr(progId + "\\CLSID"), QLatin1String(c.clsid));
        QVERIFY(reg::keyExists(reg::HKEY_CLASSES_ROOT, key + "\\Control"));
        // The bitmap ids 30000 to 30003 are the ones toolboxBitmapsAreSixteenByFifteen loads.
        QCOMPARE(hkcr(key + "\\ToolboxBitmap32"), QStringLiteral("%1, %2").arg(path).arg(c.bitmap));
        QCOMPARE(hkcr(key + "\\MiscStatus\\1"), QString::number(c.misc));
        QCOMPARE(hkcr(key + "\\TypeLib"), kLibId.toString());
        QCOMPARE(hkcr(key + "\\Version"), QStringLiteral("11.0"));
        for (const char* iid : { c.iid, c.eventIid })
            QCOMPARE(hkcr(QStringLiteral("Interface\\%1\\TypeLib").arg(QLatin1String(iid))),
                kLibId.toString());
    }
    // The type library's major version 11 appears in hexadecimal as "b" in its key, while the
    // class Version record reads "11.0".
    const QString lib = QStringLiteral("TypeLib\\%1\\b.0").arg(kLibId.toString());
    QCOMPARE(hkcr(lib), QStringLiteral("CV OCX Controls"));
    QCOMPARE(hkcr(lib + "\\0\\lin64"), path);
    QCOMPARE(hkcr(lib + "\\FLAGS"), QStringLiteral("2"));
    // Unregistering leaves the hive clean for the tests that follow.
    QCOMPARE(ServerUnregister(module), S_OK);
}

void tst_server::registerThenUnregisterLeavesNoRecord()
{
    // A foreign class placed under CLSID shows that unregistration keeps shared parent keys that
    // still hold something else.
    reg::writeString(reg::HKEY_CLASSES_ROOT,
        QStringLiteral("CLSID\\{11111111-2222-3333-4444-555555555555}"), QString(),
        QStringLiteral("someone else's class"));
    const QStringList before = classesRoot();
    QCOMPARE(ServerRegister(module), S_OK);
    // Four classes with about a dozen records each add well over 40 lines.
    QVERIFY(classesRoot().size() > before.size() + 40);
    QCOMPARE(ServerUnregister(module), S_OK);
    // Unregistering restores the exact listing, the foreign class included.
    QCOMPARE(classesRoot(), before);
    // Twice is harmless.
    QCOMPARE(ServerUnregister(module), S_OK);
    QCOMPARE(classesRoot(), before);
    // Once the foreign class and all of CLSID are gone, unregistering removes every remaining key,
    // so the now-empty parents go too.
    reg::RegDeleteTree(reg::HKEY_CLASSES_ROOT, QStringLiteral("CLSID"));
    QCOMPARE(ServerUnregister(module), S_OK);
    QVERIFY(classesRoot().isEmpty());
}

void tst_server::unregisterLeavesTheSettingsAsTheyWere_data()
{
    // What the current user's settings hold before: "key" (an empty key) or "key=name:text".
    QTest::addColumn<QStringList>("before");
    // What stands where the settings file should be, when it is no settings file: "folder" or
    // "dangling link".
    QTest::addColumn<QString>("inPlaceOfTheFile");
    QTest::newRow("nothing") << QStringList() << QString();
    QTest::newRow("the program's settings")
        << QStringList { "Software\\Wordlark English For Kids\\Settings\\Details=Language:BRITISH" }
        << QString();
    QTest::newRow("a value in Software") << QStringList { "Software=Owner:someone" } << QString();
    QTest::newRow("an empty key beside Classes") << QStringList { "Software\\Other" } << QString();
    QTest::newRow("a value in Classes")
        << QStringList { "Software\\Classes=:classes" } << QString();
    QTest::newRow("an empty key in Classes")
        << QStringList { "Software\\Classes\\.edi" } << QString();
    QTest::newRow("another class") << QStringList {
        "Software\\Classes\\CLSID\\{11111111-2222-3333-4444-555555555555}=:someone else's class"
    } << QString();
    QTest::newRow("a folder in place of the settings file") << QStringList() << "folder";
    QTest::newRow("a dangling link in place of the settings file")
        << QStringList() << "dangling link";
}

// Unregistration removes the keys above the records that it leaves empty (up to Software), and
// never a key that holds anything else. Settings that cannot be opened are left as they are, and
// regsvr reports the failure both ways.
void tst_server::unregisterLeavesTheSettingsAsTheyWere()
{
    QFETCH(QStringList, before);
    QFETCH(QString, inPlaceOfTheFile);
    // These rows replace the settings file with something that cannot be opened, and run the tool
    // in a separate process with its own config folder.
    if (!inPlaceOfTheFile.isEmpty()) {
        // Through regsvr in settings of its own, as an installer runs it: the library loaded
        // here keeps the settings it opened first.
        QTemporaryDir config;
        // The settings file the child process would open, below the config folder that
        // XDG_CONFIG_HOME points it to.
        const QString hive = config.filePath(QStringLiteral("lingopup/registry.sqlite3"));
        QVERIFY(QDir().mkpath(QFileInfo(hive).path()));
        if (inPlaceOfTheFile == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(hive));
        else
            QVERIFY(QFile::link(config.filePath(QStringLiteral("gone/registry.sqlite3")), hive));
        const QString path = QFileInfo(module).absoluteFilePath();
        for (const QString& how :
            { QStringLiteral("Registration"), QStringLiteral("Unregistration") }) {
            QProcess regsvr;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            regsvr.setProcessEnvironment(env);
            QStringList args { module };
            // "-u" asks the tool to unregister, as the expected message "Unregistration of ..."
            // shows.
            if (how == QStringLiteral("Unregistration"))
                args.prepend(QStringLiteral("-u"));
            regsvr.start(buildfolder::file(QStringLiteral("regsvr")), args);
            QVERIFY(regsvr.waitForFinished(30000));
            QCOMPARE(regsvr.exitStatus(), QProcess::NormalExit);
            // Nothing goes to standard output. The failure message on standard error names the
            // absolute path of the library, and the exit code is 1.
            QCOMPARE(regsvr.readAllStandardOutput(), QByteArray());
            const QString said = QString::fromLocal8Bit(regsvr.readAllStandardError());
            QVERIFY2(said.startsWith(QStringLiteral("%1 of %2 failed (0x").arg(how, path)),
                qPrintable(said));
            QCOMPARE(regsvr.exitCode(), 1);
        }
        // Afterwards the folder or link is still in place, and nothing else has been created
        // beside it.
        QCOMPARE(QFileInfo(hive).isDir(), inPlaceOfTheFile == QStringLiteral("folder"));
        QCOMPARE(QFileInfo(hive).isSymLink(), inPlaceOfTheFile != QStringLiteral("folder"));
        QCOMPARE(
            QDir(QFileInfo(hive).path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList { "registry.sqlite3" });
        return;
    }
    // The user's Software tree is cleared first, so it holds nothing but the row's entries.
    reg::RegDeleteTree(reg::HKEY_CURRENT_USER, QStringLiteral("Software"));
    QVERIFY(userTree().isEmpty());
    // Each entry has the form "key" or "key=name:text". The key is created even when empty, and an
    // empty name writes the default value.
    for (const QString& entry : before) {
        const QString key = entry.section(u'=', 0, 0);
        const QString value = entry.section(u'=', 1);
        reg::HKEY h = 0;
        QCOMPARE(reg::RegCreateKeyEx(reg::HKEY_CURRENT_USER, key, reg::KEY_WRITE, &h),
            reg::ERROR_SUCCESS);
        reg::RegCloseKey(h);
        if (!value.isEmpty())
            QVERIFY(reg::writeString(
                reg::HKEY_CURRENT_USER, key, value.section(u':', 0, 0), value.section(u':', 1)));
    }
    const QStringList was = userTree();
    QCOMPARE(ServerRegister(module), S_OK);
    // Registration grows the current user's tree by more than 40 lines, so the class records land
    // there, and unregistration must restore it exactly.
    QVERIFY(userTree().size() > was.size() + 40);
    QCOMPARE(ServerUnregister(module), S_OK);
    QCOMPARE(userTree(), was);
    reg::RegDeleteTree(reg::HKEY_CURRENT_USER, QStringLiteral("Software"));
}

void tst_server::unregisterLeavesAForeignProgIdAlone()
{
    QCOMPARE(ServerRegister(module), S_OK);
    const QString other = QStringLiteral("{22222222-3333-4444-5555-666666666666}");
    // Spin's ProgID is pointed at another class, so it no longer names this library's class.
    reg::writeString(
        reg::HKEY_CLASSES_ROOT, QStringLiteral("cv_ocxcontrols.Spin\\CLSID"), QString(), other);
    QCOMPARE(ServerUnregister(module), S_OK);
    // Unregistration leaves a ProgID that names another class, while still removing Pane's own.
    QCOMPARE(hkcr(QStringLiteral("cv_ocxcontrols.Spin\\CLSID")), other);
    QVERIFY(!reg::keyExists(reg::HKEY_CLASSES_ROOT, QStringLiteral("cv_ocxcontrols.Pane")));
    reg::RegDeleteTree(reg::HKEY_CLASSES_ROOT, QStringLiteral("cv_ocxcontrols.Spin"));
}

void tst_server::progIdToClassAndBack()
{
    QCOMPARE(ServerRegister(module), S_OK);
    QCOMPARE(CLSIDFromProgID(QStringLiteral("cv_ocxcontrols.Pane")), kPane);
    QCOMPARE(ProgIDFromCLSID(kPane), QStringLiteral("cv_ocxcontrols.Pane"));
    // The server path comes back in its canonical form.
    QCOMPARE(InprocServerPath(kPane), QFileInfo(module).canonicalFilePath());
    // A record the hive holds for some other class is read as it stands.
    const Guid thing = guid("{33333333-4444-5555-6666-777777777777}");
    // Records written by hand for another class are read the same way as the library's own.
    reg::writeString(
        reg::HKEY_CLASSES_ROOT, QStringLiteral("Test.Thing\\CLSID"), QString(), thing.toString());
    reg::writeString(reg::HKEY_CLASSES_ROOT,
        QStringLiteral("CLSID\\%1\\ProgID").arg(thing.toString()), QString(),
        QStringLiteral("Test.Thing"));
    QCOMPARE(CLSIDFromProgID(QStringLiteral("Test.Thing")), thing);
    QCOMPARE(ProgIDFromCLSID(thing), QStringLiteral("Test.Thing"));
    reg::RegDeleteTree(reg::HKEY_CLASSES_ROOT, QStringLiteral("Test.Thing"));
    reg::RegDeleteTree(reg::HKEY_CLASSES_ROOT, QStringLiteral("CLSID\\%1").arg(thing.toString()));
    QCOMPARE(ServerUnregister(module), S_OK);
}

void tst_server::activationFallsBackToTheLibraryBesideTheProgram()
{
    QWidget window;
    // No record at all.
    QVERIFY(!InprocServerPath(kPane));
    // With no record at all, the library's own ProgID still resolves to its class, and creation
    // succeeds.
    QCOMPARE(CLSIDFromProgID(QStringLiteral("cv_ocxcontrols.Pane")), kPane);
    HRESULT hr = E_FAIL;
    std::unique_ptr<HostedControl> a(HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Pane"), &window, QRect(0, 0, 1350, 750), {}, {}, -1, &hr));
    QCOMPARE(hr, S_OK);
    QVERIFY(a);
    // A stale record naming a file that is gone.
    reg::writeString(reg::HKEY_CLASSES_ROOT,
        QStringLiteral("CLSID\\%1\\InprocServer32").arg(kPane.toString()), QString(),
        profile.path() + QStringLiteral("/gone/libcvocxctrls.so"));
    std::unique_ptr<HostedControl> b(
        HostedControl::create(kPane.toString(), &window, QRect(0, 0, 1350, 750), {}, {}, -1, &hr));
    QCOMPARE(hr, S_OK);
    QVERIFY(b);
    // Cleanup: removes the stale record.
    reg::RegDeleteTree(reg::HKEY_CLASSES_ROOT, QStringLiteral("CLSID"));
}

void tst_server::classRecordsFollowEveryRegistration_data()
{
    // Who writes the records: 0 this program itself, 1 the library loaded into it (which keeps a
    // settings connection of its own), 2 another program, meanwhile.
    QTest::addColumn<int>("writer");
    QTest::newRow("written by this program") << 0;
    QTest::newRow("registered by the library loaded here") << 1;
    QTest::newRow("registered by another program meanwhile") << 2;
}

void tst_server::classRecordsFollowEveryRegistration()
{
    QFETCH(int, writer);
    const QString server = QStringLiteral("CLSID\\%1\\InprocServer32").arg(kPane.toString());
    // Mode 0 writes and deletes the record directly, mode 1 calls the library loaded here, and
    // mode 2 runs this same program again with REGISTER_LIBRARY set, sharing the profile's config
    // folder.
    const auto registration = [&](bool on) {
        switch (writer) {
        case 0:
            return on ? reg::writeString(reg::HKEY_CLASSES_ROOT, server, QString(), module)
                      : reg::RegDeleteTree(reg::HKEY_CLASSES_ROOT, QStringLiteral("CLSID"))
                    == reg::ERROR_SUCCESS;
        case 1:
            return (on ? ServerRegister(module) : ServerUnregister(module)) == S_OK;
        default:
            QProcess other;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("REGISTER_LIBRARY"), QString::number(int(on)));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), profile.path());
            other.setProcessEnvironment(env);
            other.start(QCoreApplication::applicationFilePath(), {});
            return other.waitForFinished(30000) && other.exitCode() == 0;
        }
    };
    // Each look-up as a window makes one more control of the class: what it finds follows every
    // registration and unregistration made since the one before.
    QWidget window;
    // Each control goes into a unique_ptr, so a create() inside QVERIFY is destroyed again by the
    // end of that statement.
    const auto create = [&] {
        return std::unique_ptr<HostedControl>(HostedControl::create(
            QStringLiteral("cv_ocxcontrols.Pane"), &window, QRect(0, 0, 1350, 750)));
    };
    // Registration writes the library's canonical path.
    const QString registered = writer == 0 ? module : QFileInfo(module).canonicalFilePath();
    // A second round shows that a registration made after an earlier unregistration is seen too,
    // rather than an old look-up result.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(!InprocServerPath(kPane));
        QVERIFY(create());
        QVERIFY(registration(true));
        QCOMPARE(InprocServerPath(kPane), registered);
        QVERIFY(create());
        QVERIFY(registration(false));
    }
    QVERIFY(!InprocServerPath(kPane));
}

void tst_server::unknownProgIdIsNotRegistered()
{
    QWidget window;
    HRESULT hr = S_OK;
    QVERIFY(!HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Nothing"), &window, QRect(), {}, {}, -1, &hr));
    // A ProgID with no class behind it gives REGDB_E_CLASSNOTREG, while a braced string that is no
    // valid id gives CO_E_CLASSSTRING.
    QCOMPARE(hr, REGDB_E_CLASSNOTREG);
    QVERIFY(
        !HostedControl::create(QStringLiteral("{not a guid}"), &window, QRect(), {}, {}, -1, &hr));
    QCOMPARE(hr, CO_E_CLASSSTRING);
    // A failed creation leaves no widget behind in the window.
    QVERIFY(window.findChildren<QWidget*>().isEmpty());
}

void tst_server::typeLibraryHoldsItsTypesInOrder()
{
    const TypeLibDesc& lib = cvocx::typeLibrary();
    QCOMPARE(lib.name, QStringLiteral("cv_ocxcontrols"));
    QCOMPARE(lib.help, QStringLiteral("CV OCX Controls"));
    QCOMPARE(lib.libid, kLibId);
    QCOMPARE(lib.major, 11);
    QCOMPARE(lib.minor, 0);
    QStringList names;
    for (const TypeDesc& t : lib.types)
        names << t.name;
    // The names must come in exactly this order.
    QCOMPARE(names,
        QStringList({ "_Spin", "Spin", "_Pages", "Pages", "_Colors", "Colors", "_Pane", "Pane",
            "__Spin", "__Pages", "__Colors", "__Pane", "ButtonTypesdd", "enORBENPalette" }));
    const TypeDesc* pane = lib.find(QStringLiteral("_Pane"));
    QVERIFY(pane);
    // The first of _Pane's three members is Enabled, with put access only, which is why a get of
    // kEnabled yields no value in the Pane tests.
    QCOMPARE(pane->members.size(), std::size_t(3));
    QCOMPARE(pane->members[0].name, QStringLiteral("Enabled"));
    QCOMPARE(pane->members[0].id, 0x68030001);
    QCOMPARE(pane->members[0].kind, std::uint16_t(DISPATCH_PROPERTYPUT));
    QCOMPARE(pane->members[1].id, 0x68030000);
    // Member look-up ignores case: "click" finds the Click event, id 1.
    QCOMPARE(findMember(*lib.find(QStringLiteral("__Pane")), QStringLiteral("click"))->id, 1);
    // A value name is kept exactly as stored, trailing space included.
    QCOMPARE(
        lib.find(QStringLiteral("ButtonTypesdd"))->values[12].name, QStringLiteral("Toolbar Tab "));
    QCOMPARE(lib.find(QStringLiteral("enORBENPalette"))->values.back().value, 11);
}

void tst_server::identityResourcesAreTwentyBytes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("iid");
    QTest::newRow("pane") << "_IID_PANE"
                          << "{5DF99A74-75A0-4783-A4CE-273A4958E269}";
    QTest::newRow("pane events") << "_SRCIID_PANE"
                                 << "{AB6DFAEE-8562-46AD-B2B8-14869FFC1529}";
    QTest::newRow("spin") << "_IID_SPIN"
                          << "{42773121-1B8D-4900-B0C3-9E93C163FF7E}";
    QTest::newRow("colors events") << "_SRCIID_COLORS"
                                   << "{CA50F538-4F0A-4835-A768-760147027E47}";
}

void tst_server::identityResourcesAreTwentyBytes()
{
    QFETCH(QString, type);
    QFETCH(QString, iid);
    const QByteArray r = cvocx::identityResource(type);
    // The 20 bytes are 4 header bytes followed by the 16 bytes of the interface id.
    QCOMPARE(r.size(), 20);
    QCOMPARE(r.left(4), QByteArray("\x10\0\0\0", 4));
    QCOMPARE(Guid::fromBytes(r.mid(4)), Guid::parse(iid));
    // Eight resource types exist in all; the data rows check four of them.
    QCOMPARE(cvocx::identityResourceTypes().size(), 8);
}

void tst_server::toolboxBitmapsAreSixteenByFifteen()
{
    // These are the ids the ToolboxBitmap32 records name. An id outside them, such as 29999, gives
    // a null image.
    for (int id = 30000; id <= 30003; ++id) {
        const QImage img = cvocx::toolboxBitmap(id);
        QCOMPARE(img.size(), QSize(16, 15));
        QCOMPARE(img.depth(), 24);
    }
    QVERIFY(cvocx::toolboxBitmap(29999).isNull());
}

int main(int argc, char** argv)
{
    // The other program of classRecordsFollowEveryRegistration: it registers (1) or unregisters
    // (0) the library in the settings the test gives it.
    if (qEnvironmentVariableIsSet("REGISTER_LIBRARY")) {
        QCoreApplication app(argc, argv);
        const QString module = moduleUnderTest();
        return (qEnvironmentVariableIntValue("REGISTER_LIBRARY") ? ServerRegister(module)
                                                                 : ServerUnregister(module))
                == S_OK
            ? 0
            : 1;
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The test object is made only after the application attributes are set, so every control the
    // tests create runs under them.
    tst_server test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_server.moc"
