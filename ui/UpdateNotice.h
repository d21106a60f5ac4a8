#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace merrowtone
{

//==============================================================================
// Web addresses

/** The maker's web site (home page and manuals); the plug-in identity's company web site. */
inline const juce::String makerWebSite { JucePlugin_ManufacturerWebsite };

/** Base address of the update service: the update query ("/installers/update/") and the
    installer download pages ("/installers/...") live below it. */
inline const juce::String updateServiceAddress { "https://updates.merrowtone.example" };

/** The base address the update check and the installer page use: `updateServiceAddress`.
    (Test builds let DROVANE_UPDATE_SERVICE_URL, when set and not empty, name another one.) */
juce::String getUpdateServiceAddress();

//==============================================================================
// Update request

/** The installed version, as the update service knows it. */
inline constexpr const char* installedVersion = "1.2.1";

/** How long the update request may wait for the connection and for a stalled reply. The request runs
    on the message thread while the editor opens, so it must end; this is the time JUCE's Windows
    transport applies by default, made explicit so that the curl transport (whose default is to wait
    for ever) behaves alike. */
inline constexpr int updateRequestTimeoutMs = 30000;

/** The body of the update request for a product tag: a JSON object with "code" and "version", one
    member a line, lines separated by CR LF. */
juce::String makeUpdateRequestBody (const juce::String& productTag);

/** Asks the update service below `serviceAddress` whether a version newer than this one exists for
    the product: POSTs the request body to "/installers/update/" and answers true when the reply, read
    up to its first zero byte, is exactly "true". Blocks until the request ends; any failure answers
    false. Menu::checkForUpdate calls this with getUpdateServiceAddress() and updateRequestTimeoutMs. */
bool askUpdateService (const juce::String& serviceAddress, const juce::String& productTag, int timeoutMs);

//==============================================================================
// Update notice

/** The installer download page of the product: "/installers/win/" + tag on the update service. */
juce::URL getInstallerPage (const juce::String& productTag);

/** Shows the OK/Cancel notice of an available update and returns at once. OK opens the installer
    page (openInstallerPage); the box's callback keeps its own copy of the tag, so it stays valid
    when the caller has gone by the time the user answers. */
void showUpdateNotice (const juce::String& productTag);

/** The notice's answer: 0 (Cancel, or the box closed) does nothing; anything else opens the
    installer page in the default browser. */
void openInstallerPage (int result, const juce::String& productTag);

//==============================================================================
// Web pages

/** Opens a page in the default web browser; whether a browser could be started is not reported.
    Every web link of the plug-in goes through here. */
void openWebPage (const juce::URL& page);

#if DROVANE_TEST_SEAMS
/** Test builds only: replaces what openWebPage does; an empty launcher restores the browser.
    Returns the previous one. Message thread only. */
using WebPageLauncher = std::function<void (const juce::URL&)>;
WebPageLauncher setWebPageLauncher (WebPageLauncher);
#endif

} // namespace merrowtone
