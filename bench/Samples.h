#pragma once

#include "math/Curve2D.h"

#include <filesystem>

namespace bench {

/// The size of an A3 sheet in millimetres.
inline constexpr VQTMathVector2D kPaper{420, 297};

/// Segments of up to 5 mm, scattered over the paper. They are the same at every call.
std::vector<vqt::Segment2D> RandomSegments(int count);

/// Saves an A3 drawing of views whose generated edges are those segments, and beside it the part that they come
/// from. It takes a session of its own. Throws a `host::Failure`.
void WriteDrawing(int edges, const std::filesystem::path& file, int views = 1);

/// A path in a folder that lasts as long as the process.
std::filesystem::path ScratchFile(const std::string& name);

/// Such a drawing in that folder, written on the first request.
std::filesystem::path SampleDrawing(int edges, int views = 1);

} // namespace bench
