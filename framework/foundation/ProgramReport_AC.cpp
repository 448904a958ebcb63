/*
 * Sends program reports through one replaceable function pointer, which starts out printing each
 * message as a line on standard error.
 */
#include "framework/foundation/ProgramReport_AC.h"

#include <cstdio>

namespace {
void ReportToStandardError(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }
ProgramReporter_AC pReporter = &ReportToStandardError;
}  // namespace

void ProgramReport_AC(const std::string& message) { pReporter(message); }

ProgramReporter_AC SetProgramReporter_AC(ProgramReporter_AC reporter) {
    ProgramReporter_AC previous = pReporter;
    // A null reporter restores standard-error output; the previous one is returned so the caller
    // can reinstall it.
    pReporter = reporter ? reporter : &ReportToStandardError;
    return previous;
}
