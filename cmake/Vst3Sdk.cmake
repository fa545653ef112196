# The VST3 SDK. By default it is built from the SDK subset that Debian's
# juce-modules-source-data installs, completed by the classes in
# vst3sdk-fillins/. DERAZID_FULL_SDK points the build at a complete SDK
# checkout instead, which builds its own libraries through its own CMake.
#
# Either way the project's code links the target vst3sdk, the module links
# the module entry vst3sdk_entry, and the tests' host side vst3sdk_hosting.
set (DERAZID_VST3_SDK_DIR
     "/usr/share/juce/modules/juce_audio_processors/format_types/VST3_SDK"
     CACHE PATH "Root of the VST3 SDK (pluginterfaces/, base/, public.sdk/)")
option (DERAZID_FULL_SDK "DERAZID_VST3_SDK_DIR is a complete SDK, not the Debian subset" OFF)

if (NOT EXISTS "${DERAZID_VST3_SDK_DIR}/pluginterfaces/base/funknown.h")
  message (FATAL_ERROR
           "VST3 SDK not found in ${DERAZID_VST3_SDK_DIR}; "
           "install juce-modules-source-data or set DERAZID_VST3_SDK_DIR")
endif ()

if (DERAZID_FULL_SDK)
  include (cmake/Vst3SdkComplete.cmake)
else ()
  include (cmake/Vst3SdkSubset.cmake)
endif ()
