// AAX_IEffectGUI: the effect-GUI interface a plug-in's user-interface class implements.
#pragma once

#include "AAX_IACFEffectGUI.h"

class AAX_IEffectGUI : public AAX_IACFEffectGUI
{
};
