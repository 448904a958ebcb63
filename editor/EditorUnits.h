// The registering functions of the editing windows' units. Each registers the classes of its
// unit that exist.
#pragma once

void InitDirectEditText();
void InitUMeasWnd();
void InitUPalettes();  // also forgets the tool palette
void InitUDecompose();
void InitUDisplayWnd();
void InitUWSWnd();
void InitUHierWnd();
// Registers, under the class names of the resource's windows whose own classes are not there
// yet, a display window that is only titled after the resource; a name already registered keeps
// its class. Called after every unit has registered its classes.
void RegisterDisplayWindowShells();
