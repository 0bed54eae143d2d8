#pragma once

#include "frameworks/zbfkit/TestBase.h"

#ifdef _WIN32
#define SEASWELL_EXPORT __declspec(dllexport)
#else
#define SEASWELL_EXPORT __attribute__((visibility("default")))
#endif

// The module's only export: a new ocean test, which the host owns.
extern "C" SEASWELL_EXPORT TestHolder create_test_seaswell();
