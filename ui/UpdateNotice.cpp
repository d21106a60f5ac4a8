#include "UpdateNotice.h"

namespace merrowtone
{

namespace
{
    WebPageLauncher& currentLauncher()
    {
        static WebPageLauncher launcher;
        return launcher;
    }
}

juce::String getUpdateServiceAddress()
{
    const auto overridden = juce::SystemStats::getEnvironmentVariable ("DROVANE_UPDATE_SERVICE_URL", {});
    return overridden.isNotEmpty() ? overridden : updateServiceAddress;
}

static juce::String withoutTrailingSlash (const juce::String& address)
{
    return address.trimCharactersAtEnd ("/");
}

juce::String makeUpdateRequestBody (const juce::String& productTag)
{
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
    if (const auto& launcher = currentLauncher())
        launcher (page);
    else
        page.launchInDefaultBrowser();
}

WebPageLauncher setWebPageLauncher (WebPageLauncher launcher)
{
    return std::exchange (currentLauncher(), std::move (launcher));
}

} // namespace merrowtone
