# Shared set-up of scripts/run and scripts/test: install what is missing, configure and build.
# Sourced, not run. Idempotent: with every package present and nothing changed it only asks ninja.

BW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BW_PRESET="${BW_PRESET:-release}"
BW_BUILD_DIR="$BW_ROOT/build/$BW_PRESET"

# Everything the build, the tests and the off-screen renderer need, by Debian package name.
BW_PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config git
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev libbullet-extras-dev nlohmann-json3-dev libstb-dev libmeshoptimizer-dev libglm-dev
  fonts-comfortaa libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # Names in any script: FreeType reads the colour emoji font, and the Noto fonts cover what Comfortaa lacks.
  libfreetype-dev fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  # The fuzz targets are built with clang and its libFuzzer.
  clang libclang-rt-14-dev
)

# The fuzz targets (tests/fuzz), built by their own clang preset into build/fuzz.
BW_FUZZ_DIR="$BW_ROOT/build/fuzz"
# Every fuzz_NAME.cpp in tests/fuzz is a target, as its CMakeLists finds them.
BW_FUZZ_TARGETS=()
for bw_fuzz_source in "$BW_ROOT"/tests/fuzz/fuzz_*.cpp; do
  bw_fuzz_name=${bw_fuzz_source##*/fuzz_}
  BW_FUZZ_TARGETS+=("${bw_fuzz_name%.cpp}")
done
unset bw_fuzz_source bw_fuzz_name

bw_log() { printf '[brindlewick] %s\n' "$*" >&2; }

# Installs the given packages that are missing, or BW_PACKAGES without arguments.
bw_install_packages() {
  local wanted=("$@") missing=()
  [ $# -eq 0 ] && wanted=("${BW_PACKAGES[@]}")
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  bw_log "installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures `preset` into `dir` when that was not done yet, then builds there with the arguments given.
bw_build_preset() {
  local preset="$1" dir="$2"
  shift 2
  cd "$BW_ROOT"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake --preset "$preset" >&2
  fi
  bw_cmake_build "$dir" "$@"
}

# Builds a configured Ninja folder with BW_JOBS parallel jobs (all cores by default). On a shared machine,
# no new compile starts while the load is above the core count.
bw_cmake_build() {
  local dir="$1"
  shift
  cmake --build "$dir" -j "${BW_JOBS:-$(nproc)}" "$@" -- -l "$(( $(nproc) + 2 ))" >&2
}

bw_build() { bw_build_preset "$BW_PRESET" "$BW_BUILD_DIR" "$@"; }

# Fails, naming the files, when a C++ file differs from the committed .clang-format style.
bw_check_format() {
  cd "$BW_ROOT"
  local bad
  bad=$(git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | sort -u || true)
  if [ -n "$bad" ]; then
    bw_log "these files are not formatted (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i):"
    printf '  %s\n' $bad >&2
    return 1
  fi
}

bw_build_fuzz() { bw_build_preset fuzz "$BW_FUZZ_DIR" --target fuzz_all; }

# Runs every fuzz target once over each input of its committed corpus, so a crash found once stays found.
bw_fuzz_regression() {
  local target
  for target in "${BW_FUZZ_TARGETS[@]}"; do
    if ! "$BW_FUZZ_DIR/tests/fuzz/fuzz_$target" -runs=0 "$BW_ROOT/tests/fuzz/corpus/$target" >"$BW_FUZZ_DIR/$target.log" 2>&1; then
      bw_log "fuzz target $target fails on its corpus:"
      tail -n 30 "$BW_FUZZ_DIR/$target.log" >&2
      return 1
    fi
  done
  bw_log "fuzz targets pass over their corpora: ${BW_FUZZ_TARGETS[*]}"
}
