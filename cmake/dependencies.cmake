# Third-party libraries, each as a target lib::NAME.
find_package(PkgConfig REQUIRED)

function(import_library name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  # Their compiler flags are left out, so that one precompiled header serves every target.
  target_include_directories(lib::${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

# Double precision keeps contacts steady kilometres from the origin.
import_library(bullet bullet-float64)
import_library(curl libcurl)
import_library(enet libenet)
import_library(fmt fmt)
import_library(freetype freetype2)
import_library(gles glesv2 egl)
import_library(gtest gmock gtest)
import_library(openal openal)
import_library(pugixml pugixml)
import_library(sdl sdl2)
import_library(sodium libsodium)
import_library(stb stb)

add_library(lib::recast INTERFACE IMPORTED GLOBAL)
target_link_libraries(lib::recast INTERFACE Recast Detour DetourCrowd)
