# The browser build (preset `web`, made by scripts/web): emscripten's compilers,
# the libraries scripts/web built from Debian's sources (found through
# CMAKE_FIND_ROOT_PATH), and the two programs: the page (brimful.js, .wasm and
# .data with the assets and fonts, beside index.html) and brimful-node.js, the
# same game for node, which reads the tree's own files (the solution replays).

# The default aborts on the first throw; the game catches its errors.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Static builds name their targets -static; the game links the plain names.
foreach(lib SDL2 SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

set(BRIMFUL_WEB_DIR "${CMAKE_SOURCE_DIR}/cmake/web")
set(BRIMFUL_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the DejaVu fonts packed into the page are")

function(brimful_web_programs)
  set(common -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=5242880)

  # The page. SDL built from source needs the two library functions named here,
  # or the audio never resumes and nothing is drawn.
  set(fonts "")
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf)
    if(EXISTS "${BRIMFUL_FONT_DIR}/${font}")
      # SHELL: keeps the repeated option (CMake drops repeated link options).
      list(APPEND fonts "SHELL:--preload-file ${BRIMFUL_FONT_DIR}/${font}@/usr/share/fonts/truetype/dejavu/${font}")
    endif()
  endforeach()
  target_link_options(brimful PRIVATE ${common}
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${BRIMFUL_WEB_DIR}/library-funcs.json"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV']"
    "SHELL:--pre-js ${BRIMFUL_WEB_DIR}/page.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    ${fonts})
  set_target_properties(brimful PROPERTIES SUFFIX ".js" LINK_DEPENDS "${BRIMFUL_WEB_DIR}/page.js")
  configure_file("${BRIMFUL_WEB_DIR}/index.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)

  # The same program for node, on the real file system, with the caller's environment.
  add_executable(brimful-node ${CMAKE_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(brimful-node PRIVATE brim_app)
  target_link_options(brimful-node PRIVATE ${common}
    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${BRIMFUL_WEB_DIR}/node.js")
  set_target_properties(brimful-node PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS "${BRIMFUL_WEB_DIR}/node.js")
endfunction()
