// AAX_IController: the library's view of the host's controller (versions 1 to 5).
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

// A forward declaration suffices since page tables are only returned as pointers.
class AAX_IPageTable;

// Every operation is pure virtual and reports through an AAX_Result or a returned pointer. The
// getters write through their out-pointers rather than returning the value.
class AAX_IController
{
public:
    // The virtual destructor allows deletion through this interface.
    virtual ~AAX_IController() {}

    virtual AAX_Result HostSlot3() = 0;
    // The sample rate, input stem format and output stem format are read only through the
    // out-pointers; these three methods are const.
    virtual AAX_Result GetSampleRate (AAX_CSampleRate* oSampleRate) const = 0;
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* oFormat) const = 0;
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* oFormat) const = 0;
    virtual AAX_Result HostSlot7() = 0;
    virtual AAX_Result HostSlot8() = 0;
    virtual AAX_Result HostSlot9() = 0;
    // The latency is given as a signed count of samples.
    virtual AAX_Result SetSignalLatency (int32_t iSamples) = 0;
    virtual AAX_Result HostSlot11() = 0;
    // It sends iSize bytes from iData to the context field iFieldIndex.
    virtual AAX_Result PostPacket (AAX_CFieldIndex iFieldIndex, const void* iData, uint32_t iSize) = 0;
    virtual AAX_Result HostSlot20First (int32_t iArg1) = 0;                              // op 20 with (iArg1, 0, 0)
    virtual AAX_Result HostSlot20 (int32_t iArg1, int32_t iArg2, int32_t iArg3) = 0;
    virtual AAX_Result HostSlot13() = 0;
    virtual AAX_Result HostSlot14() = 0;
    virtual AAX_Result HostSlot15() = 0;
    virtual AAX_Result HostSlot18() = 0;
    virtual AAX_Result HostSlot16() = 0;
    virtual AAX_Result HostSlot17() = 0;
    virtual AAX_Result HostSlot19() = 0;
    virtual AAX_Result HostSlot21() = 0;
    // This is the one HostSlot method with an argument of its own: a pointer it writes through.
    virtual AAX_Result HostSlot22 (void** oValue) = 0;
    virtual AAX_Result HostSlot23() = 0;
    virtual AAX_Result HostSlot24() = 0;
    // The result arrives as an AAX_CBoolean through the out-pointer, not as the return value.
    virtual AAX_Result GetIsAudioSuite (AAX_CBoolean* oIsAudioSuite) = 0;

    // Page-table copies: a new wrapper owned by the caller, or null.
    virtual AAX_IPageTable* CreatePageTableCopy3 (uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                                  uint32_t iValue4, uint32_t iValue5) = 0;
    // The four page-table copy overloads differ only in how many pointers and 32-bit values they
    // pass. Since the caller owns the returned wrapper, it must delete it through the virtual
    // destructor and must check for null first.
    virtual AAX_IPageTable* CreatePageTableCopy4 (const void* iPointer1, const void* iPointer2,
                                                  uint32_t iValue1, uint32_t iValue2) = 0;
    virtual AAX_IPageTable* CreatePageTableCopy5 (const void* iPointer, uint32_t iValue1, uint32_t iValue2,
                                                  uint32_t iValue3, uint32_t iValue4, uint32_t iValue5,
                                                  uint32_t iValue6) = 0;
    virtual AAX_IPageTable* CreatePageTableCopy6 (const void* iPointer1, uint32_t iValue1, const void* iPointer2,
                                                  uint32_t iValue2, uint32_t iValue3) = 0;
};
