// The view-container and page-table wrappers: each operation reaches one host operation of one
// version, missing versions give fixed results, and the two handle their references differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AAX_Errors.h"
#include "AAX_VPageTable.h"
#include "AAX_VViewContainer.h"

#include "PageTable.h"
#include "ViewContainer.h"

using acfhost::Id;

namespace
{
// The wrapper takes the host object as a plain IACFUnknown pointer.
IACFUnknown* objectOf (acfhost::HostObjectCore& object)
{
    return static_cast<IACFUnknown*> (object.unknownPointer());
}
} // namespace

//==============================================================================
TEST (ViewContainer, OperationsReachTheHostWithTheirArguments)
{
    acfhost::ViewContainer host;
    int window = 0;
    host.nativeView = &window;
    host.modifiers = AAX_eModifiers_Shift | AAX_eModifiers_Alt;
    host.sizeResult = 5;
    // Operations 10, 11 and 12 all answer with this one shared value.
    host.op10to12Result = 9;

    AAX_VViewContainer container (objectOf (host));

    EXPECT_EQ (container.GetType(), AAX_eViewContainer_Type_HWND);
    EXPECT_EQ (container.GetNativeView(), &window);

    uint32_t modifiers = 0;
    EXPECT_EQ (container.GetModifiers (&modifiers), AAX_SUCCESS);
    EXPECT_EQ (modifiers, static_cast<uint32_t> (AAX_eModifiers_Shift | AAX_eModifiers_Alt));

    // The first member is vert and the second is horz, as the checks of the recorded size on 770
    // and 771 show.
    AAX_Point size { 125.0f, 428.0f };
    EXPECT_EQ (container.SetViewSize (size), 5);
    ASSERT_EQ (host.sizes.size(), 1u);
    EXPECT_EQ (host.sizes[0].vert, 125.0f);
    EXPECT_EQ (host.sizes[0].horz, 428.0f);

    // Each mouse call returns success and records its kind, parameter ID and modifiers in order.
    EXPECT_EQ (container.HandleParameterMouseDown ("GAIN_TOP", 1), AAX_SUCCESS);
    EXPECT_EQ (container.HandleParameterMouseDrag ("GAIN_TOP", 4), AAX_SUCCESS);
    EXPECT_EQ (container.HandleParameterMouseUp ("Q_TOP", 0), AAX_SUCCESS);
    ASSERT_EQ (host.mouseEvents.size(), 3u);
    EXPECT_EQ (host.mouseEvents[0].kind + " " + host.mouseEvents[0].parameterId, "down GAIN_TOP");
    EXPECT_EQ (host.mouseEvents[1].kind + " " + host.mouseEvents[1].parameterId, "drag GAIN_TOP");
    EXPECT_EQ (host.mouseEvents[1].modifiers, 4u);
    EXPECT_EQ (host.mouseEvents[2].kind + " " + host.mouseEvents[2].parameterId, "up Q_TOP");

    // The three calls use one shared result, so only the last recorded name, Op12, proves the
    // final call reached the right operation.
    EXPECT_EQ (container.HostSlot10(), 9);
    EXPECT_EQ (container.HostSlot11(), 9);
    EXPECT_EQ (container.HostSlot12(), 9);
    EXPECT_EQ (host.calls.back(), "Op12");
}

TEST (ViewContainer, MissingVersionsGiveFixedResults)
{
    struct Case
    {
        bool v1, v2;
    };

    // Each case has at least one version missing. The fully offered case is covered by the test
    // above.
    for (const Case c : { Case { false, true }, Case { true, false }, Case { false, false } })
    {
        acfhost::ViewContainer host;
        host.offerVersions (c.v1, c.v2);
        int window = 0;
        host.nativeView = &window;

        AAX_VViewContainer container (objectOf (host));
        AAX_Point size { 1.0f, 2.0f };
        uint32_t modifiers = 77;

        // Without version 1, the wrapper answers for itself. The type is NULL, the native view is
        // null, the modifiers stay at 77, resizing counts as success, and the mouse handlers are
        // unimplemented.
        if (! c.v1)
        {
            EXPECT_EQ (container.GetType(), AAX_eViewContainer_Type_NULL);
            EXPECT_EQ (container.GetNativeView(), nullptr);
            EXPECT_EQ (container.GetModifiers (&modifiers), AAX_ERROR_UNIMPLEMENTED);
            EXPECT_EQ (modifiers, 77u);
            EXPECT_EQ (container.SetViewSize (size), AAX_SUCCESS) << "a missing container counts as resized";
            EXPECT_EQ (container.HandleParameterMouseDown ("P", 0), AAX_ERROR_UNIMPLEMENTED);
            EXPECT_EQ (container.HandleParameterMouseDrag ("P", 0), AAX_ERROR_UNIMPLEMENTED);
            EXPECT_EQ (container.HandleParameterMouseUp ("P", 0), AAX_ERROR_UNIMPLEMENTED);
        }

        if (! c.v2)
        {
            EXPECT_EQ (container.HostSlot10(), AAX_ERROR_UNIMPLEMENTED);
            EXPECT_EQ (container.HostSlot11(), AAX_ERROR_UNIMPLEMENTED);
            EXPECT_EQ (container.HostSlot12(), AAX_ERROR_UNIMPLEMENTED);
        }

        // A recorded call is wrong if its version was not offered. Op10 through Op12 belong to
        // version 2, and every other operation to version 1.
        const bool anyCall = std::any_of (host.calls.begin(), host.calls.end(), [&c] (const std::string& call)
        {
            const bool version2Call = call == "Op10" || call == "Op11" || call == "Op12";
            return version2Call ? ! c.v2 : ! c.v1;
        });
        EXPECT_FALSE (anyCall) << "no call reached a version the host did not offer";
    }

    // A null object reports the NULL container type, just as a missing version 1 does.
    AAX_VViewContainer nothing (nullptr);
    EXPECT_EQ (nothing.GetType(), AAX_eViewContainer_Type_NULL);
}

TEST (ViewContainer, TheWrapperNeverReleasesTheHostsContainer)
{
    acfhost::ViewContainer host;

    {
        AAX_VViewContainer container (objectOf (host));
        // The count reads 2 inside the scope. It still reads 2 after the wrapper is gone, with no
        // over-release, so the wrapper does not give these references back.
        EXPECT_EQ (host.refCount(), 2u);
    }

    EXPECT_EQ (host.refCount(), 2u) << "both references stay with the host";
    EXPECT_EQ (host.overReleases(), 0u);
}

//==============================================================================
TEST (PageTable, EveryOperationReachesTheHostOperationOfItsNumber)
{
    using Operation = AAX_Result (AAX_VPageTable::*)();

    // Indexed by operation number minus 3, so operations[0] is HostSlot3 and operations[16] is
    // HostSlot19.
    const Operation operations[] =
    {
        &AAX_VPageTable::HostSlot3,  &AAX_VPageTable::HostSlot4,  &AAX_VPageTable::HostSlot5,
        &AAX_VPageTable::HostSlot6,  &AAX_VPageTable::HostSlot7,  &AAX_VPageTable::HostSlot8,
        &AAX_VPageTable::HostSlot9,  &AAX_VPageTable::HostSlot10, &AAX_VPageTable::HostSlot11,
        &AAX_VPageTable::HostSlot12, &AAX_VPageTable::HostSlot13, &AAX_VPageTable::HostSlot14,
        &AAX_VPageTable::HostSlot15, &AAX_VPageTable::HostSlot16, &AAX_VPageTable::HostSlot17,
        &AAX_VPageTable::HostSlot18, &AAX_VPageTable::HostSlot19
    };

    struct Case
    {
        bool v1, v2;
    };

    for (const Case c : { Case { true, true }, Case { true, false }, Case { false, true }, Case { false, false } })
    {
        acfhost::PageTable host;
        host.offerVersions (c.v1, c.v2);

        {
            AAX_VPageTable table (objectOf (host));

            for (int operation = 3; operation <= 19; ++operation)
            {
                // Operations 3 through 11 belong to version 1, and 12 through 19 to version 2.
                const bool offered = operation <= 11 ? c.v1 : c.v2;
                // resultOf gives each operation its own expected value, so reaching the wrong host
                // operation fails even when both versions are offered.
                EXPECT_EQ ((table.*operations[operation - 3])(), offered ? acfhost::PageTable::resultOf (operation)
                                                                         : AAX_ERROR_UNIMPLEMENTED)
                    << "operation " << operation << " with versions " << c.v1 << c.v2;
            }
        }

        // Unlike the view container, the page table wrapper releases what it acquired. For every
        // version combination, the count returns to 0 with no over-release.
        EXPECT_EQ (host.refCount(), 0u) << "both versions are released";
        EXPECT_EQ (host.overReleases(), 0u);
    }
}
