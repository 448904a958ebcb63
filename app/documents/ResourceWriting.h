// Writing one resource into another open resource file. Each call makes the given file current
// for its time and makes the previous current file current again, also when it fails; Resource
// Manager errors are raised.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

// Takes out (and disposes of) what the current file holds at (type, id), unless that is the
// handle itself: then true, and nothing changes.
bool RemoveExisting(Handle h, ResType type, ResID id);
// Marks the resource changed, writes it into its file and releases its handle; each Resource
// Manager error is raised.
void WriteAndReleaseResource(Handle h);
// A copy of the handle (default attributes) as (type, id, name) of the file, replacing what the
// file held there. Nothing happens when the file already holds (type, id) as this very handle.
// The copy says its bytes are compressed when they are: when the handle is a resource marked so,
// or `storedAttributes` (the attributes of the resource whose bytes h copies; negative: h's own)
// are; its other attributes are the defaults.
void WriteHandleToFile(SInt16 refNum, Handle h, ResType type, ResID id, const CStr255_AC& name,
                       SInt16 storedAttributes = -1);
// The resource handle itself moves to the file as (type, id, name) with the attributes; it no
// longer belongs to its source file afterwards. Nothing happens when the file already holds
// (type, id) as this very handle.
void WriteRsrcHandleToFile(SInt16 refNum, Handle h, ResType type, ResID id, const CStr255_AC& name, SInt16 attributes);
// A copy of the handle's bytes as (type, id, name) of the file with the attributes, replacing
// what the file held there; the handle stays with whoever holds it, so closing either file can
// never free the other's memory.
void WriteRsrcCopyToFile(SInt16 refNum, Handle h, ResType type, ResID id, const CStr255_AC& name, SInt16 attributes);
// A copy of (type, id) of the source file alone, with its name and attributes, into the
// destination; the source's handle stays its own. A missing resource is the out-of-memory error.
void CopyResourceToFile(SInt16 fromRefNum, ResType type, ResID id, SInt16 toRefNum);
