#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <string>

struct ProgramResult
{
    DWORD exitCode = 0;
    /// What it wrote to its standard output and its standard error.
    std::string output;
};

/// Runs a program to its end. Throws when it cannot be started.
ProgramResult RunProgram(String commandLine);
