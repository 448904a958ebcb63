#include "resources/ResourceGeneration.h"

#include "resources/ResourceFileBuilder.h"
#include "resources/StandInViews.h"
#include "resources/contents/ApplicationResources.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/views/ViewServer.h"

namespace {
// Once per process, and the names the stand-ins take stay theirs: the system's own registering
// functions belong before the stand-ins, as the parts that define those classes arrive.
std::vector<const char*> RegisterOnce() {
    static const std::vector<const char*> standIns = [] {
        // Every class of the framework, as the application registers them at start (the
        // multilingual text view and the sizers included).
        RegisterAllFrameworkClassesForTools();
        RegisterApplicationWindowClasses();
        return RegisterStandInViews();
    }();
    return standIns;
}
}  // namespace

CResourceGeneration::CResourceGeneration() : fStandIns(RegisterOnce()) {
    if (!TViewServer::GetViewServer()) fServer = new TViewServer;
}

CResourceGeneration::~CResourceGeneration() {
    if (fServer && TViewServer::GetViewServer() == fServer) delete fServer;
}

std::vector<UInt8> GenerateApplicationResourceFork() {
    CResourceGeneration generation;
    CResourceFileBuilder file;
    AddApplicationResources(file);
    return file.WriteFork();
}
