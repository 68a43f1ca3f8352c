#include "platform/render/GraphicsLibraries.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

namespace bw {

void KeepGraphicsLibrariesLoaded() {
#ifndef __EMSCRIPTEN__
    // Taking a reference that is never given back is what keeps each library; RTLD_NOLOAD loads nothing new.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace bw
