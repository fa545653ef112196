# The VST3 SDK as a static library built from Debian's subset, whose missing
# classes come from vst3sdk-fillins/ under the SDK's own names and paths.
set (_sdk "${DERAZID_VST3_SDK_DIR}")
set (_fill "${PROJECT_SOURCE_DIR}/vst3sdk-fillins")

add_library (vst3sdk STATIC
  ${_sdk}/base/source/baseiids.cpp
  ${_sdk}/base/source/fbuffer.cpp
  ${_sdk}/base/source/fdebug.cpp
  ${_sdk}/base/source/fobject.cpp
  ${_sdk}/base/source/fstreamer.cpp
  ${_sdk}/base/source/fstring.cpp
  ${_sdk}/base/source/updatehandler.cpp
  ${_sdk}/base/thread/source/flock.cpp
  ${_sdk}/pluginterfaces/base/conststringtable.cpp
  ${_sdk}/pluginterfaces/base/coreiids.cpp
  ${_sdk}/pluginterfaces/base/funknown.cpp
  ${_sdk}/pluginterfaces/base/ustring.cpp
  ${_sdk}/public.sdk/source/common/pluginview.cpp
  ${_sdk}/public.sdk/source/vst/vstbus.cpp
  ${_sdk}/public.sdk/source/vst/vstcomponent.cpp
  ${_sdk}/public.sdk/source/vst/vstcomponentbase.cpp
  ${_sdk}/public.sdk/source/vst/vsteditcontroller.cpp
  ${_sdk}/public.sdk/source/vst/vstinitiids.cpp
  ${_sdk}/public.sdk/source/vst/vstparameters.cpp)

# The fill-ins come first so that their headers are the ones found.
set (_sdk_includes ${_fill} ${_sdk})
# The SDK's debug checks (assertions, debug output) in debug builds only.
set (_sdk_definitions $<IF:$<CONFIG:Debug>,DEVELOPMENT=1,RELEASE=1>)
find_package (Threads REQUIRED)

target_include_directories (vst3sdk SYSTEM PUBLIC ${_sdk_includes})
target_compile_definitions (vst3sdk PUBLIC ${_sdk_definitions})
target_compile_options (vst3sdk PRIVATE -w)
target_link_libraries (vst3sdk PUBLIC Threads::Threads ${CMAKE_DL_LIBS})

# The fill-ins are the project's own code: compiled with its warnings, then
# archived with the SDK.
add_library (vst3sdk_fillins OBJECT
  ${_fill}/public.sdk/source/common/commoniids.cpp
  ${_fill}/public.sdk/source/vst/vstaudioeffect.cpp
  ${_fill}/public.sdk/source/main/pluginfactory.cpp
  ${_fill}/pluginterfaces/gui/plugviewiids.cpp)
target_include_directories (vst3sdk_fillins SYSTEM PRIVATE ${_sdk_includes})
target_compile_definitions (vst3sdk_fillins PRIVATE ${_sdk_definitions})
target_link_libraries (vst3sdk_fillins PRIVATE derazid_warnings)
target_sources (vst3sdk PRIVATE $<TARGET_OBJECTS:vst3sdk_fillins>)

# The module entry, compiled into the module itself.
add_library (vst3sdk_entry OBJECT
  ${_fill}/public.sdk/source/main/linuxmain.cpp
  ${_fill}/public.sdk/source/main/macmain.cpp)
target_link_libraries (vst3sdk_entry PRIVATE vst3sdk derazid_warnings)

# What the tests' host side takes from the SDK: its host classes and its
# memory stream. Built only for the tests.
add_library (vst3sdk_hosting STATIC EXCLUDE_FROM_ALL
  ${_sdk}/public.sdk/source/common/memorystream.cpp
  ${_sdk}/public.sdk/source/vst/hosting/hostclasses.cpp
  ${_sdk}/public.sdk/source/vst/hosting/pluginterfacesupport.cpp)
target_compile_options (vst3sdk_hosting PRIVATE -w)
target_link_libraries (vst3sdk_hosting PUBLIC vst3sdk)
