#pragma once

namespace bw {

// How far pictures of one camera taken beside the frame have come (RenderBackend::DrawCameraTargets).
enum class SnapshotProgress { Failed, Pending, Drawn };

}  // namespace bw
