// What the module's own factory and module entry promise beyond a complete
// SDK's: null arguments to createInstance are refused rather than read, and an
// exit before any entry is refused rather than counted below zero. Built with
// the project's SDK fill-ins only; with a complete SDK these are the SDK's.
#include "moduletest.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST_F (ModuleTest, UnknownClassesAndInterfacesAreRefused)
{
	IPtr<IPluginFactory> factory = owned (module.factory ());
	const uint8_t unknown[16] = {1, 2, 3};
	void* object = reinterpret_cast<void*> (1);
	EXPECT_EQ (factory->createInstance (reinterpret_cast<FIDString> (unknown), IComponent::iid,
	                                    &object),
	           kNoInterface);
	EXPECT_EQ (object, nullptr);
	object = reinterpret_cast<void*> (1);
	EXPECT_EQ (factory->createInstance (reinterpret_cast<FIDString> (kProcessorCid),
	                                    reinterpret_cast<FIDString> (unknown), &object),
	           kNoInterface);
	EXPECT_EQ (object, nullptr);
	EXPECT_EQ (factory->createInstance (nullptr, IComponent::iid, &object), kInvalidArgument);
	EXPECT_EQ (factory->createInstance (reinterpret_cast<FIDString> (kProcessorCid),
	                                    IComponent::iid, nullptr),
	           kInvalidArgument);
}

TEST (ModuleEntryTest, EntryAndExitAreCounted)
{
	LoadedModule module (builtModulePath ());
	ASSERT_TRUE (module.ok ()) << module.error ();
	EXPECT_FALSE (module.exit ()); // no exit before an entry
	EXPECT_TRUE (module.entry (nullptr));
	EXPECT_TRUE (module.entry (nullptr));
	EXPECT_TRUE (module.exit ());
	EXPECT_TRUE (module.exit ());
	EXPECT_FALSE (module.exit ());
}
