#pragma once
// PNG files of surfaces: snapshots are written with it, and tests read them back.
#include <filesystem>

#include "Engine/Render/Surface.h"
#include "Engine/Serialization/Result.h"

namespace engine {

// An error names the file.
Result<void> WritePng(const Surface& surface, const std::filesystem::path& path);
Result<Surface> ReadPng(const std::filesystem::path& path);

}  // namespace engine
