/*
 * Reads and writes text values through the reg wrapper, and uses them to save and restore a form's
 * window state, size and position. These live under mod_ITEMS::strREGPATH, then the form's name,
 * then "\Window". Values are stored as text and applied only when they read back as numbers, so a
 * missing or damaged entry leaves the form as it is. FormLoad reads state, height, width, left and
 * top in that order, then pulls the form back onto the screen.
 */
#include "shell/clsm_REG.h"

#include "platform/basic/Basic.h"
#include "platform/forms/Form.h"
#include "platform/forms/Units.h"
#include "platform/registry/Registry.h"
#include "shell/mod_ITEMS.h"

#include <array>
#include <functional>

namespace {

constexpr std::uint32_t kReadBuffer = 255;

reg::HKEY rootOf(const QString& key)
{
    bool ok = false;
    // The root is parsed as decimal text and narrowed to 32 bits before it becomes a handle, so a
    // negative value keeps its bit pattern; text that is not a number gives 0.
    const qint64 v = key.trimmed().toLongLong(&ok);
    return ok ? static_cast<reg::HKEY>(static_cast<std::int32_t>(v)) : 0;
}

// value = stored text when it is a number; a missing or non-numeric value leaves it.
void restore(clsm_REG& store, const QString& key, const QString& item, int current,
    const std::function<void(int)>& set)
{
    // The form's current value is the default, so a missing entry comes back numeric and simply
    // sets the same value again. A stored "2.5" rounds half to even, to 2.
    const QString text
        = store.RegLoad(QStringLiteral("-2147483647"), key, item, basic::NumberText(current));
    if (basic::IsNumeric(text))
        set(basic::RoundHalfEven(basic::Val(text)));
}

int centred(int screen, int size)
{
    const int c = basic::RoundHalfEven((screen - size) / 2.0);
    // A form larger than the screen would get a negative offset and goes to 15 instead. For
    // example, a screen of 1000 and a size of 1200 give -100, then 15.
    return c < 0 ? 15 : c;
}

} // namespace

QString clsm_REG::RegLoad(
    const QString& Key, const QString& SubKey, const QString& Item, const QString& Default)
{
    reg::HKEY k = 0;
    if (reg::RegOpenKeyEx(rootOf(Key), SubKey, reg::KEY_ALL_ACCESS, &k) != reg::ERROR_SUCCESS)
        return Default;
    std::array<std::uint8_t, kReadBuffer> buffer {};
    std::uint32_t type = 0, size = kReadBuffer;
    QString result = Default;
    if (reg::RegQueryValueEx(k, Item, &type, buffer.data(), &size) == reg::ERROR_SUCCESS
        && (type == reg::REG_SZ || type == reg::REG_EXPAND_SZ)) {
        // RegSave stores the UTF-8 bytes followed by a NUL, and the returned size counts it, so
        // one byte is dropped here.
        const auto length = size > 0 ? size - 1 : 0; // without the terminating NUL
        result = QString::fromUtf8(reinterpret_cast<const char*>(buffer.data()), length);
    }
    reg::RegCloseKey(k);
    return result;
}

bool clsm_REG::RegSave(
    const QString& Key, const QString& SubKey, const QString& Item, const QString& Data)
{
    reg::HKEY k = 0;
    if (reg::RegCreateKeyEx(rootOf(Key), SubKey, reg::KEY_WRITE, &k) != reg::ERROR_SUCCESS)
        return false;
    QByteArray bytes = Data.toUtf8();
    bytes.append('\0');
    const bool ok
        = reg::RegSetValueEx(k, Item, reg::REG_SZ,
              reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::uint32_t(bytes.size()))
        == reg::ERROR_SUCCESS;
    reg::RegCloseKey(k);
    return ok;
}

void clsm_REG::FormLoad(forms::Form& f, bool bRESIZE)
{
    const QString key = mod_ITEMS::strREGPATH + f.Name() + QStringLiteral("\\Window");
    const int sw = forms::screenWidth(), sh = forms::screenHeight();
    if (bRESIZE) {
        restore(*this, key, QStringLiteral("Window State"), f.WindowState(),
            [&](int v) { f.setWindowState(v); });
        // Any state other than normal, minimised included, is restored as maximised, and the
        // stored size and position are not applied.
        if (f.WindowState() != forms::Form::vbNormal) {
            f.setWindowState(forms::Form::vbMaximized);
            return;
        }
        restore(*this, key, QStringLiteral("Height"), f.Height(), [&](int v) { f.setHeight(v); });
        restore(*this, key, QStringLiteral("Width"), f.Width(), [&](int v) { f.setWidth(v); });
    }
    // The centre is taken from the size just restored, before the stored position is read, and
    // serves as the fallback for a position off the screen. For example, a screen width of 1000
    // and a form width of 400 give 300.
    const int cx = centred(sw, f.Width()), cy = centred(sh, f.Height());
    restore(*this, key, QStringLiteral("Left"), f.Left(), [&](int v) { f.setLeft(v); });
    restore(*this, key, QStringLiteral("Top"), f.Top(), [&](int v) { f.setTop(v); });
    if (f.Left() < 0)
        f.setLeft(cx);
    if (f.Top() < 0)
        f.setTop(cy);
    if (f.Left() + f.Width() > sw)
        f.setLeft(cx);
    if (f.Top() + f.Height() > sh)
        f.setTop(cy);
}

void clsm_REG::FormSave(forms::Form& f, bool bRESIZE)
{
    const QString root = QStringLiteral("-2147483647");
    const QString key = mod_ITEMS::strREGPATH + f.Name() + QStringLiteral("\\Window");
    auto save = [&](const char* item, int v) {
        RegSave(root, key, QString::fromLatin1(item), basic::NumberText(v));
    };
    if (bRESIZE) {
        save("Window State", f.WindowState());
        // Outside the normal state, the stored placement is left unchanged.
        if (f.WindowState() != forms::Form::vbNormal)
            return;
        save("Left", f.Left());
        save("Top", f.Top());
        save("Width", f.Width());
        save("Height", f.Height());
        return;
    }
    save("Left", f.Left());
    save("Top", f.Top());
}
