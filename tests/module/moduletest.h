// The fixture of the tests that load the built bundle and create its classes
// through the factory, as a host does.
#pragma once

#include "moduleloader.h"

#include "pluginterfaces/vst/ivstcomponent.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Steinberg::Vst {

inline const uint8_t kProcessorCid[16] = {0x8F, 0x43, 0xB8, 0xB5, 0xD0, 0xCC, 0x4F, 0x9F,
                                          0x8C, 0x77, 0xB2, 0xE5, 0xB0, 0x8C, 0x60, 0x35};
inline const uint8_t kControllerCid[16] = {0x11, 0x00, 0x25, 0x6F, 0x4E, 0x20, 0x4D, 0xB1,
                                           0x99, 0x9D, 0x57, 0x11, 0xA7, 0xBF, 0xE2, 0x07};

class ModuleTest : public ::testing::Test
{
protected:
	void SetUp () override
	{
		ASSERT_TRUE (module.ok ()) << module.error ();
		ASSERT_TRUE (module.enter ());
	}

	// A processor created through the factory, initialized by a host
	// context; released by the caller.
	IComponent* createProcessor (IPluginFactory* factory)
	{
		IComponent* component = nullptr;
		EXPECT_EQ (factory->createInstance (reinterpret_cast<FIDString> (kProcessorCid),
		                                    IComponent::iid, reinterpret_cast<void**> (&component)),
		           kResultOk);
		if (component)
		{
			EXPECT_EQ (component->initialize (host), kResultOk);
		}
		return component;
	}

	LoadedModule module {builtModulePath ()};
	HostApplication hostApplication; // not reference counted: lives as long as the test
	FUnknown* host = &hostApplication;
};

} // namespace Steinberg::Vst
