# The browser build of the game (preset "web", built by scripts/web): the page, the packaged assets and
# the settings of the browser's runtime. The models are made by the desktop build's model generator: the
# same code, natively, in a fraction of the time it would take in the browser's runtime at start-up.

set(BW_HOST_MODEL_FILE "${PROJECT_SOURCE_DIR}/build/release/assets/models/models.bwm"
    CACHE FILEPATH "The model file written by a desktop build's model generator")
set(BW_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/src/app/web")
# Worker threads made before the game starts: the save writer, the slicer, the sound preparer, the icon
# writer and the toy-card painters. A thread made later starts only when the frame returns to the
# browser, so a frame waiting for it would never end.
set(BW_WEB_THREADS 12)

set(BW_WEB_MODEL_FILE "${BW_ASSET_DIR}/models/models.bwm")
add_custom_command(
  OUTPUT "${BW_WEB_MODEL_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${BW_HOST_MODEL_FILE}" "${BW_WEB_MODEL_FILE}"
  DEPENDS "${BW_HOST_MODEL_FILE}"
  COMMENT "Packaging the models of the desktop build"
  VERBATIM)
# A page has no system fonts: what Comfortaa lacks comes from Noto Sans, packed beside it (Latin, Greek and
# Cyrillic in full, about 0.26 MB compressed per weight). The CJK and colour emoji fonts are tens of
# megabytes: in the browser those characters show as question marks.
set(BW_WEB_FONT_FILES)
foreach(font NotoSans-Regular NotoSans-Bold)
  set(font_file "${BW_ASSET_DIR}/fonts/fallback/${font}.ttf")
  configure_file("/usr/share/fonts/truetype/noto/${font}.ttf" "${font_file}" COPYONLY)
  list(APPEND BW_WEB_FONT_FILES "${font_file}")
endforeach()
add_custom_target(bw_web_assets DEPENDS "${BW_WEB_MODEL_FILE}")
add_dependencies(brindlewick bw_web_assets)

set_target_properties(brindlewick PROPERTIES
  SUFFIX ".html"
  LINK_DEPENDS "${BW_WEB_PAGE_DIR}/shell.html;${BW_WEB_PAGE_DIR}/page.js;${BW_WEB_MODEL_FILE};${BW_WEB_FONT_FILES}")
target_link_options(brindlewick PRIVATE
  -pthread
  # Our own SDL 2 (not emscripten's port, which would download it) with the helpers its audio calls.
  "SHELL:-s USE_SDL=0"
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${BW_WEB_PAGE_DIR}/sdl-helpers.json"
  "SHELL:-s MIN_WEBGL_VERSION=2"
  "SHELL:-s MAX_WEBGL_VERSION=2"
  "SHELL:-s PTHREAD_POOL_SIZE=${BW_WEB_THREADS}"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=256MB"
  "SHELL:-s MAXIMUM_MEMORY=2GB"
  "SHELL:-s ENVIRONMENT=web,worker"
  "SHELL:-s EXIT_RUNTIME=0"
  # Debian's emscripten has no HTML minifier; the page is small as it is.
  "SHELL:-s MINIFY_HTML=0"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS']"
  -lidbfs.js
  "SHELL:--shell-file ${BW_WEB_PAGE_DIR}/shell.html"
  "SHELL:--pre-js ${BW_WEB_PAGE_DIR}/page.js"
  "SHELL:--preload-file ${BW_ASSET_DIR}@${BW_RUNTIME_ASSET_DIR}")
