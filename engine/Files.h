#pragma once
// Whole-file writes that a crash can never leave half done: the text goes to a file
// beside the target, which is then renamed over it.
#include <filesystem>
#include <string>
#include <string_view>

namespace kiln {

// Creates the folder when missing. False, with the reason in `error`, when the file
// could not be written or moved into place (the old file then stays as it was).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

}  // namespace kiln
