# The render sample's scene, shared with the render tests and benchmarks: defined whenever one
# of them is built, so neither needs the samples switched on.
add_library(render_demo STATIC ${CMAKE_CURRENT_LIST_DIR}/RenderDemo.cpp)
target_include_directories(render_demo PUBLIC ${PROJECT_SOURCE_DIR}/samples)
target_link_libraries(render_demo PUBLIC engine_render)
plumbix_warnings(render_demo)
