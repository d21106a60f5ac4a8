#pragma once

// A stand-in for the update service on the loopback interface, for the tests of the update check
// and of the menu bar that runs it.

#include <juce_core/juce_core.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace drovane::test
{

/** A one-request-at-a-time HTTP server on 127.0.0.1 that records each request's bytes and answers
    every one with the same body (or, stalling, never answers). */
class LoopbackServer : private juce::Thread
{
public:
    explicit LoopbackServer (std::string replyBodyToUse, bool stallToUse = false)
        : juce::Thread ("loopback update service"), replyBody (std::move (replyBodyToUse)), stall (stallToUse)
    {
        // Port 0 lets the operating system choose a free port. If binding fails the thread never
        // starts, and isListening reports false.
        if (listener.createListener (0, "127.0.0.1"))
            startThread();
    }

    ~LoopbackServer() override
    {
        signalThreadShouldExit();
        // Closing the listener lets run leave its wait for the next connection, since a null or
        // post-exit connection ends the loop.
        listener.close();
        stopThread (5000);
    }

    bool isListening() const     { return listener.isConnected() && listener.getBoundPort() > 0; }
    juce::String address() const { return "http://127.0.0.1:" + juce::String (listener.getBoundPort()); }

    std::vector<std::string> requests() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return received;
    }

private:
    void run() override
    {
        while (! threadShouldExit())
        {
            std::unique_ptr<juce::StreamingSocket> client (listener.waitForNextConnection());

            if (client == nullptr || threadShouldExit())
                break;

            serve (*client);
        }
    }

    void serve (juce::StreamingSocket& client)
    {
        std::string request;
        size_t expectedSize = std::string::npos;

        // expectedSize stays npos until the blank line after the headers arrives. For example, a
        // header end at offset 100 with Content-Length 5 makes it 100 + 4 + 5 = 109.
        while (request.size() < expectedSize)
        {
            // Reading stops after 2000 ms with no data, or on a closed connection. Whatever
            // arrived by then is still recorded.
            if (client.waitUntilReady (true, 2000) != 1)
                break;

            char buffer[4096];
            const auto numRead = client.read (buffer, (int) sizeof (buffer), false);

            if (numRead <= 0)
                break;

            request.append (buffer, (size_t) numRead);
            const auto headerEnd = request.find ("\r\n\r\n");

            if (expectedSize == std::string::npos && headerEnd != std::string::npos)
                expectedSize = headerEnd + 4 + contentLength (request.substr (0, headerEnd));
        }

        {
            const std::lock_guard<std::mutex> lock (mutex);
            received.push_back (request);
        }

        if (stall)
        {
            while (! threadShouldExit())
                wait (20);

            return;
        }

        const auto response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                            + std::to_string (replyBody.size()) + "\r\nConnection: close\r\n\r\n" + replyBody;
        client.write (response.data(), (int) response.size());
    }

    static size_t contentLength (const std::string& headers)
    {
        for (const auto& line : juce::StringArray::fromLines (juce::String (headers)))
            if (line.upToFirstOccurrenceOf (":", false, false).trim().equalsIgnoreCase ("content-length"))
                return (size_t) line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();

        // With no Content-Length header the request is treated as headers only.
        return 0;
    }

    juce::StreamingSocket listener;
    const std::string replyBody;
    const bool stall;
    mutable std::mutex mutex;
    std::vector<std::string> received;
};

} // namespace drovane::test
