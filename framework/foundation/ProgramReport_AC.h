// Reports a programmer's error (a resource the program itself should never have built that way)
// without troubling the user: to standard error, or to whoever replaced the reporter (tests).
#pragma once

#include <string>

using ProgramReporter_AC = void (*)(const std::string& message);

void ProgramReport_AC(const std::string& message);
// Returns the reporter it replaces; nullptr restores the standard one.
ProgramReporter_AC SetProgramReporter_AC(ProgramReporter_AC reporter);
