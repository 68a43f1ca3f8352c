# Runs the layer check on one edge: cmake -DORDER=a,b,c -DLAYER=x -DUSES=y -P CheckUses.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Layers.cmake)
string(REPLACE "," ";" order "${ORDER}")
bw_check_layer_uses(${LAYER} "${order}" ${USES})
message(STATUS "layer '${LAYER}' may use '${USES}'")
