# Who and what the plug-in is, for both editions. juce_add_plugin (editions/CMakeLists.txt) takes
# these values, project() takes the version, and DROVANE_AAX_CLIENT_DEFINITIONS spells them as JUCE's
# AAX client reads them, for code that compiles the client outside juce_add_plugin.
# Included by the top-level CMakeLists.txt before project().

set(DROVANE_PRODUCT_NAME      "Drovane")
set(DROVANE_DESCRIPTION       "Drovane")
set(DROVANE_COMPANY_NAME      "Merrowtone")
set(DROVANE_COMPANY_WEBSITE   "https://www.merrowtone.example")
set(DROVANE_BUNDLE_ID         "com.Merrowtone.Drovane")   # also the AAX identifier
set(DROVANE_VERSION           "1.2.1")
set(DROVANE_MANUFACTURER_CODE "Mrwt")
set(DROVANE_PLUGIN_CODE       "Drvn")

# An audio effect: no MIDI in or out, and an editor that does not take the keyboard focus.
set(DROVANE_IS_SYNTH                    FALSE)
set(DROVANE_IS_MIDI_EFFECT              FALSE)
set(DROVANE_NEEDS_MIDI_INPUT            FALSE)
set(DROVANE_NEEDS_MIDI_OUTPUT           FALSE)
set(DROVANE_EDITOR_WANTS_KEYBOARD_FOCUS FALSE)

# The same values as JucePlugin_* definitions, made the way juce_add_plugin makes them: four-character
# codes as big-endian hexadecimal, the version code as 0xMMmmpp, flags as 0 or 1. The AAX category and
# the bypass and multi-mono switches are juce_add_plugin's defaults.
string(HEX "${DROVANE_MANUFACTURER_CODE}" drovane_manufacturer_hex)
string(HEX "${DROVANE_PLUGIN_CODE}" drovane_plugin_hex)
string(REPLACE "." ";" drovane_version_parts "${DROVANE_VERSION}")
list(GET drovane_version_parts 0 drovane_version_major)
list(GET drovane_version_parts 1 drovane_version_minor)
list(GET drovane_version_parts 2 drovane_version_patch)
math(EXPR drovane_version_code
     "(${drovane_version_major} << 16) + (${drovane_version_minor} << 8) + ${drovane_version_patch}"
     OUTPUT_FORMAT HEXADECIMAL)

set(DROVANE_AAX_CLIENT_DEFINITIONS
    JucePlugin_Name="${DROVANE_PRODUCT_NAME}"
    JucePlugin_Desc="${DROVANE_DESCRIPTION}"
    JucePlugin_Manufacturer="${DROVANE_COMPANY_NAME}"
    JucePlugin_ManufacturerCode=0x${drovane_manufacturer_hex}
    JucePlugin_PluginCode=0x${drovane_plugin_hex}
    JucePlugin_VersionCode=${drovane_version_code}
    JucePlugin_VersionString="${DROVANE_VERSION}"
    JucePlugin_IsSynth=$<BOOL:${DROVANE_IS_SYNTH}>
    JucePlugin_IsMidiEffect=$<BOOL:${DROVANE_IS_MIDI_EFFECT}>
    JucePlugin_WantsMidiInput=$<BOOL:${DROVANE_NEEDS_MIDI_INPUT}>
    JucePlugin_ProducesMidiOutput=$<BOOL:${DROVANE_NEEDS_MIDI_OUTPUT}>
    JucePlugin_EditorRequiresKeyboardFocus=$<BOOL:${DROVANE_EDITOR_WANTS_KEYBOARD_FOCUS}>
    JucePlugin_Enable_ARA=0
    JucePlugin_AAXIdentifier=${DROVANE_BUNDLE_ID}
    JucePlugin_AAXManufacturerCode=0x${drovane_manufacturer_hex}
    JucePlugin_AAXProductId=0x${drovane_plugin_hex}
    JucePlugin_AAXCategory=0
    JucePlugin_AAXDisableBypass=0
    JucePlugin_AAXDisableMultiMono=0)
