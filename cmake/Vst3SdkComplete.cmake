# A complete VST3 SDK, built as plug-ins built on it usually are: through the
# SDK's own CMake, whose libraries are taken by name. No list of one
# release's files lives here, so older and newer releases build alike.

# What the SDK would add and this project does not use. Releases have named
# these switches differently; each name is set, whichever the SDK reads.
# The GUI toolkit is always the project's own (vstgui-standin/ with the
# changes in source/gui/), never the SDK's.
foreach (switch IN ITEMS
         SMTG_ADD_VSTGUI SMTG_ENABLE_VSTGUI_SUPPORT
         SMTG_ADD_VST3_PLUGINS_SAMPLES SMTG_ENABLE_VST3_PLUGIN_EXAMPLES
         SMTG_ADD_VST3_HOSTING_SAMPLES SMTG_ENABLE_VST3_HOSTING_EXAMPLES
         SMTG_ADD_VST3_UTILITIES SMTG_RUN_VST_VALIDATOR SMTG_CREATE_PLUGIN_LINK)
  set (${switch} OFF CACHE INTERNAL "Not used by this project")
endforeach ()

# GCC's <stdatomic.h> is C only before GCC 13, yet an include check finds it;
# without it the SDK counts references with the compiler's own atomics.
set (SMTG_USE_STDATOMIC_H OFF CACHE BOOL "The SDK counts references through <stdatomic.h>")

# The SDK's targets are built only where the project links them, without
# warnings (they are the SDK's to mend), and their headers are system headers
# to the project: its fatal warnings stay its own.
set (_flags "${CMAKE_CXX_FLAGS}")
string (APPEND CMAKE_CXX_FLAGS " -w")
add_subdirectory ("${DERAZID_VST3_SDK_DIR}" "${CMAKE_BINARY_DIR}/vst3sdk"
                  EXCLUDE_FROM_ALL SYSTEM)
set (CMAKE_CXX_FLAGS "${_flags}")

# sdk brings the processor and controller bases, the factory and, through
# base, the SDK's DEVELOPMENT or RELEASE switch for the build type.
add_library (vst3sdk INTERFACE)
target_link_libraries (vst3sdk INTERFACE sdk)

# The SDK's module entry, compiled into the module; its warnings are the SDK's.
add_library (vst3sdk_entry OBJECT
  "${DERAZID_VST3_SDK_DIR}/public.sdk/source/main/linuxmain.cpp")
target_compile_options (vst3sdk_entry PRIVATE -w)
target_link_libraries (vst3sdk_entry PRIVATE vst3sdk)

# The tests' host side: the SDK's hosting library, and its memory stream,
# which no SDK library holds (its own validator compiles it the same way).
add_library (vst3sdk_hosting STATIC EXCLUDE_FROM_ALL
  "${DERAZID_VST3_SDK_DIR}/public.sdk/source/common/memorystream.cpp")
target_compile_options (vst3sdk_hosting PRIVATE -w)
target_link_libraries (vst3sdk_hosting PUBLIC sdk_hosting vst3sdk)
