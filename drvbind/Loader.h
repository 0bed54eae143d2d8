#pragma once

// Loads the CUDA driver library and fills the pointers of EntryPoints.h. It never calls the driver itself, and frees
// the library when the module unloads. For one thread only.

#include <string>

// Returns 0 when a library is loaded, also from before, and 500 when it does not load or lacks part of set 3.0.
// A path replaces the default, "nvcuda.dll". What was found goes to standard output.
int drvbindInit(const std::string* libraryPath = nullptr, std::string* loadedFrom = nullptr);

// The pointers and the levels keep their values, so none may be called afterwards.
void drvbindFree();

bool drvbindIsLoaded();

// Set 3.0 does not hold all that the system calls. The name of the first such entry point that is null, or null.
const char* drvbindMissingEntryPoint();

// The highest complete sets, as major * 1000 + minor * 10; 0 for none.
int drvbindFunctionSetLevel();
int drvbindGLFunctionSetLevel();
void drvbindFunctionSetVersion(int* major, int* minor);
void drvbindGLFunctionSetVersion(int* major, int* minor);

unsigned levelMajor(unsigned level);
unsigned levelMinor(unsigned level);

void drvbindPrintFunctionTable();
void drvbindPrintBoundFunctions();
