// 'STR ' (one length-prefixed string) and 'STR#' (a 16-bit count and that many length-prefixed
// strings). Encoding takes UTF-8 source texts; decoding gives the Mac Roman bytes back and
// refuses bytes that do not hold what their counts say.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"

std::vector<UInt8> EncodeStringResource(std::string_view utf8);
std::vector<UInt8> EncodeStringList(const std::vector<std::string>& utf8Items);

std::optional<std::string> DecodeStringResource(std::span<const UInt8> data);
// A count larger than the strings present, or a negative count, is malformed.
std::optional<std::vector<std::string>> DecodeStringList(std::span<const UInt8> data);
