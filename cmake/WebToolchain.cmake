# The browser build (scripts/web): emscripten's toolchain, with every library found in our own sysroot of
# browser libraries (build/web-deps/sysroot) and never in the machine's /usr.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(BW_WEB_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/sysroot" CACHE PATH "Libraries built for the browser")
# Ahead of emscripten's own sysroot, whose SDL2 entry would ask for its network port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${BW_WEB_SYSROOT}")
# pkg-config reads only the sysroot's files: a desktop .pc would add /usr/include to a browser build.
set(ENV{PKG_CONFIG_LIBDIR} "${BW_WEB_SYSROOT}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Threads need shared memory, so every object file is built for it. The compat folder fills in what
# emscripten's older C++ library lacks.
set(CMAKE_C_FLAGS_INIT "-pthread")
set(CMAKE_CXX_FLAGS_INIT "-pthread -isystem ${CMAKE_CURRENT_LIST_DIR}/web-compat -Wno-deprecated-experimental-coroutine")
