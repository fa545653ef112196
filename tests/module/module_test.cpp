// Drives the built bundle as a Linux VST3 host does: through dlopen, the
// module's exports and the VST3 interfaces only.
#include "moduletest.h"
#include "streams.h"
#include "texts.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST_F (ModuleTest, FactoryIsSharedUntilTheLastRelease)
{
	// Each factory() call hands out the same object with one more reference while any reference is
	// held.
	IPluginFactory* first = module.factory ();
	IPluginFactory* second = module.factory ();
	ASSERT_NE (first, nullptr);
	EXPECT_EQ (first, second);
	// addRef returns the new count: the two from factory() plus this one make 3.
	EXPECT_EQ (first->addRef (), 3u); // two handed out, plus this one
	EXPECT_EQ (first->release (), 2u);
	EXPECT_EQ (second->release (), 1u);
	// The count reaches zero here, so the next factory() call must return a factory holding one
	// reference.
	EXPECT_EQ (first->release (), 0u);

	IPluginFactory* fresh = module.factory ();
	ASSERT_NE (fresh, nullptr);
	EXPECT_EQ (fresh->addRef (), 2u); // a new factory with one reference
	fresh->release ();
	PFactoryInfo info {};
	ASSERT_EQ (fresh->getFactoryInfo (&info), kResultOk);
	EXPECT_EQ (info.flags, 16);
	EXPECT_STREQ (info.vendor, "Derazid Audio");
	// The email begins with the mailto: scheme; the url just has to be non-empty.
	EXPECT_EQ (std::strncmp (info.email, "mailto:", 7), 0);
	EXPECT_GT (std::strlen (info.url), 0u);
	EXPECT_GE (fresh->countClasses (), 1);
	// Balances the reference from factory() above.
	fresh->release ();
}

TEST_F (ModuleTest, ProcessorClassRecord)
{
	// owned takes over the reference factory() returned, so the IPtr releases it at the end of the
	// test.
	IPtr<IPluginFactory> factory = owned (module.factory ());
	// Queried from the factory; the two extended records come only through these interfaces.
	FUnknownPtr<IPluginFactory2> factory2 (factory);
	FUnknownPtr<IPluginFactory3> factory3 (factory);
	ASSERT_TRUE (factory2);
	ASSERT_TRUE (factory3);

	PClassInfo2 info {};
	ASSERT_EQ (factory2->getClassInfo2 (0, &info), kResultOk);
	EXPECT_EQ (std::memcmp (info.cid, kProcessorCid, 16), 0);
	EXPECT_EQ (info.cardinality, 0x7FFFFFFF);
	EXPECT_STREQ (info.category, "Audio Module Class");
	EXPECT_STREQ (info.name, "za Derazid");
	EXPECT_EQ (info.classFlags, 1u);
	EXPECT_STREQ (info.subCategories, "Fx|Modulation");
	EXPECT_STREQ (info.vendor, "");
	EXPECT_STREQ (info.version, "3.1.0.1");
	EXPECT_STREQ (info.sdkVersion, "VST 3.7.3");

	// The wide record must carry the same class as the narrow one, its names compared after
	// conversion by toAscii.
	PClassInfoW wide {};
	ASSERT_EQ (factory3->getClassInfoUnicode (0, &wide), kResultOk);
	EXPECT_EQ (std::memcmp (wide.cid, kProcessorCid, 16), 0);
	EXPECT_EQ (toAscii (wide.name), "za Derazid");
	EXPECT_EQ (toAscii (wide.version), "3.1.0.1");
	EXPECT_EQ (toAscii (wide.sdkVersion), "VST 3.7.3");
	EXPECT_EQ (toAscii (wide.vendor), "");
	EXPECT_STREQ (wide.subCategories, "Fx|Modulation");
	EXPECT_EQ (wide.classFlags, 1u);

	PClassInfo plain {};
	ASSERT_EQ (factory->getClassInfo (0, &plain), kResultOk);
	EXPECT_STREQ (plain.name, "za Derazid");
	// Indices past the last class and negative ones are both refused.
	EXPECT_EQ (factory->getClassInfo (99, &plain), kInvalidArgument);
	EXPECT_EQ (factory->getClassInfo (-1, &plain), kInvalidArgument);
}

TEST_F (ModuleTest, CreatesIndependentProcessorsThatNameTheirController)
{
	IPtr<IPluginFactory> factory = owned (module.factory ());
	// Each processor comes initialized from createProcessor; owned takes its single reference.
	IPtr<IComponent> a = owned (createProcessor (factory));
	IPtr<IComponent> b = owned (createProcessor (factory));
	ASSERT_TRUE (a && b);
	EXPECT_NE (a.get (), b.get ());

	TUID controller {};
	ASSERT_EQ (a->getControllerClassId (controller), kResultTrue);
	EXPECT_EQ (std::memcmp (controller, kControllerCid, 16), 0);

	BusInfo info {};
	ASSERT_EQ (a->getBusInfo (kAudio, kInput, 0, info), kResultTrue);
	EXPECT_EQ (toAscii (info.name), "AudioInput");
	ASSERT_EQ (a->getBusInfo (kAudio, kOutput, 0, info), kResultTrue);
	EXPECT_EQ (toAscii (info.name), "AudioOutput");
	EXPECT_EQ (a->getBusCount (kEvent, kInput), 0);

	// A state given to one does not reach the other.
	Bytes record (72, 0);
	// One byte set in an otherwise zero 72-byte record, inside the first float64 value.
	record[8 + 7] = 0x3F; // level 0.0078125
	ASSERT_EQ (a->setState (streamOf (record)), kResultOk);
	auto fromA = owned (new MemoryStream);
	auto fromB = owned (new MemoryStream);
	ASSERT_EQ (a->getState (fromA), kResultOk);
	ASSERT_EQ (b->getState (fromB), kResultOk);
	EXPECT_EQ (bytesOf (*fromA), record);
	// The second processor keeps its own record, still 72 bytes long.
	EXPECT_NE (bytesOf (*fromB), record);
	EXPECT_EQ (fromB->getSize (), 72);

	// Terminated before the IPtrs release them at the end of the test.
	a->terminate ();
	b->terminate ();
}

TEST_F (ModuleTest, ProcessorNegotiatesAndActivatesLikeAHostAsks)
{
	IPtr<IPluginFactory> factory = owned (module.factory ());
	IPtr<IComponent> component = owned (createProcessor (factory));
	ASSERT_TRUE (component);
	FUnknownPtr<IAudioProcessor> processor (component);
	ASSERT_TRUE (processor);

	SpeakerArrangement stereo = SpeakerArr::kStereo;
	SpeakerArrangement mono = SpeakerArr::kMono;
	EXPECT_EQ (processor->setBusArrangements (&stereo, 1, &stereo, 1), kResultTrue);
	// Only stereo in and out is accepted; mono is refused with kResultFalse.
	EXPECT_EQ (processor->setBusArrangements (&mono, 1, &mono, 1), kResultFalse);
	EXPECT_EQ (processor->canProcessSampleSize (kSample64), kResultTrue);
	// 2 is neither kSample32 nor kSample64 and is refused.
	EXPECT_EQ (processor->canProcessSampleSize (2), kResultFalse);

	// Each rate, from 8 kHz to 384 kHz, is set up while inactive, then activated and deactivated
	// once.
	for (double rate : {8000.0, 44100.0, 96000.0, 384000.0})
	{
		ProcessSetup setup {kRealtime, kSample64, 4096, rate};
		EXPECT_EQ (processor->setupProcessing (setup), kResultOk) << rate;
		EXPECT_EQ (component->setActive (true), kResultOk) << rate;
		EXPECT_EQ (component->setActive (false), kResultOk) << rate;
	}
	ProcessSetup broken {kRealtime, kSample32, 512, 0.0};
	// A zero sample rate is refused as an invalid argument.
	EXPECT_EQ (processor->setupProcessing (broken), kInvalidArgument);
	EXPECT_EQ (processor->getLatencySamples (), 0u);
	EXPECT_EQ (processor->getTailSamples (), kNoTail);
	component->terminate ();
}
