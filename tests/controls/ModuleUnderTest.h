#pragma once
// The real control library as the tests load it: the built module beside the test programs.
#include "support/BuildFolder.h"

inline QString moduleUnderTest() { return buildfolder::file(QStringLiteral("libcvocxctrls.so")); }
