/*
 * Talks to the update service and opens web pages. askUpdateService POSTs a JSON body with the
 * product tag and installed version to the base address, with trailing slashes trimmed. It answers
 * true only for a reply of exactly "true". OK on the update notice leads through openInstallerPage
 * to openWebPage on the installer page. Test builds may take the base address from an environment
 * variable and hand pages to a stored launcher instead of the browser.
 */
#include "UpdateNotice.h"

namespace merrowtone
{

#if DROVANE_TEST_SEAMS
namespace
{
    // A function-local static, built on first use and shared by openWebPage and
    // setWebPageLauncher.
    WebPageLauncher& currentLauncher()
    {
        static WebPageLauncher launcher;
        return launcher;
    }
}
#endif

juce::String getUpdateServiceAddress()
{
   #if DROVANE_TEST_SEAMS
    const auto overridden = juce::SystemStats::getEnvironmentVariable ("DROVANE_UPDATE_SERVICE_URL", {});

    // An unset or empty variable falls through to the built-in address.
    if (overridden.isNotEmpty())
        return overridden;
   #endif

    return updateServiceAddress;
}

// Trims every trailing slash, so "base/" and "base//" both become "base" before a path is
// appended.
static juce::String withoutTrailingSlash (const juce::String& address)
{
    return address.trimCharactersAtEnd ("/");
}

juce::String makeUpdateRequestBody (const juce::String& productTag)
{
    // The var holds a reference to this reference-counted object and releases it when it goes.
    auto* object = new juce::DynamicObject();
    object->setProperty ("code", productTag);
    object->setProperty ("version", installedVersion);
    return juce::JSON::toString (juce::var (object));
}

bool askUpdateService (const juce::String& serviceAddress, const juce::String& productTag, int timeoutMs)
{
    const auto url = juce::URL (withoutTrailingSlash (serviceAddress) + "/installers/update/")
                         .withPOSTData (makeUpdateRequestBody (productTag));

    const auto options = juce::URL::InputStreamOptions (juce::URL::ParameterHandling::inPostData)
                             .withExtraHeaders ("Content-Type: application/json; charset=utf-8")
                             .withConnectionTimeoutMs (timeoutMs);

    const auto stream = url.createInputStream (options);

    // A failed connection gives no stream and answers false.
    if (stream == nullptr)
        return false;

    // readString stops at the first zero byte.
    return stream->readString() == "true";
}

juce::URL getInstallerPage (const juce::String& productTag)
{
    return juce::URL (withoutTrailingSlash (getUpdateServiceAddress()) + "/installers/" + "win/" + productTag);
}

void showUpdateNotice (const juce::String& productTag)
{
    auto* callback = juce::ModalCallbackFunction::create ([tag = productTag] (int result)
                                                          {
                                                              openInstallerPage (result, tag);
                                                          });

    juce::NativeMessageBox::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon,
                                             "New plugin update",
                                             "Click Ok to download",
                                             nullptr,
                                             callback);
}

void openInstallerPage (int result, const juce::String& productTag)
{
    if (result == 0)
        return;

    openWebPage (getInstallerPage (productTag));
}

void openWebPage (const juce::URL& page)
{
   #if DROVANE_TEST_SEAMS
    // An empty std::function tests false, so after an empty launcher is set the browser is used
    // again.
    if (const auto& launcher = currentLauncher())
    {
        launcher (page);
        return;
    }
   #endif

    page.launchInDefaultBrowser();
}

#if DROVANE_TEST_SEAMS
WebPageLauncher setWebPageLauncher (WebPageLauncher launcher)
{
    // Stores the new launcher and hands back the old one so the caller can restore it.
    return std::exchange (currentLauncher(), std::move (launcher));
}
#endif

} // namespace merrowtone
