#pragma once
// Whole-file reads in one sized read, and whole-file writes that a crash can never
// leave half done: the text goes to a file beside the target, which is then renamed
// over it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kiln {

// The whole file's bytes, read at once into a buffer of the file's size. Nullopt,
// with the reason in `error`, when it is missing, not a regular file or cannot be
// read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

// Creates the folder when missing. False, with the reason in `error`, when the file
// could not be written or moved into place (the old file then stays as it was).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

}  // namespace kiln
