// The fixture of the tests that load the built bundle and create its classes
// through the factory, as a host does.
#pragma once

#include "classids.h"
#include "moduleloader.h"

#include "pluginterfaces/vst/ivstcomponent.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

namespace Steinberg::Vst {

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
