#include "app/IconCapture.h"

#include "app/GameApp.h"

namespace bw {

bool IconCapture::RenderCameraTarget(Texture& target) { return App->RenderCameraTarget(target); }

}  // namespace bw
