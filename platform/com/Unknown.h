#pragma once
// Reference-counted objects behind abstract interfaces: the shape every object that crosses a
// library boundary has. Objects are released through the interface, so they are always freed by
// the code that made them.
#include "platform/com/Guid.h"
#include "platform/com/Result.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace com {

struct IUnknown {
    static constexpr Guid iid = guid("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(const Guid& iid, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// Creates the instances of one class.
struct IClassFactory : IUnknown {
    static constexpr Guid iid = guid("{00000001-0000-0000-C000-000000000046}");
    // outer must be null: no class of ours can be aggregated (CLASS_E_NOAGGREGATION).
    virtual HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** out) = 0;
    // Keeps the server loaded while locked.
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// Owns one reference to an interface.
template <class T> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(T* p)
        : p(p)
    {
        if (p)
            p->AddRef();
    }
    ComPtr(const ComPtr& o)
        : ComPtr(o.p)
    {
    }
    ComPtr(ComPtr&& o) noexcept
        : p(std::exchange(o.p, nullptr))
    {
    }
    ComPtr& operator=(ComPtr o) noexcept
    {
        std::swap(p, o.p);
        return *this;
    }
    ~ComPtr() { reset(); }

    // Takes over a reference that the caller already holds.
    static ComPtr adopt(T* p)
    {
        ComPtr c;
        c.p = p;
        return c;
    }
    void reset()
    {
        if (T* old = std::exchange(p, nullptr))
            old->Release();
    }
    T* get() const { return p; }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
    // For out parameters: releases what is held and hands out the slot.
    void** put()
    {
        reset();
        return reinterpret_cast<void**>(&p);
    }
    template <class U> ComPtr<U> query() const
    {
        ComPtr<U> u;
        if (p)
            p->QueryInterface(U::iid, u.put());
        return u;
    }
    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p == b.p; }

private:
    T* p = nullptr;
};

// Reference counting for an implementation; the last Release deletes it.
template <class... Interfaces> class RefCounted : public Interfaces... {
public:
    std::uint32_t AddRef() override { return ++refs; }
    std::uint32_t Release() override
    {
        const std::uint32_t left = --refs;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~RefCounted() = default;

private:
    std::atomic<std::uint32_t> refs { 1 };
};

// Answers QueryInterface for IUnknown and the listed interfaces of obj.
template <class First, class... Rest, class Obj>
HRESULT queryInterfaces(Obj* obj, const Guid& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::iid)
        *out = static_cast<IUnknown*>(static_cast<First*>(obj));
    else if (iid == First::iid)
        *out = static_cast<First*>(obj);
    else
        (void)((iid == Rest::iid ? (*out = static_cast<Rest*>(obj), true) : false) || ...);
    if (!*out)
        return E_NOINTERFACE;
    obj->AddRef();
    return S_OK;
}

} // namespace com
