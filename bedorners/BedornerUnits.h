// The registering functions of the behavior, adorner and class-template units; each registers
// the classes of its unit that exist.
#pragma once

// The framework's background adorners, sizers and theme environments, then the helper
// descriptors of behaviors and adorners.
void InitUProtoRes();
void InitUBedornWnd();
void InitUActBuildWnd();
void InitUAdornWnd();
void InitUCLSSWnd();
void InitUCLSSViewWindow();
