#include "Menu.h"
#include "Utf8Check.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace merrowtone
{

namespace
{
    const juce::Identifier filesType ("Files");
    const juce::Identifier folderType ("presets");
    const juce::Identifier presetType ("preset");
    const juce::Identifier nameProperty ("name");
    const juce::Identifier pathProperty ("path");

    constexpr const char* listFileName = "files.xml";

    /** The folder with every link and relative step resolved; the plain path when that fails. */
    juce::String resolvedPath (const juce::File& folder)
    {
        std::error_code error;
        const auto resolved = std::filesystem::canonical (std::filesystem::u8path (folder.getFullPathName().toStdString()), error);

        if (error)
            return folder.getFullPathName();

        return juce::String (juce::CharPointer_UTF8 (resolved.u8string().c_str()));
    }
} // namespace

//==============================================================================
int Menu::comparePresetNames (const juce::ValueTree& first, const juce::ValueTree& second)
{
    return first.getProperty (nameProperty).toString().removeCharacters (" ")
               .compareNatural (second.getProperty (nameProperty).toString().removeCharacters (" "), false);
}

juce::ValueTree Menu::scanFolder (const juce::File& folder)
{
    juce::StringArray branch { resolvedPath (folder) };
    return scanFolder (folder, branch);
}

juce::ValueTree Menu::scanFolder (const juce::File& folder, juce::StringArray& branch)
{
    // Entries by name: they all share this folder's path, so sorting the names orders the full
    // paths alike without comparing the long common part again and again.
    using Entry = std::pair<juce::String, juce::File>;
    std::vector<Entry> subFolders, presetFiles;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto file = entry.getFile();

        // The iterator has already looked the entry up (links followed), as File::isDirectory would.
        if (entry.isDirectory())
            subFolders.emplace_back (file.getFileName(), file);
        else if (file.hasFileExtension ("preset"))
            presetFiles.emplace_back (file.getFileName(), file);
    }

    const auto naturalOrder = [] (const Entry& a, const Entry& b) { return a.first.compareNatural (b.first) < 0; };
    std::sort (subFolders.begin(), subFolders.end(), naturalOrder);
    std::sort (presetFiles.begin(), presetFiles.end(), naturalOrder);

    juce::ValueTree node (folderType);
    node.setProperty (nameProperty, folder.getFileName(), nullptr);

    for (const auto& [name, subFolder] : subFolders)
    {
        // Only a link can lead back to a folder above; any other sub-folder extends this one's path.
        const auto resolved = subFolder.isSymbolicLink() ? resolvedPath (subFolder)
                                                         : branch[branch.size() - 1] + juce::File::getSeparatorString() + name;

        // A link back to a folder being scanned above would repeat forever: such a link is left out.
        if (branch.contains (resolved))
            continue;

        branch.add (resolved);
        node.appendChild (scanFolder (subFolder, branch), nullptr);
        branch.remove (branch.size() - 1);
    }

    for (const auto& [name, file] : presetFiles)
    {
        juce::ValueTree preset (presetType);
        preset.setProperty (nameProperty, name, nullptr);
        preset.setProperty (pathProperty, file.getFullPathName(), nullptr);
        node.appendChild (preset, nullptr);
    }

    PresetNameComparator comparator;
    node.sort (comparator, nullptr, false);
    return node;
}

juce::ValueTree Menu::buildFileTree()
{
    juce::ValueTree files (filesType);

    const std::pair<const char*, int> categories[] = { { "Factory", 1 }, { "Artists", 2 }, { "User", 3 } };

    for (const auto& [categoryName, folderIndex] : categories)
    {
        juce::ValueTree category (categoryName);
        category.appendChild (scanFolder (getFolder (folderIndex)), nullptr);
        files.appendChild (category, nullptr);
    }

    return files;
}

void Menu::loadFileList()
{
    if (! folders[0].exists())
        folders[0].createDirectory();

    const auto listFile = folders[0].getChildFile (listFileName);

    if (! listFile.existsAsFile())
    {
        saveFileList();
    }
    else
    {
        const auto document = readListFile (listFile);

        // Only the root element's name outlives a load: the scan below replaces everything under it.
        // A list that does not parse is rebuilt and rewritten like a missing one, so a damaged file
        // can never hide the presets for good.
        fileList = juce::ValueTree (document != nullptr ? juce::Identifier (document->getTagName()) : filesType);
    }

    syncWithDisk();
}

void Menu::syncWithDisk()
{
    auto fresh = buildFileTree();

    if (fileList.isValid())
    {
        // `fresh` is referenced nowhere else, so its nodes can move instead of being copied deeply.
        fileList.removeAllProperties (nullptr);
        fileList.removeAllChildren (nullptr);

        while (fresh.getNumChildren() > 0)
        {
            auto category = fresh.getChild (0);
            fresh.removeChild (0, nullptr);
            fileList.appendChild (category, nullptr);
        }
    }

    auto defaultPreset = findDefaultPreset();
    auto factory = getCategory (0);

    if (factory.isValid() && defaultPreset.isValid())
    {
        factory.removeChild (defaultPreset, nullptr);
        factory.addChild (defaultPreset, 0, nullptr);
    }

    saveFileList();
}

void Menu::saveFileList()
{
    if (! folders[0].exists())
        folders[0].createDirectory();

    const auto listFile = folders[0].getChildFile (listFileName);

    if (! listFile.existsAsFile())
    {
        listFile.create();
        const auto created = listFile.existsAsFile();

        // A list that cannot be written stays in memory as scanned; only a new file starts empty.
        if (created || ! fileList.isValid())
            fileList = juce::ValueTree (filesType);

        if (! created)
            return;
    }

    if (! fileList.isValid())
        return;

    if (auto xml = fileList.createXml())
    {
        juce::MemoryOutputStream text;
        xml->writeTo (text, juce::XmlElement::TextFormat());
        replaceFileSafely (listFile, text.getData(), text.getDataSize(), 0);
    }
}

juce::ValueTree Menu::findDefaultPreset()
{
    const auto factory = getCategory (0);
    const auto defaultName = defaultPresetName + ".preset";

    for (const auto& child : factory)
        if (child.getProperty (nameProperty).toString() == defaultName)
            return child;

    return {};
}

//==============================================================================
bool Menu::replaceFileSafely (const juce::File& target, const void* data, size_t numBytes, int temporaryFileOptions)
{
    juce::TemporaryFile temporary (target, temporaryFileOptions);

    {
        juce::FileOutputStream out (temporary.getFile());

        if (! out.openedOk())
            return false;

        const auto written = numBytes == 0 || out.write (data, numBytes);
        out.flush();

        if (! written || out.getStatus().failed())
            return false;
    }

    // A full disk can cut a write short without reporting an error: check what actually landed.
    if (temporary.getFile().getSize() != (juce::int64) numBytes)
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}

std::unique_ptr<juce::XmlElement> Menu::readListFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (! isRegularFile (file) || ! file.loadFileAsData (bytes))
        return {};

    // A terminator after the bytes, as JUCE's parser expects; files of two bytes or less hold no document.
    const auto size = bytes.getSize();

    if (size <= 2 || size >= (size_t) std::numeric_limits<int>::max())
        return {};

    bytes.append ("", 1);
    const auto* const start = static_cast<const char*> (bytes.getData());
    const auto* text = start;

    juce::String xml;

    if (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (text) || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (text))
    {
        xml = juce::String::createStringFromData (start, (int) bytes.getSize());
    }
    else
    {
        if (juce::CharPointer_UTF8::isByteOrderMark (text))
            text += 3;

        // JUCE's parser steps over the bytes of a multi-byte character without looking at them:
        // a damaged sequence at the end would carry it past the terminator. The text ends at the
        // first zero byte, as the conversion below reads it.
        if (! isWellFormedUtf8 (text, std::strlen (text)))
            return {};

        xml = juce::String::fromUTF8 (text);
    }

    // JUCE's parser loops for ever on a processing instruction followed by text inside an element.
    // The list never holds one beyond the declaration, so a file that does is taken as damaged.
    auto body = xml.trimStart();

    if (body.startsWith ("<?xml"))
        body = body.fromFirstOccurrenceOf ("?>", false, false);

    if (body.contains ("<?"))
        return {};

    // Parsed from memory, so a document type naming an external file is never followed.
    return juce::XmlDocument (xml).getDocumentElement();
}

bool Menu::isRegularFile (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file (std::filesystem::u8path (file.getFullPathName().toStdString()), error);
}

} // namespace merrowtone
