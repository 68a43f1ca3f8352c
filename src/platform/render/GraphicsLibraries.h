#pragma once

namespace bw {

// Keeps every library loaded now (the GL driver among them) loaded until the process ends. Call once a
// context exists. Closing a context would otherwise unload the driver: reloading it for the next context
// costs time, and what only the driver's globals pointed to would be reported as leaked.
// A browser page has no libraries to keep.
void KeepGraphicsLibrariesLoaded();

}  // namespace bw
