// Readable text for the resource formats the application's resources use, for rsrcdump --show
// and for reviewing a generated file: strings, menus, menu bars, dialogs, alerts, text styles,
// patterns and helper lists. UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "framework/toolbox/MacTypes.h"

// nullopt for a type it does not describe; a line saying so for data it cannot decode, and for
// compressed data of any type.
std::optional<std::string> DescribeResource(ResType type, std::span<const UInt8> data);
// Data in the compressed-resource form (its signature, header length and a known header
// version), which only a decompressor of the 'dcmp' it names can read.
bool IsCompressedResource(std::span<const UInt8> data);
// Sixteen bytes a line, offset, hex and Mac Roman characters; for any other type.
std::string HexDump(std::span<const UInt8> data);
