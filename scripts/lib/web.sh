# Shared set-up of scripts/web and the browser test: Debian's emscripten, the libraries it has no port of
# here (compiled from Debian source packages), and the build into build/web. Sourced after setup.sh.
# Nothing is fetched at build time: every source comes from the Debian archive, once, into build/web-deps.

shopt -s inherit_errexit  # a failed step inside $(...) stops the script too

BW_WEB_BUILD_DIR="$BW_ROOT/build/web"
BW_WEB_DEPS_DIR="$BW_ROOT/build/web-deps"
# Where the browser libraries are installed: headers, static libraries, CMake and pkg-config files.
BW_WEB_SYSROOT="$BW_WEB_DEPS_DIR/sysroot"

# The libraries compiled for the browser, as Debian source package=version: the one place they are pinned.
BW_WEB_SOURCES=(
  libsdl2=2.26.5+dfsg-1
  bullet=3.24+dfsg-2
  meshoptimizer=0.18+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
)

BW_WEB_PACKAGES=(emscripten dpkg-dev)
# Emscripten's JavaScript tools need Debian's node modules (acorn), which a node from elsewhere misses.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Threads in the browser: every object file, ours and the libraries', is built for shared memory.
BW_WEB_CFLAGS="-pthread"

bw_web_install_packages() {
  bw_install_packages "${BW_WEB_PACKAGES[@]}"
}

# A deb-src entry beside each deb entry of the machine's own sources, so `apt-get source` finds the
# pinned versions in the archive the machine already trusts.
bw_web_add_source_entries() {
  local list=/etc/apt/sources.list.d/brindlewick-src.sources
  [ -f "$list" ] && return 0
  if apt-get source --print-uris -qq "${BW_WEB_SOURCES[0]}" >/dev/null 2>&1; then return 0; fi
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  bw_log "adding source package entries: $list"
  {
    echo "# Source packages that scripts/web compiles for the browser."
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
    else
      grep -h '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' |
        awk '{ print "Types: deb-src\nURIs: " $2 "\nSuites: " $3 "\nComponents: main\n" }'
    fi
  } | "${sudo[@]}" tee "$list" >/dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
}

# Unpacks a pinned source package into build/web-deps/src/NAME (once) and prints that folder.
bw_web_source() {
  local pin="$1" name="${1%%=*}"
  local dir="$BW_WEB_DEPS_DIR/src/$name"
  if [ ! -f "$dir/.unpacked-${pin#*=}" ]; then
    rm -rf "$dir" "$BW_WEB_DEPS_DIR/download/$name"
    mkdir -p "$BW_WEB_DEPS_DIR/download/$name" "$BW_WEB_DEPS_DIR/src"
    (cd "$BW_WEB_DEPS_DIR/download/$name" && apt-get source --download-only -q "$pin" >&2)
    (cd "$BW_WEB_DEPS_DIR/download/$name" && dpkg-source --no-check -x ./*.dsc "$dir" >&2)
    touch "$dir/.unpacked-${pin#*=}"
  fi
  printf '%s\n' "$dir"
}

# Configures, builds and installs one CMake project into the sysroot (once per pinned version).
bw_web_cmake_install() {
  local pin="$1"
  shift
  local name="${pin%%=*}"
  local stamp="$BW_WEB_SYSROOT/.installed-$name-${pin#*=}"
  [ -f "$stamp" ] && return 0
  local src
  src=$(bw_web_source "$pin")
  bw_log "building $pin for the browser"
  emcmake cmake -S "$src" -B "$BW_WEB_DEPS_DIR/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$BW_WEB_SYSROOT" -DCMAKE_C_FLAGS="$BW_WEB_CFLAGS" \
    -DCMAKE_CXX_FLAGS="$BW_WEB_CFLAGS" "$@" >&2
  bw_cmake_build "$BW_WEB_DEPS_DIR/build/$name"
  cmake --install "$BW_WEB_DEPS_DIR/build/$name" >&2
  touch "$stamp"
}

# Header-only libraries come from their Debian packages, as in the desktop build; GL ES 3 is the
# browser's WebGL 2, which emscripten provides, so its pkg-config entries only name it.
bw_web_header_libraries() {
  local root="$BW_WEB_SYSROOT"
  mkdir -p "$root/include" "$root/share/cmake" "$root/lib/pkgconfig"
  cp -a /usr/include/nlohmann /usr/include/glm /usr/include/stb "$root/include/"
  cp -a /usr/share/cmake/nlohmann_json /usr/share/cmake/glm "$root/share/cmake/"
  local pc
  for pc in "stb:single-file image and font libraries:-I\${prefix}/include/stb" "glesv2:WebGL 2 as GL ES 3:" \
    "egl:EGL of the browser canvas:"; do
    IFS=: read -r name description cflags <<<"$pc"
    printf 'prefix=%s\n\nName: %s\nDescription: %s\nVersion: 0\nLibs:\nCflags: %s\n' \
      "$root" "$name" "$description" "$cflags" >"$root/lib/pkgconfig/$name.pc"
  done
}

bw_web_libraries() {
  bw_web_add_source_entries
  bw_web_header_libraries
  local pin
  for pin in "${BW_WEB_SOURCES[@]}"; do
    case "${pin%%=*}" in
      libsdl2)
        bw_web_cmake_install "$pin" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON ;;
      bullet)
        bw_web_cmake_install "$pin" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_SHARED_LIBS=OFF -DBUILD_EXTRAS=OFF \
          -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
          -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_EGL=OFF \
          -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON ;;
      meshoptimizer)
        bw_web_cmake_install "$pin" -DMESHOPT_BUILD_DEMO=OFF -DMESHOPT_BUILD_GLTFPACK=OFF \
          -DMESHOPT_BUILD_SHARED_LIBS=OFF ;;
      freetype)
        # The game's outline fonts need none of the libraries FreeType can use (its own zlib copy reads
        # gzipped fonts); PNG is for the colour emoji, which the browser build does not ship.
        bw_web_cmake_install "$pin" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
          -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
      *)
        bw_log "no recipe for $pin"
        return 1 ;;
    esac
  done
}

# The models come from the desktop build's generator (built and run natively, only when they change),
# then the game is built for the browser into build/web.
bw_web_build() {
  bw_build --target bw_model_assets
  cd "$BW_ROOT"
  if [ ! -f "$BW_WEB_BUILD_DIR/build.ninja" ]; then
    cmake --preset web -DBW_HOST_MODEL_FILE="$BW_BUILD_DIR/assets/models/models.bwm" >&2
  fi
  bw_cmake_build "$BW_WEB_BUILD_DIR" "$@"
}

# The browser test: Debian's chromium, and playwright-core from npm (pinned by tests/web's lockfile) to
# drive it; nothing else is downloaded (playwright's own browsers never are).
bw_web_test() {
  bw_install_packages chromium
  command -v npm >/dev/null || bw_install_packages npm
  local dir="$BW_ROOT/build/web-test"
  mkdir -p "$dir"
  if ! cmp -s "$BW_ROOT/tests/web/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
    cp "$BW_ROOT/tests/web/package.json" "$BW_ROOT/tests/web/package-lock.json" "$dir/"
    (cd "$dir" && npm ci --no-audit --no-fund >&2)
  fi
  cd "$BW_ROOT"
  node --test tests/web/
}
