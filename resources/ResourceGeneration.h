// What making the application's resources needs: every class a 'View' resource names
// registered (the framework's, and stand-ins for classes other parts of the system define
// later) and a view server to write them. The generator and the tests make one for the time
// they build resources.
#pragma once

#include <vector>

#include "framework/toolbox/MacTypes.h"

class TViewServer;

class CResourceGeneration {
public:
    CResourceGeneration();   // registers the classes; makes a view server when none is current
    ~CResourceGeneration();  // deletes the view server it made
    CResourceGeneration(const CResourceGeneration&) = delete;
    CResourceGeneration& operator=(const CResourceGeneration&) = delete;

    // The class names a stand-in was registered for in this process (the real class is missing).
    const std::vector<const char*>& StandIns() const { return fStandIns; }

private:
    TViewServer* fServer = nullptr;  // owned when this object made it; it is the current server
    std::vector<const char*> fStandIns;
};

// The application's resource file, as the generator writes it.
std::vector<UInt8> GenerateApplicationResourceFork();
