/*
 * Defines the signed 32-bit result type and the named codes of the component layer, with SUCCEEDED
 * and FAILED deciding by sign alone.
 */
#pragma once
// Result codes of the component layer, with their usual values. Success codes are >= 0.
#include <cstdint>

namespace com {

using HRESULT = std::int32_t;

// A sign test only: S_FALSE (1) succeeds just like S_OK, so a caller that must tell them apart
// compares with S_OK.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
// Each error code is written as an unsigned pattern with its top bit set, and converting it to
// int32 makes it negative, so FAILED holds for every error code listed here.
inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001u);
// queryInterfaces returns this when the asked id matches none of the listed interfaces.
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
// queryInterfaces and the property bag's Read return this for a null out pointer.
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
// The property bag's Read returns this for a missing key, and its Write for an empty name or a
// by-reference value.
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
// The comment on IClassFactory::CreateInstance names this code for a non-null outer object.
inline constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111u);
inline constexpr HRESULT REGDB_E_WRITEREGDB = HRESULT(0x80040151u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154u);
inline constexpr HRESULT SELFREG_E_TYPELIB = HRESULT(0x80040200u);
inline constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201u);
inline constexpr HRESULT CO_E_CLASSSTRING = HRESULT(0x800401F3u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = HRESULT(0x800401F8u);
inline constexpr HRESULT CO_E_ERRORINDLL = HRESULT(0x800401F9u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006u);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000Eu);
inline constexpr HRESULT CTL_E_SETNOTSUPPORTED = HRESULT(0x800A017Eu);
inline constexpr HRESULT CTL_E_GETNOTSUPPORTED = HRESULT(0x800A018Au);

} // namespace com
