// The registering functions of the behavior, adorner and class-template units; each registers
// the classes of its unit that exist.
#pragma once

#include "bedorners/ActBuildWind.h"
#include "bedorners/AdornWnd.h"
#include "bedorners/CLSSViewWindow.h"

// The helpers of the framework's behaviors and adorners, then the framework's background
// adorners, sizers and theme environments.
void InitUProtoRes();
void InitUBedornWnd();
void InitUCLSSWnd();
