#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brelvan::settings {

// Reads a whole file as bytes; nothing when it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces `path` with `contents` so that the file on disk is either the old one or the new
// one, never a mix: a temporary file beside the target is written, flushed to disk and then
// renamed over the target. A read-only target (no write permission) is left alone.
// Returns false when nothing was changed.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace brelvan::settings
